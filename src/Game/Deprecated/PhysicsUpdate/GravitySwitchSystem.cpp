#include "Game/Deprecated/PhysicsUpdate/GravitySwitchSystem.h"

#include "Engine/Physics/Physics2D.h"

namespace Game {

void GravitySwitchSystem::Run() {
    for (ecs::Entity entity : _filter)
        engine::Physics2D::SetGravity(_filter.Get<SwitchGravityDirection>(entity).Direction);
}

} // namespace Game
