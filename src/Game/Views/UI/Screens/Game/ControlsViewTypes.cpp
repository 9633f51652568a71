/*
 * Registers first the ECS, input service and settings types, then the five control views, each
 * under its class name. Four views go through RegisterComponentTypeOnce, while
 * StaticGameButtonView goes straight to the component registry, as it has no Reflect and no
 * injected fields.
 */
#include "Game/Views/UI/Screens/Game/ControlsViewTypes.h"

#include "Arvix/Core/CoreTypes.h"
#include "Arvix/ECS/ECSTypes.h"
#include "Engine/Scenes/ComponentRegistry.h"
#include "Game/Services/Input/InputServiceTypes.h"
#include "Game/Settings/SettingsTypes.h"
#include "Game/Views/UI/Screens/Game/DynamicGameButtonView.h"
#include "Game/Views/UI/Screens/Game/DynamicGameControlsView.h"
#include "Game/Views/UI/Screens/Game/StaticGameButtonView.h"
#include "Game/Views/UI/Screens/Game/StaticJumpControlsView.h"
#include "Game/Views/UI/Screens/Game/StaticMovementGameControlsView.h"

namespace Game {

void RegisterControlsViewTypes() {
    Arvix::ECS::RegisterECSTypes();
    RegisterInputServiceTypes();
    RegisterSettingsTypes();
    // Scene files name the views by these strings, so a changed string no longer matches scenes
    // saved with the old one.
    Arvix::Core::RegisterComponentTypeOnce<DynamicGameButtonView>("DynamicGameButtonView");
    Arvix::Core::RegisterComponentTypeOnce<DynamicGameControlsView>("DynamicGameControlsView");
    engine::ComponentRegistry::RegisterOnce<StaticGameButtonView>("StaticGameButtonView");
    Arvix::Core::RegisterComponentTypeOnce<StaticJumpControlsView>("StaticJumpControlsView");
    Arvix::Core::RegisterComponentTypeOnce<StaticMovementGameControlsView>("StaticMovementGameControlsView");
}

} // namespace Game
