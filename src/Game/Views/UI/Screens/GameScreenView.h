#pragma once

#include <boost/describe/class.hpp>

#include "Engine/Core/NotCopied.h"
#include "Engine/Objects/ComponentOf.h"
#include "Engine/Reflection/ClassBuilder.h"
#include "Game/Views/UI/Core/ScreenView.h"

namespace Game {

class IAdsService;
class ILevelsService;

// The in-level screen: carries the on-screen controls and the level widgets. Each time it has
// been shown outside the tutorial it asks for the banner.
class GameScreenView : public engine::ComponentOf<GameScreenView, ScreenView> {
public:
    static void Reflect(engine::ClassBuilder<GameScreenView>& type);

    GameScreenView() = default;

protected:
    void OnScreenShown() override;

private:
    engine::NotCopied<IAdsService*> _adsService;
    engine::NotCopied<ILevelsService*> _levelsService;

    BOOST_DESCRIBE_CLASS(GameScreenView, (ScreenView), (), (), ())
};

} // namespace Game
