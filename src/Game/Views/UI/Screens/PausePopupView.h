#pragma once

#include <boost/describe/class.hpp>

#include "Engine/Core/NotCopied.h"
#include "Engine/Objects/ComponentOf.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reflection/ClassBuilder.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Game/Views/UI/Core/PopUpView.h"

namespace Game {

class ILevelsService;
class ITimeService;

// Holds the game paused while it is up. In the tutorial its map button does not work.
class PausePopupView : public engine::ComponentOf<PausePopupView, PopUpView> {
public:
    static void Reflect(engine::ClassBuilder<PausePopupView>& type);

    PausePopupView() = default;

    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Button> mapButtonObject;

protected:
    void OnShowScreen() override;
    void OnCloseScreen() override;

private:
    engine::NotCopied<ILevelsService*> _levelsService;
    engine::NotCopied<ITimeService*> _timeService;

    BOOST_DESCRIBE_CLASS(PausePopupView, (PopUpView), (levelText, mapButtonObject), (), ())
};

} // namespace Game
