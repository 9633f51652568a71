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
    Arvix::Core::RegisterTypeOnce<DynamicGameButtonView>("DynamicGameButtonView");
    Arvix::Core::RegisterTypeOnce<DynamicGameControlsView>("DynamicGameControlsView");
    Arvix::Core::RegisterTypeOnce<StaticJumpControlsView>("StaticJumpControlsView");
    Arvix::Core::RegisterTypeOnce<StaticMovementGameControlsView>("StaticMovementGameControlsView");
    engine::ComponentRegistry::RegisterOnce<DynamicGameButtonView>("DynamicGameButtonView");
    engine::ComponentRegistry::RegisterOnce<DynamicGameControlsView>("DynamicGameControlsView");
    engine::ComponentRegistry::RegisterOnce<StaticGameButtonView>("StaticGameButtonView");
    engine::ComponentRegistry::RegisterOnce<StaticJumpControlsView>("StaticJumpControlsView");
    engine::ComponentRegistry::RegisterOnce<StaticMovementGameControlsView>("StaticMovementGameControlsView");
}

} // namespace Game
