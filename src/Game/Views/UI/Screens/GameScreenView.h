#pragma once

#include <boost/describe/class.hpp>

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
    GameScreenView(const GameScreenView& other) : IArInjectable(other), ComponentOf(other) {}

protected:
    void OnScreenShown() override;

private:
    IAdsService* _adsService = nullptr;
    ILevelsService* _levelsService = nullptr;

    BOOST_DESCRIBE_CLASS(GameScreenView, (ScreenView), (), (), ())
};

} // namespace Game
