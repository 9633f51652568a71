#include "Game/Context/GameSystems.h"

#include <memory>
#include <string_view>

#include "Game/Context/SystemRegistry.h"
#include "Game/Systems/FixedUpdate/CollisionsPhysicsSystem.h"
#include "Game/Systems/FixedUpdate/FreezeRotationEffectPhysicsSystem.h"
#include "Game/Systems/FixedUpdate/FrictionEffectPhysicsSystem.h"
#include "Game/Systems/FixedUpdate/ImpulseJumpPhysicsSystem.h"
#include "Game/Systems/FixedUpdate/JumpHelpPhysicsSystem.h"
#include "Game/Systems/FixedUpdate/Physics2DResetSystem.h"
#include "Game/Systems/FixedUpdate/PlayerAngularVelocityEffectPhysicsSystem.h"
#include "Game/Systems/FixedUpdate/PlayerAnimationsSystem.h"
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
#include "Game/Systems/FixedUpdate/Rigidbody2DPrevVelocitySystem.h"
#include "Game/Systems/FixedUpdate/SoundSystem.h"
#include "Game/Systems/FixedUpdate/VelocityJumpEffectSystem.h"
#include "Game/Systems/FixedUpdate/VelocityJumpPhysicsSystem.h"
#include "Game/Systems/FixedUpdate/VelocityJumpZonePhysicsSystem.h"
#include "Game/Systems/FixedUpdate/VelocityLimitSystem.h"
#include "Game/Systems/Update/ChallengesSystem.h"
#include "Game/Systems/Update/DisableUnlandedMovementCooldownSystem.h"
#include "Game/Systems/Update/EyesSystem.h"
#include "Game/Systems/Update/JumpCooldownSystem.h"
#include "Game/Systems/Update/JumpHelpCooldownSystem.h"
#include "Game/Systems/Update/PlayerGraphicRotationSystem.h"
#include "Game/Systems/Update/PlayerStuckHelpEffectCooldownSystem.h"
#include "Game/Systems/Update/PushCooldownSystem.h"
#include "Game/Systems/Update/SlowMotionCooldownSystem.h"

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
    Add<Physics2DResetSystem>(registry, "Physics2DResetSystem");
    Add<PlayerAnimationsSystem>(registry, "PlayerAnimationsSystem");
    Add<VelocityLimitSystem>(registry, "VelocityLimitSystem");
    Add<SoundSystem>(registry, "SoundSystem");
    Add<Rigidbody2DPrevVelocitySystem>(registry, "Rigidbody2DPrevVelocitySystem");

    // Frame list.
    Add<DisableUnlandedMovementCooldownSystem>(registry, "DisableUnlandedMovementCooldownSystem");
    Add<JumpCooldownSystem>(registry, "JumpCooldownSystem");
    Add<JumpHelpCooldownSystem>(registry, "JumpHelpCooldownSystem");
    Add<PushCooldownSystem>(registry, "PushCooldownSystem");
    Add<SlowMotionCooldownSystem>(registry, "SlowMotionCooldownSystem");
    Add<PlayerGraphicRotationSystem>(registry, "PlayerGraphicRotationSystem");
    Add<PlayerStuckHelpEffectCooldownSystem>(registry, "PlayerStuckHelpEffectCooldownSystem");
    Add<ChallengesSystem>(registry, "ChallengesSystem");
    Add<EyesSystem>(registry, "EyesSystem");
}

} // namespace Game
