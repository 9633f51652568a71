/*
 * Enters the UI views into the type registries under their text names and binds two methods as
 * scene callbacks. The base libraries' types go first, then the shared view bases, then the
 * concrete screens and widgets. A new view needs its own line here besides its class.
 */
#include "Game/Views/UI/UiViewTypes.h"

#include "Arvix/Core/CoreTypes.h"
#include "Arvix/ECS/ECSTypes.h"
#include "Arvix/UI/UITypes.h"
#include "Engine/Scenes/CallbackList.h"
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

void RegisterUiViewTypes() {
    static bool done = false;
    // Later calls return here, so the function may be called from several places.
    if (done) return;
    // Set before the work starts, so a call made again during registration also returns at once
    // instead of running the list a second time.
    done = true;
    Arvix::ECS::RegisterECSTypes();
    Arvix::UI::RegisterUITypes();
    // These four go in as plain types, not as components. ScreenView and PopUpView come ahead of
    // the screens that name them as bases in their Reflect.
    Arvix::Core::RegisterTypeOnce<ScreenView>("ScreenView");
    Arvix::Core::RegisterTypeOnce<PopUpView>("PopUpView");
    Arvix::Core::RegisterTypeOnce<ToggleView>("ToggleView");
    Arvix::Core::RegisterTypeOnce<ChallengeViewBase>("ChallengeViewBase");
    // From here on the classes are registered as components. The name is a literal, so renaming a
    // class does not change the name it is registered under.
    Arvix::Core::RegisterComponentTypeOnce<ButtonView>("ButtonView");
    Arvix::Core::RegisterComponentTypeOnce<GameScreenView>("GameScreenView");
    Arvix::Core::RegisterComponentTypeOnce<LevelsMapScreenView>("LevelsMapScreenView");
    // Its base is Arvix::UI::ArScreenView, not the ScreenView entered above.
    Arvix::Core::RegisterComponentTypeOnce<LoadingPopupView>("LoadingPopupView");
    Arvix::Core::RegisterComponentTypeOnce<PausePopupView>("PausePopupView");
    Arvix::Core::RegisterComponentTypeOnce<ResultScreenView>("ResultScreenView");
    Arvix::Core::RegisterComponentTypeOnce<WinScreenView>("WinScreenView");
    Arvix::Core::RegisterComponentTypeOnce<LevelWidgetView>("LevelWidgetView");
    Arvix::Core::RegisterComponentTypeOnce<PlayerWidgetView>("PlayerWidgetView");
    Arvix::Core::RegisterComponentTypeOnce<LevelProgressView>("LevelProgressView");
    // The three containers each write their own text for a challenge, while the counter view
    // follows its value frame by frame.
    Arvix::Core::RegisterComponentTypeOnce<ChallengeContainerTargetView>("ChallengeContainerTargetView");
    Arvix::Core::RegisterComponentTypeOnce<ChallengeContainerRemainderView>("ChallengeContainerRemainderView");
    Arvix::Core::RegisterComponentTypeOnce<ChallengeContainerCompleteView>("ChallengeContainerCompleteView");
    Arvix::Core::RegisterComponentTypeOnce<ChallengeCounterView>("ChallengeCounterView");
    Arvix::Core::RegisterComponentTypeOnce<CoinCounterView>("CoinCounterView");
    Arvix::Core::RegisterComponentTypeOnce<HealthWidgetView>("HealthWidgetView");
    Arvix::Core::RegisterComponentTypeOnce<ApplesWidgetView>("ApplesWidgetView");
    Arvix::Core::RegisterComponentTypeOnce<ActiveLevelTextWidgetView>("ActiveLevelTextWidgetView");
    Arvix::Core::RegisterComponentTypeOnce<BridgeElementView>("BridgeElementView");
    // Declared together with BridgeElementView, in the same header.
    Arvix::Core::RegisterComponentTypeOnce<StarContainerView>("StarContainerView");
    Arvix::Core::RegisterComponentTypeOnce<MusicToggleView>("MusicToggleView");
    Arvix::Core::RegisterComponentTypeOnce<SoundToggleView>("SoundToggleView");
    // The string is the key of the callback and is not tied to the method's name by the compiler;
    // rename one and the other stays as it was.
    engine::SceneCallbackRegistry::Register("OnClick", &LevelWidgetView::OnClick);
    // UpdateData has no caller in its own class, so the bridge depends on this entry to be
    // refreshed.
    engine::SceneCallbackRegistry::Register("UpdateData", &BridgeElementView::UpdateData);
}

} // namespace Game
