/*
 * Fills the system registry with one factory per system, keyed by the name the schedule uses.
 * Nothing is constructed here: ContextRoot::InitECS walks SystemSchedule(), looks up each name and
 * calls the factory it finds. The schedule therefore decides order and list, while this table
 * decides which names can be built at all. It has to be complete before InitECS runs, because a
 * name without a factory is left out of the lists and merely logged.
 */
#include "Game/Context/GameSystems.h"

#include <memory>
#include <string_view>

#include "Game/Context/SystemRegistry.h"
#include "Game/Systems/FixedUpdate/AffectedByLaserSystem.h"
#include "Game/Systems/FixedUpdate/BounceEffectSystem.h"
#include "Game/Systems/FixedUpdate/BossAnimationSystem.h"
#include "Game/Systems/FixedUpdate/BossDeathZoneSystem.h"
#include "Game/Systems/FixedUpdate/BossMovementSystem.h"
#include "Game/Systems/FixedUpdate/CheckpointsPhysicsSystem.h"
#include "Game/Systems/FixedUpdate/CirclePathMovementObjectsSystem.h"
#include "Game/Systems/FixedUpdate/CollisionsPhysicsSystem.h"
#include "Game/Systems/FixedUpdate/ContactDamageSystem.h"
#include "Game/Systems/FixedUpdate/ConveyorSystem.h"
#include "Game/Systems/FixedUpdate/CrushSystem.h"
#include "Game/Systems/FixedUpdate/DamageSystem.h"
#include "Game/Systems/FixedUpdate/DamageZonePhysicsSystem.h"
#include "Game/Systems/FixedUpdate/DeathZonePhysicsSystem.h"
#include "Game/Systems/FixedUpdate/DestroySystem.h"
#include "Game/Systems/FixedUpdate/DestructibleObjectDamageSystem.h"
#include "Game/Systems/FixedUpdate/DestructibleObjectSystem.h"
#include "Game/Systems/FixedUpdate/DetectContactSystem.h"
#include "Game/Systems/FixedUpdate/DetectConveyorSystem.h"
#include "Game/Systems/FixedUpdate/DropPlatformSystem.h"
#include "Game/Systems/FixedUpdate/EnemyAnimationSystem.h"
#include "Game/Systems/FixedUpdate/EnemyShockSystem.h"
#include "Game/Systems/FixedUpdate/FinishPhysicsSystem.h"
#include "Game/Systems/FixedUpdate/FollowPlayerSystem.h"
#include "Game/Systems/FixedUpdate/ForceStreamSystem.h"
#include "Game/Systems/FixedUpdate/FreezeRotationEffectPhysicsSystem.h"
#include "Game/Systems/FixedUpdate/FrictionEffectPhysicsSystem.h"
#include "Game/Systems/FixedUpdate/ImpulseJumpPhysicsSystem.h"
#include "Game/Systems/FixedUpdate/JumpHelpPhysicsSystem.h"
#include "Game/Systems/FixedUpdate/LaserSystem.h"
#include "Game/Systems/FixedUpdate/LiquidZoneSystem.h"
#include "Game/Systems/FixedUpdate/PathMovementMultiplySystem.h"
#include "Game/Systems/FixedUpdate/PathMovementSystem.h"
#include "Game/Systems/FixedUpdate/Physics2DResetSystem.h"
#include "Game/Systems/FixedUpdate/PhysicsRotateToSystem.h"
#include "Game/Systems/FixedUpdate/PlayerAngularVelocityEffectPhysicsSystem.h"
#include "Game/Systems/FixedUpdate/PlayerDestroySystem.h"
#include "Game/Systems/FixedUpdate/PlayerInputCancelEffectPhysicsSystem.h"
#include "Game/Systems/FixedUpdate/PlayerInputStartEffectPhysicsSystem.h"
#include "Game/Systems/FixedUpdate/PlayerInputSwitchEffectPhysicsSystem.h"
#include "Game/Systems/FixedUpdate/PlayerJustLandedStopEffectPhysicsSystem.h"
#include "Game/Systems/FixedUpdate/PlayerLandedDecelerationEffectPhysicsSystem.h"
#include "Game/Systems/FixedUpdate/PlayerLandedMovePhysicsSystem.h"
#include "Game/Systems/FixedUpdate/PlayerLandedStopEffectPhysicsSystem.h"
#include "Game/Systems/FixedUpdate/PlayerLiquidJumpSystem.h"
#include "Game/Systems/FixedUpdate/PlayerLiquidMovementSystem.h"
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
#include "Game/Systems/FixedUpdate/SpikeSystem.h"
#include "Game/Systems/FixedUpdate/SpringPhysicsSystem.h"
#include "Game/Systems/FixedUpdate/TrampolinePhysicsSystem.h"
#include "Game/Systems/FixedUpdate/TrapMovementSystem.h"
#include "Game/Systems/FixedUpdate/TrapSettleSystem.h"
#include "Game/Systems/FixedUpdate/TriggerSystem.h"
#include "Game/Systems/FixedUpdate/UninterruptibleCleanupSystem.h"
#include "Game/Systems/FixedUpdate/TutorialFinishPhysicsSystem.h"
#include "Game/Systems/FixedUpdate/VaseSystem.h"
#include "Game/Systems/FixedUpdate/VelocityJumpEffectSystem.h"
#include "Game/Systems/FixedUpdate/VelocityJumpPhysicsSystem.h"
#include "Game/Systems/FixedUpdate/VelocityJumpZonePhysicsSystem.h"
#include "Game/Systems/FixedUpdate/VelocityLimitSystem.h"
#include "Game/Systems/Update/CheckpointAnimationsSystem.h"
#include "Game/Systems/Update/ContactExitCooldownSystem.h"
#include "Game/Systems/Update/ConveyorExitEffectCooldownSystem.h"
#include "Game/Systems/Update/DisableUnlandedMovementCooldownSystem.h"
#include "Game/Systems/Update/EnemyDeathSystem.h"
#include "Game/Systems/Update/EnemyShockCooldownSystem.h"
#include "Game/Systems/Update/FadeToSystem.h"
#include "Game/Systems/Update/FinishAnimationSystem.h"
#include "Game/Systems/Update/HealthSystem.h"
#include "Game/Systems/Update/JumpCooldownSystem.h"
#include "Game/Systems/Update/JumpHelpCooldownSystem.h"
#include "Game/Systems/Update/PhasePlatformSystem.h"
#include "Game/Systems/Update/PlayerSpawnSystem.h"
#include "Game/Systems/Update/PlayerStuckHelpEffectCooldownSystem.h"
#include "Game/Systems/Update/PushCooldownSystem.h"
#include "Game/Systems/Update/RotateToSystem.h"
#include "Game/Systems/Update/SlowMotionCooldownSystem.h"
#include "Game/Systems/Update/TrampolineAnimationSystem.h"
#include "Game/Systems/Update/TrapAnimationSystem.h"
#include "Game/Systems/Update/TrapCooldownSystem.h"
#include "Game/Systems/Update/VisibilityBoundsUpdateSystem.h"
#include "Game/Systems/Update/VisibilityCheckSystem.h"
#include "Game/Systems/Update/WaypointCooldownSystem.h"

namespace Game {
namespace {

// S needs a constructor that takes no arguments, and its full definition must be included above.
// Services do not come through the constructor; InitECS injects them into the finished object.
template <class S>
void Add(SystemRegistry& registry, std::string_view name) {
    // The first registration of a name wins. This makes a second run of RegisterGameSystems
    // harmless, and it also means that a factory registered earlier under the same name, for
    // example a replacement, is kept.
    if (registry.Find(name)) return;
    // The lambda captures nothing, so it stays valid after this function returns. Each call makes
    // a new object and hands its ownership to the caller, which moves it into a list.
    registry.Register(name, [] { return std::make_unique<S>(); });
}

} // namespace

// One line per system, in schedule order: physics-step list, then frame list.
void RegisterGameSystems(SystemRegistry& registry) {
    // Physics-step list.
    Add<PhysicsRotateToSystem>(registry, "PhysicsRotateToSystem");
    // The class and the string are not checked against each other. If this line paired
    // RotatorSystem with "RelativeRotationSystem", it would compile, the next line would find the
    // name taken and return, the schedule's RelativeRotationSystem entry would build a
    // RotatorSystem, and "RotatorSystem" would be reported as not built.
    Add<RotatorSystem>(registry, "RotatorSystem");
    Add<RelativeRotationSystem>(registry, "RelativeRotationSystem");
    Add<CollisionsPhysicsSystem>(registry, "CollisionsPhysicsSystem");
    Add<PlayerRaycastCollisionSystem>(registry, "PlayerRaycastCollisionSystem");
    Add<PlayerMoveInputSwitchSystem>(registry, "PlayerMoveInputSwitchSystem");
    Add<ForceStreamSystem>(registry, "ForceStreamSystem");
    Add<CheckpointsPhysicsSystem>(registry, "CheckpointsPhysicsSystem");
    Add<FinishPhysicsSystem>(registry, "FinishPhysicsSystem");
    Add<TutorialFinishPhysicsSystem>(registry, "TutorialFinishPhysicsSystem");
    Add<TrampolinePhysicsSystem>(registry, "TrampolinePhysicsSystem");
    Add<SpringPhysicsSystem>(registry, "SpringPhysicsSystem");
    Add<PlayerLandedStopEffectPhysicsSystem>(registry, "PlayerLandedStopEffectPhysicsSystem");
    Add<VelocityJumpZonePhysicsSystem>(registry, "VelocityJumpZonePhysicsSystem");
    // A scheduled name without a line here does not stop start-up. With this line and the
    // FollowPlayerSystem line gone, and both names scheduled for the physics step, InitECS would
    // log one debug message ending in the two names joined by a comma, in schedule order.
    Add<LiquidZoneSystem>(registry, "LiquidZoneSystem");
    Add<FrictionEffectPhysicsSystem>(registry, "FrictionEffectPhysicsSystem");
    // The names are string literals, which live as long as the program, so the string_view passed
    // on can never dangle.
    Add<PlayerAngularVelocityEffectPhysicsSystem>(registry, "PlayerAngularVelocityEffectPhysicsSystem");
    Add<FreezeRotationEffectPhysicsSystem>(registry, "FreezeRotationEffectPhysicsSystem");
    Add<PlayerJustLandedStopEffectPhysicsSystem>(registry, "PlayerJustLandedStopEffectPhysicsSystem");
    Add<PlayerLandedDecelerationEffectPhysicsSystem>(registry, "PlayerLandedDecelerationEffectPhysicsSystem");
    Add<VelocityJumpEffectSystem>(registry, "VelocityJumpEffectSystem");
    // Swapping this line with the next one changes nothing at run time. To make one of the two
    // systems run earlier, the schedule has to change; the order kept here only makes the two easy
    // to compare.
    Add<ImpulseJumpPhysicsSystem>(registry, "ImpulseJumpPhysicsSystem");
    Add<VelocityJumpPhysicsSystem>(registry, "VelocityJumpPhysicsSystem");
    Add<JumpHelpPhysicsSystem>(registry, "JumpHelpPhysicsSystem");
    Add<PlayerStandJumpEffectPhysicsSystem>(registry, "PlayerStandJumpEffectPhysicsSystem");
    Add<PlayerInputStartEffectPhysicsSystem>(registry, "PlayerInputStartEffectPhysicsSystem");
    // These neighbours differ by a single word, so a copied line needs both halves edited. If the
    // string were left as it is on the line above, Find would succeed, the new class would be
    // dropped without a message here, and its own name would later show up as missing.
    Add<PlayerInputSwitchEffectPhysicsSystem>(registry, "PlayerInputSwitchEffectPhysicsSystem");
    Add<PlayerInputCancelEffectPhysicsSystem>(registry, "PlayerInputCancelEffectPhysicsSystem");
    Add<PlayerLandedMovePhysicsSystem>(registry, "PlayerLandedMovePhysicsSystem");
    Add<PlayerUnlandedMovePhysicsSystem>(registry, "PlayerUnlandedMovePhysicsSystem");
    Add<PlayerStuckHelpEffectSystem>(registry, "PlayerStuckHelpEffectSystem");
    Add<PlayerRotationPhysicsSystem>(registry, "PlayerRotationPhysicsSystem");
    Add<PlayerUnlandedSlowdownEffectSystem>(registry, "PlayerUnlandedSlowdownEffectSystem");
    Add<FollowPlayerSystem>(registry, "FollowPlayerSystem");
    // An exception thrown by a system's constructor does not surface here but in InitECS, which
    // logs it with the schedule's name and leaves that one system out.
    Add<TrapSettleSystem>(registry, "TrapSettleSystem");
    Add<TrapMovementSystem>(registry, "TrapMovementSystem");
    Add<DamageZonePhysicsSystem>(registry, "DamageZonePhysicsSystem");
    Add<BossDeathZoneSystem>(registry, "BossDeathZoneSystem");
    Add<DeathZonePhysicsSystem>(registry, "DeathZonePhysicsSystem");
    Add<Physics2DResetSystem>(registry, "Physics2DResetSystem");
    // The constructor runs before any injection, so it cannot use services. They are in place by
    // the time the list's Init is called.
    Add<PlayerLiquidMovementSystem>(registry, "PlayerLiquidMovementSystem");
    Add<PlayerLiquidJumpSystem>(registry, "PlayerLiquidJumpSystem");
    Add<BounceEffectSystem>(registry, "BounceEffectSystem");
    Add<PathMovementSystem>(registry, "PathMovementSystem");
    Add<PathMovementMultiplySystem>(registry, "PathMovementMultiplySystem");
    Add<BossMovementSystem>(registry, "BossMovementSystem");
    // InitECS calls the factory once per schedule entry. A name scheduled twice would give two
    // independent objects, and rebuilding the lists gives new ones, so state kept inside a system
    // object does not carry over.
    Add<CirclePathMovementObjectsSystem>(registry, "CirclePathMovementObjectsSystem");
    Add<EnemyShockSystem>(registry, "EnemyShockSystem");
    Add<CrushSystem>(registry, "CrushSystem");
    Add<DetectContactSystem>(registry, "DetectContactSystem");
    Add<DropPlatformSystem>(registry, "DropPlatformSystem");
    Add<SpikeSystem>(registry, "SpikeSystem");
    Add<VaseSystem>(registry, "VaseSystem");
    // Not the same key as DestructibleObjectSystem further down: they are two classes with two
    // schedule names, and neither line stands in for the other.
    Add<DestructibleObjectDamageSystem>(registry, "DestructibleObjectDamageSystem");
    Add<UninterruptibleCleanupSystem>(registry, "UninterruptibleCleanupSystem");
    Add<EnemyAnimationSystem>(registry, "EnemyAnimationSystem");
    Add<BossAnimationSystem>(registry, "BossAnimationSystem");
    Add<DamageSystem>(registry, "DamageSystem");
    Add<ContactDamageSystem>(registry, "ContactDamageSystem");
    Add<VelocityLimitSystem>(registry, "VelocityLimitSystem");
    Add<DetectConveyorSystem>(registry, "DetectConveyorSystem");
    Add<ConveyorSystem>(registry, "ConveyorSystem");
    Add<LaserSystem>(registry, "LaserSystem");
    Add<AffectedByLaserSystem>(registry, "AffectedByLaserSystem");
    Add<TriggerSystem>(registry, "TriggerSystem");
    Add<DestructibleObjectSystem>(registry, "DestructibleObjectSystem");
    Add<ShadowSystem>(registry, "ShadowSystem");
    Add<SoundSystem>(registry, "SoundSystem");
    Add<Rigidbody2DPrevVelocitySystem>(registry, "Rigidbody2DPrevVelocitySystem");
    // The removals of one-frame events have no line in this table. InitECS recognises their slot
    // first and adds them straight from the schedule entry, so a search for them here finds
    // nothing.
    Add<DestroySystem>(registry, "DestroySystem");
    Add<PlayerDestroySystem>(registry, "PlayerDestroySystem");

    // Frame list.
    Add<RotateToSystem>(registry, "RotateToSystem");
    // The grouping under this heading is for readers only. InitECS picks the list from the entry's
    // slot, so moving a line between the groups does not move its system from one list to the
    // other.
    Add<FadeToSystem>(registry, "FadeToSystem");
    Add<VisibilityBoundsUpdateSystem>(registry, "VisibilityBoundsUpdateSystem");
    Add<VisibilityCheckSystem>(registry, "VisibilityCheckSystem");
    Add<PhasePlatformSystem>(registry, "PhasePlatformSystem");
    Add<ContactExitCooldownSystem>(registry, "ContactExitCooldownSystem");
    // Both lists draw on one registry, so a name has to be unique across the two groups. That is
    // why RotateToSystem here and PhysicsRotateToSystem in the first group can exist side by side.
    Add<WaypointCooldownSystem>(registry, "WaypointCooldownSystem");
    Add<ConveyorExitEffectCooldownSystem>(registry, "ConveyorExitEffectCooldownSystem");
    Add<DisableUnlandedMovementCooldownSystem>(registry, "DisableUnlandedMovementCooldownSystem");
    Add<TrapCooldownSystem>(registry, "TrapCooldownSystem");
    Add<JumpCooldownSystem>(registry, "JumpCooldownSystem");
    Add<JumpHelpCooldownSystem>(registry, "JumpHelpCooldownSystem");
    Add<PushCooldownSystem>(registry, "PushCooldownSystem");
    Add<SlowMotionCooldownSystem>(registry, "SlowMotionCooldownSystem");
    Add<EnemyShockCooldownSystem>(registry, "EnemyShockCooldownSystem");
    // A line here is not enough to make a system run. A new one needs its include, its line and a
    // schedule entry; without the entry its factory is never called by InitECS.
    Add<PlayerSpawnSystem>(registry, "PlayerSpawnSystem");
    Add<HealthSystem>(registry, "HealthSystem");
    Add<EnemyDeathSystem>(registry, "EnemyDeathSystem");
    Add<PlayerStuckHelpEffectCooldownSystem>(registry, "PlayerStuckHelpEffectCooldownSystem");
    Add<TrapAnimationSystem>(registry, "TrapAnimationSystem");
    Add<TrampolineAnimationSystem>(registry, "TrampolineAnimationSystem");
    Add<CheckpointAnimationsSystem>(registry, "CheckpointAnimationsSystem");
    // When a system is retired, its schedule entry should go together with its line, or the name
    // keeps appearing in the debug message about systems not built yet.
    Add<FinishAnimationSystem>(registry, "FinishAnimationSystem");
}

} // namespace Game
