#include "Game/Context/GameSystems.h"

#include <memory>
#include <string_view>

#include "Game/Context/SystemRegistry.h"
#include "Game/Systems/FixedUpdate/VelocityJumpZonePhysicsSystem.h"
#include "Game/Systems/FixedUpdate/FrictionEffectPhysicsSystem.h"
#include "Game/Systems/FixedUpdate/PlayerAngularVelocityEffectPhysicsSystem.h"
#include "Game/Systems/FixedUpdate/FreezeRotationEffectPhysicsSystem.h"
#include "Game/Systems/FixedUpdate/VelocityJumpEffectSystem.h"
#include "Game/Systems/FixedUpdate/ImpulseJumpPhysicsSystem.h"
#include "Game/Systems/FixedUpdate/VelocityJumpPhysicsSystem.h"
#include "Game/Systems/FixedUpdate/JumpHelpPhysicsSystem.h"
#include "Game/Systems/FixedUpdate/PlayerStandJumpEffectPhysicsSystem.h"
#include "Game/Systems/FixedUpdate/PlayerStuckHelpEffectSystem.h"
#include "Game/Systems/FixedUpdate/PlayerRotationPhysicsSystem.h"
#include "Game/Systems/FixedUpdate/Rigidbody2DPrevVelocitySystem.h"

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
    Add<VelocityJumpZonePhysicsSystem>(registry, "VelocityJumpZonePhysicsSystem");
    Add<FrictionEffectPhysicsSystem>(registry, "FrictionEffectPhysicsSystem");
    Add<PlayerAngularVelocityEffectPhysicsSystem>(registry, "PlayerAngularVelocityEffectPhysicsSystem");
    Add<FreezeRotationEffectPhysicsSystem>(registry, "FreezeRotationEffectPhysicsSystem");
    Add<VelocityJumpEffectSystem>(registry, "VelocityJumpEffectSystem");
    Add<ImpulseJumpPhysicsSystem>(registry, "ImpulseJumpPhysicsSystem");
    Add<VelocityJumpPhysicsSystem>(registry, "VelocityJumpPhysicsSystem");
    Add<JumpHelpPhysicsSystem>(registry, "JumpHelpPhysicsSystem");
    Add<PlayerStandJumpEffectPhysicsSystem>(registry, "PlayerStandJumpEffectPhysicsSystem");
    Add<PlayerStuckHelpEffectSystem>(registry, "PlayerStuckHelpEffectSystem");
    Add<PlayerRotationPhysicsSystem>(registry, "PlayerRotationPhysicsSystem");
    Add<Rigidbody2DPrevVelocitySystem>(registry, "Rigidbody2DPrevVelocitySystem");

    // Frame list.
}

} // namespace Game
