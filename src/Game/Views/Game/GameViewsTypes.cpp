/*
 * Makes the view types of this folder known by name, after running the registration of the core,
 * events, UI and levels modules they build on. A static flag makes repeated calls return at once.
 */
#include "Game/Views/Game/GameViewsTypes.h"

#include "Arvix/Core/CoreTypes.h"
#include "Arvix/Events/EventsTypes.h"
#include "Arvix/UI/UITypes.h"
#include "Engine/Scenes/ComponentRegistry.h"
#include "Game/Services/Levels/LevelsTypes.h"
#include "Game/Views/Game/AmplitudeUserPropertyView.h"
#include "Game/Views/Game/AutoDestroyOnLevelUnloadView.h"
#include "Game/Views/Game/EditorAidViews.h"
#include "Game/Views/Game/TutorialObjectView.h"

namespace Game {

void RegisterGameViewsTypes() {
    static bool done = false;
    if (done) return;
    // Set before the calls below, so a nested call back into this function would return instead of
    // recursing.
    done = true;
    Arvix::Core::RegisterCoreTypes();
    Arvix::Events::RegisterEventsTypes();
    Arvix::UI::RegisterUITypes();
    RegisterLevelsTypes();
    Arvix::Core::RegisterComponentTypeOnce<AmplitudeUserPropertyView>("AmplitudeUserPropertyView");
    Arvix::Core::RegisterComponentTypeOnce<TutorialObjectView>("TutorialObjectView");
    Arvix::Core::RegisterComponentTypeOnce<AutoDestroyOnLevelUnloadView>("AutoDestroyOnLevelUnloadView");
    // The markers are not ArViews and have no Reflect function, so they go straight to the
    // component registry.
    engine::ComponentRegistry::Register<SelectionBaseView>("SelectionBaseView");
    engine::ComponentRegistry::Register<SpriteDecoratorView>("SpriteDecoratorView");
}

} // namespace Game
