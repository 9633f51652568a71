#include "Game/Context/GameSystems.h"

#include <memory>
#include <string_view>

#include "Game/Context/SystemRegistry.h"
#include "Game/Systems/FixedUpdate/CheckpointsPhysicsSystem.h"
#include "Game/Systems/FixedUpdate/FinishPhysicsSystem.h"
#include "Game/Systems/FixedUpdate/PlayerDestroySystem.h"
#include "Game/Systems/FixedUpdate/PlayerInputCancelEffectPhysicsSystem.h"
#include "Game/Systems/FixedUpdate/PlayerInputStartEffectPhysicsSystem.h"
#include "Game/Systems/FixedUpdate/PlayerInputSwitchEffectPhysicsSystem.h"
#include "Game/Systems/FixedUpdate/PlayerJustLandedStopEffectPhysicsSystem.h"
#include "Game/Systems/FixedUpdate/PlayerLandedDecelerationEffectPhysicsSystem.h"
#include "Game/Systems/FixedUpdate/PlayerLandedMovePhysicsSystem.h"
#include "Game/Systems/FixedUpdate/PlayerLandedStopEffectPhysicsSystem.h"
#include "Game/Systems/FixedUpdate/PlayerMoveInputSwitchSystem.h"
#include "Game/Systems/FixedUpdate/PlayerUnlandedMovePhysicsSystem.h"
#include "Game/Systems/FixedUpdate/PlayerUnlandedSlowdownEffectSystem.h"
#include "Game/Systems/FixedUpdate/Rigidbody2DPrevVelocitySystem.h"
#include "Game/Systems/FixedUpdate/SoundSystem.h"
#include "Game/Systems/FixedUpdate/TutorialFinishPhysicsSystem.h"
#include "Game/Systems/Update/CheckpointAnimationsSystem.h"
#include "Game/Systems/Update/DisableUnlandedMovementCooldownSystem.h"
#include "Game/Systems/Update/FinishAnimationSystem.h"
#include "Game/Systems/Update/HealthSystem.h"
#include "Game/Systems/Update/JumpCooldownSystem.h"
#include "Game/Systems/Update/JumpHelpCooldownSystem.h"
#include "Game/Systems/Update/PlayerSpawnSystem.h"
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
    Add<PlayerMoveInputSwitchSystem>(registry, "PlayerMoveInputSwitchSystem");
    Add<CheckpointsPhysicsSystem>(registry, "CheckpointsPhysicsSystem");
    Add<FinishPhysicsSystem>(registry, "FinishPhysicsSystem");
    Add<TutorialFinishPhysicsSystem>(registry, "TutorialFinishPhysicsSystem");
    Add<PlayerLandedStopEffectPhysicsSystem>(registry, "PlayerLandedStopEffectPhysicsSystem");
    Add<PlayerJustLandedStopEffectPhysicsSystem>(registry, "PlayerJustLandedStopEffectPhysicsSystem");
    Add<PlayerLandedDecelerationEffectPhysicsSystem>(registry, "PlayerLandedDecelerationEffectPhysicsSystem");
    Add<PlayerInputStartEffectPhysicsSystem>(registry, "PlayerInputStartEffectPhysicsSystem");
    Add<PlayerInputSwitchEffectPhysicsSystem>(registry, "PlayerInputSwitchEffectPhysicsSystem");
    Add<PlayerInputCancelEffectPhysicsSystem>(registry, "PlayerInputCancelEffectPhysicsSystem");
    Add<PlayerLandedMovePhysicsSystem>(registry, "PlayerLandedMovePhysicsSystem");
    Add<PlayerUnlandedMovePhysicsSystem>(registry, "PlayerUnlandedMovePhysicsSystem");
    Add<PlayerUnlandedSlowdownEffectSystem>(registry, "PlayerUnlandedSlowdownEffectSystem");
    Add<SoundSystem>(registry, "SoundSystem");
    Add<Rigidbody2DPrevVelocitySystem>(registry, "Rigidbody2DPrevVelocitySystem");
    Add<PlayerDestroySystem>(registry, "PlayerDestroySystem");

    // Frame list.
    Add<DisableUnlandedMovementCooldownSystem>(registry, "DisableUnlandedMovementCooldownSystem");
    Add<JumpCooldownSystem>(registry, "JumpCooldownSystem");
    Add<JumpHelpCooldownSystem>(registry, "JumpHelpCooldownSystem");
    Add<PushCooldownSystem>(registry, "PushCooldownSystem");
    Add<SlowMotionCooldownSystem>(registry, "SlowMotionCooldownSystem");
    Add<PlayerSpawnSystem>(registry, "PlayerSpawnSystem");
    Add<HealthSystem>(registry, "HealthSystem");
    Add<PlayerStuckHelpEffectCooldownSystem>(registry, "PlayerStuckHelpEffectCooldownSystem");
    Add<CheckpointAnimationsSystem>(registry, "CheckpointAnimationsSystem");
    Add<FinishAnimationSystem>(registry, "FinishAnimationSystem");
}

} // namespace Game
