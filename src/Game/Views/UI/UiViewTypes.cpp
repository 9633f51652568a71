#include "Game/Views/UI/UiViewTypes.h"

#include "Arvix/Core/CoreTypes.h"
#include "Arvix/ECS/ECSTypes.h"
#include "Arvix/UI/UITypes.h"
#include "Engine/Scenes/CallbackList.h"
#include "Engine/Scenes/ComponentRegistry.h"
#include "Game/Views/UI/Core/ButtonView.h"
#include "Game/Views/UI/Core/PopUpView.h"
#include "Game/Views/UI/Core/ScreenView.h"
#include "Game/Views/UI/Core/ToggleView.h"
#include "Game/Views/UI/Screens/GameScreenView.h"
#include "Game/Views/UI/Screens/LevelsMapScreenView.h"
#include "Game/Views/UI/Screens/LoadingPopupView.h"
#include "Game/Views/UI/Screens/PausePopupView.h"
#include "Game/Views/UI/Screens/ResultScreenView.h"
#include "Game/Views/UI/Screens/WinScreenView.h"
#include "Game/Views/UI/Widgets/ActiveLevelTextWidgetView.h"
#include "Game/Views/UI/Widgets/ApplesWidgetView.h"
#include "Game/Views/UI/Widgets/BridgeElementView.h"
#include "Game/Views/UI/Widgets/ChallengeViews.h"
#include "Game/Views/UI/Widgets/CoinCounterView.h"
#include "Game/Views/UI/Widgets/HealthWidgetView.h"
#include "Game/Views/UI/Widgets/LevelProgressView.h"
#include "Game/Views/UI/Widgets/LevelWidgetView.h"
#include "Game/Views/UI/Widgets/PlayerWidgetView.h"
#include "Game/Views/UI/Widgets/SoundSwitchViews.h"

namespace Game {

namespace {

template <class T>
void View(const char* name) {
    Arvix::Core::RegisterTypeOnce<T>(name);
    engine::ComponentRegistry::RegisterOnce<T>(name);
}

} // namespace

void RegisterUiViewTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    Arvix::ECS::RegisterECSTypes();
    Arvix::UI::RegisterUITypes();
    Arvix::Core::RegisterTypeOnce<ScreenView>("ScreenView");
    Arvix::Core::RegisterTypeOnce<PopUpView>("PopUpView");
    Arvix::Core::RegisterTypeOnce<ToggleView>("ToggleView");
    Arvix::Core::RegisterTypeOnce<ChallengeViewBase>("ChallengeViewBase");
    View<ButtonView>("ButtonView");
    View<GameScreenView>("GameScreenView");
    View<LevelsMapScreenView>("LevelsMapScreenView");
    View<LoadingPopupView>("LoadingPopupView");
    View<PausePopupView>("PausePopupView");
    View<ResultScreenView>("ResultScreenView");
    View<WinScreenView>("WinScreenView");
    View<LevelWidgetView>("LevelWidgetView");
    View<PlayerWidgetView>("PlayerWidgetView");
    View<LevelProgressView>("LevelProgressView");
    View<ChallengeContainerTargetView>("ChallengeContainerTargetView");
    View<ChallengeContainerRemainderView>("ChallengeContainerRemainderView");
    View<ChallengeContainerCompleteView>("ChallengeContainerCompleteView");
    View<ChallengeCounterView>("ChallengeCounterView");
    View<CoinCounterView>("CoinCounterView");
    View<HealthWidgetView>("HealthWidgetView");
    View<ApplesWidgetView>("ApplesWidgetView");
    View<ActiveLevelTextWidgetView>("ActiveLevelTextWidgetView");
    View<BridgeElementView>("BridgeElementView");
    View<StarContainerView>("StarContainerView");
    View<MusicToggleView>("MusicToggleView");
    View<SoundToggleView>("SoundToggleView");
    engine::SceneCallbackRegistry::Register("OnClick", &LevelWidgetView::OnClick);
    engine::SceneCallbackRegistry::Register("UpdateData", &BridgeElementView::UpdateData);
}

} // namespace Game
