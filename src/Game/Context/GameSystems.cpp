#include "Game/Context/GameSystems.h"

#include <memory>
#include <string_view>

#include "Game/Context/SystemRegistry.h"
#include "Game/Systems/FixedUpdate/CollisionsPhysicsSystem.h"
#include "Game/Systems/FixedUpdate/Physics2DResetSystem.h"
#include "Game/Systems/FixedUpdate/PlayerRaycastCollisionSystem.h"
#include "Game/Systems/FixedUpdate/Rigidbody2DPrevVelocitySystem.h"
#include "Game/Systems/FixedUpdate/VelocityLimitSystem.h"

namespace Game {
namespace {

template <class S>
void Add(SystemRegistry& registry, std::string_view name) {
    if (registry.Find(name)) return;
    registry.Register(name, [] { return std::make_unique<S>(); });
}

} // namespace

// One line per system, in schedule order: physics-step list, then frame list.
void RegisterGameSystems(SystemRegistry& registry) {
    // Physics-step list.
    Add<CollisionsPhysicsSystem>(registry, "CollisionsPhysicsSystem");
    Add<PlayerRaycastCollisionSystem>(registry, "PlayerRaycastCollisionSystem");
    Add<Physics2DResetSystem>(registry, "Physics2DResetSystem");
    Add<VelocityLimitSystem>(registry, "VelocityLimitSystem");
    Add<Rigidbody2DPrevVelocitySystem>(registry, "Rigidbody2DPrevVelocitySystem");

    // Frame list.
}

} // namespace Game
