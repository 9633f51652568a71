#include "Game/Context/GameSystems.h"

#include <memory>
#include <string_view>

#include "Game/Context/SystemRegistry.h"
#include "Game/Systems/FixedUpdate/CirclePathMovementObjectsSystem.h"
#include "Game/Systems/FixedUpdate/CollisionsPhysicsSystem.h"
#include "Game/Systems/FixedUpdate/DropPlatformSystem.h"
#include "Game/Systems/FixedUpdate/FollowPlayerSystem.h"
#include "Game/Systems/FixedUpdate/FreezeRotationEffectPhysicsSystem.h"
#include "Game/Systems/FixedUpdate/FrictionEffectPhysicsSystem.h"
#include "Game/Systems/FixedUpdate/ImpulseJumpPhysicsSystem.h"
#include "Game/Systems/FixedUpdate/JumpHelpPhysicsSystem.h"
#include "Game/Systems/FixedUpdate/PathMovementMultiplySystem.h"
#include "Game/Systems/FixedUpdate/PathMovementSystem.h"
#include "Game/Systems/FixedUpdate/Physics2DResetSystem.h"
#include "Game/Systems/FixedUpdate/PhysicsRotateToSystem.h"
#include "Game/Systems/FixedUpdate/PlayerAngularVelocityEffectPhysicsSystem.h"
#include "Game/Systems/FixedUpdate/PlayerInputCancelEffectPhysicsSystem.h"
#include "Game/Systems/FixedUpdate/PlayerInputStartEffectPhysicsSystem.h"
#include "Game/Systems/FixedUpdate/PlayerInputSwitchEffectPhysicsSystem.h"
#include "Game/Systems/FixedUpdate/PlayerJustLandedStopEffectPhysicsSystem.h"
#include "Game/Systems/FixedUpdate/PlayerLandedDecelerationEffectPhysicsSystem.h"
#include "Game/Systems/FixedUpdate/PlayerLandedMovePhysicsSystem.h"
#include "Game/Systems/FixedUpdate/PlayerLandedStopEffectPhysicsSystem.h"
#include "Game/Systems/FixedUpdate/PlayerMoveInputSwitchSystem.h"
#include "Game/Systems/FixedUpdate/PlayerRaycastCollisionSystem.h"
#include "Game/Systems/FixedUpdate/PlayerRotationPhysicsSystem.h"
#include "Game/Systems/FixedUpdate/PlayerStandJumpEffectPhysicsSystem.h"
#include "Game/Systems/FixedUpdate/PlayerStuckHelpEffectSystem.h"
#include "Game/Systems/FixedUpdate/PlayerUnlandedMovePhysicsSystem.h"
#include "Game/Systems/FixedUpdate/PlayerUnlandedSlowdownEffectSystem.h"
#include "Game/Systems/FixedUpdate/RelativeRotationSystem.h"
#include "Game/Systems/FixedUpdate/Rigidbody2DPrevVelocitySystem.h"
#include "Game/Systems/FixedUpdate/RotatorSystem.h"
#include "Game/Systems/FixedUpdate/ShadowSystem.h"
#include "Game/Systems/FixedUpdate/SoundSystem.h"
#include "Game/Systems/FixedUpdate/VelocityJumpEffectSystem.h"
#include "Game/Systems/FixedUpdate/VelocityJumpPhysicsSystem.h"
#include "Game/Systems/FixedUpdate/VelocityJumpZonePhysicsSystem.h"
#include "Game/Systems/FixedUpdate/VelocityLimitSystem.h"
#include "Game/Systems/Update/DisableUnlandedMovementCooldownSystem.h"
#include "Game/Systems/Update/FadeToSystem.h"
#include "Game/Systems/Update/JumpCooldownSystem.h"
#include "Game/Systems/Update/JumpHelpCooldownSystem.h"
#include "Game/Systems/Update/PhasePlatformSystem.h"
#include "Game/Systems/Update/PlayerStuckHelpEffectCooldownSystem.h"
#include "Game/Systems/Update/PushCooldownSystem.h"
#include "Game/Systems/Update/RotateToSystem.h"
#include "Game/Systems/Update/SlowMotionCooldownSystem.h"
#include "Game/Systems/Update/VisibilityBoundsUpdateSystem.h"
#include "Game/Systems/Update/VisibilityCheckSystem.h"
#include "Game/Systems/Update/WaypointCooldownSystem.h"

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
    Add<PhysicsRotateToSystem>(registry, "PhysicsRotateToSystem");
    Add<RotatorSystem>(registry, "RotatorSystem");
    Add<RelativeRotationSystem>(registry, "RelativeRotationSystem");
    Add<CollisionsPhysicsSystem>(registry, "CollisionsPhysicsSystem");
    Add<PlayerRaycastCollisionSystem>(registry, "PlayerRaycastCollisionSystem");
    Add<PlayerMoveInputSwitchSystem>(registry, "PlayerMoveInputSwitchSystem");
    Add<PlayerLandedStopEffectPhysicsSystem>(registry, "PlayerLandedStopEffectPhysicsSystem");
    Add<VelocityJumpZonePhysicsSystem>(registry, "VelocityJumpZonePhysicsSystem");
    Add<FrictionEffectPhysicsSystem>(registry, "FrictionEffectPhysicsSystem");
    Add<PlayerAngularVelocityEffectPhysicsSystem>(registry, "PlayerAngularVelocityEffectPhysicsSystem");
    Add<FreezeRotationEffectPhysicsSystem>(registry, "FreezeRotationEffectPhysicsSystem");
    Add<PlayerJustLandedStopEffectPhysicsSystem>(registry, "PlayerJustLandedStopEffectPhysicsSystem");
    Add<PlayerLandedDecelerationEffectPhysicsSystem>(registry, "PlayerLandedDecelerationEffectPhysicsSystem");
    Add<VelocityJumpEffectSystem>(registry, "VelocityJumpEffectSystem");
    Add<ImpulseJumpPhysicsSystem>(registry, "ImpulseJumpPhysicsSystem");
    Add<VelocityJumpPhysicsSystem>(registry, "VelocityJumpPhysicsSystem");
    Add<JumpHelpPhysicsSystem>(registry, "JumpHelpPhysicsSystem");
    Add<PlayerStandJumpEffectPhysicsSystem>(registry, "PlayerStandJumpEffectPhysicsSystem");
    Add<PlayerInputStartEffectPhysicsSystem>(registry, "PlayerInputStartEffectPhysicsSystem");
    Add<PlayerInputSwitchEffectPhysicsSystem>(registry, "PlayerInputSwitchEffectPhysicsSystem");
    Add<PlayerInputCancelEffectPhysicsSystem>(registry, "PlayerInputCancelEffectPhysicsSystem");
    Add<PlayerLandedMovePhysicsSystem>(registry, "PlayerLandedMovePhysicsSystem");
    Add<PlayerUnlandedMovePhysicsSystem>(registry, "PlayerUnlandedMovePhysicsSystem");
    Add<PlayerStuckHelpEffectSystem>(registry, "PlayerStuckHelpEffectSystem");
    Add<PlayerRotationPhysicsSystem>(registry, "PlayerRotationPhysicsSystem");
    Add<PlayerUnlandedSlowdownEffectSystem>(registry, "PlayerUnlandedSlowdownEffectSystem");
    Add<FollowPlayerSystem>(registry, "FollowPlayerSystem");
    Add<Physics2DResetSystem>(registry, "Physics2DResetSystem");
    Add<PathMovementSystem>(registry, "PathMovementSystem");
    Add<PathMovementMultiplySystem>(registry, "PathMovementMultiplySystem");
    Add<CirclePathMovementObjectsSystem>(registry, "CirclePathMovementObjectsSystem");
    Add<DropPlatformSystem>(registry, "DropPlatformSystem");
    Add<VelocityLimitSystem>(registry, "VelocityLimitSystem");
    Add<ShadowSystem>(registry, "ShadowSystem");
    Add<SoundSystem>(registry, "SoundSystem");
    Add<Rigidbody2DPrevVelocitySystem>(registry, "Rigidbody2DPrevVelocitySystem");

    // Frame list.
    Add<RotateToSystem>(registry, "RotateToSystem");
    Add<FadeToSystem>(registry, "FadeToSystem");
    Add<VisibilityBoundsUpdateSystem>(registry, "VisibilityBoundsUpdateSystem");
    Add<VisibilityCheckSystem>(registry, "VisibilityCheckSystem");
    Add<PhasePlatformSystem>(registry, "PhasePlatformSystem");
    Add<WaypointCooldownSystem>(registry, "WaypointCooldownSystem");
    Add<DisableUnlandedMovementCooldownSystem>(registry, "DisableUnlandedMovementCooldownSystem");
    Add<JumpCooldownSystem>(registry, "JumpCooldownSystem");
    Add<JumpHelpCooldownSystem>(registry, "JumpHelpCooldownSystem");
    Add<PushCooldownSystem>(registry, "PushCooldownSystem");
    Add<SlowMotionCooldownSystem>(registry, "SlowMotionCooldownSystem");
    Add<PlayerStuckHelpEffectCooldownSystem>(registry, "PlayerStuckHelpEffectCooldownSystem");
}

} // namespace Game
