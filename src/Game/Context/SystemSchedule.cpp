/*
 * Holds the run order as one constant table, in which a row's position is its place in the run.
 * Systems appear by name only, so their headers are not needed here; SystemRegistry checks names
 * against the table and keeps the constructors. Removal rows work differently: they carry a
 * function that adds the step to an ecs::Systems list, which is why the component headers are
 * included. Nothing here builds or runs a list; callers walk the rows through SystemSchedule() and
 * act on each row's slot.
 */
#include "Game/Context/SystemSchedule.h"

#include "Game/Components/AffectedByLaserMode.h"
#include "Game/Components/TriggerEnter2DEvent.h"
#include "Game/Components/TriggerExit2DEvent.h"
#include "Game/Components/LaserEnterEvent.h"
#include "Game/Components/LaserStayEvent.h"
#include "Game/Components/LaserExitEvent.h"
#include "Game/Components/CollisionEnter2DEvent.h"
#include "Game/Components/CollisionExit2DEvent.h"
#include "Game/Components/TopCollision.h"
#include "Game/Components/LeftCollision.h"
#include "Game/Components/RightCollision.h"
#include "Game/Components/TopLeftCollision.h"
#include "Game/Components/TopRightCollision.h"
#include "Game/Components/BottomSolvedCollision.h"
#include "Game/Components/BottomWideSavedCollision.h"
#include "Game/Components/BottomLeftSideCollision.h"
#include "Game/Components/BottomRightSideCollision.h"
#include "Game/Components/BottomSidesCollision.h"
#include "Game/Components/AnyOppositeSideCollision.h"
#include "Game/Components/AnyOppositeCollision.h"
#include "Game/Components/AnyCollision.h"
#include "Game/Components/MostStableCollision.h"
#include "Game/Components/VelocityJumpEffect.h"
#include "Game/Components/RaycastBottomCollision.h"
#include "Game/Components/RaycastLeftCollision.h"
#include "Game/Components/RaycastRightCollision.h"
#include "Game/Components/Liquid.h"
#include "Game/Components/ForceStreamInfluence.h"
#include "Game/Components/Contact.h"

namespace Game {
namespace {

// Turns a component type into a plain function pointer, since a table row can't hold a type. Every
// instance has the same signature, void(ecs::Systems&), and so fits ScheduleEntry::AddRemoval: the
// row for Contact stores &AddRemoval<Contact>, and calling that pointer with a list runs
// systems.OneFrame<Contact>(). Naming the wrong type in a row would still compile, because the
// row's name and its template argument are not checked against each other; keep the two equal when
// adding a row.
template <class K>
void AddRemoval(ecs::Systems& systems) {
    // This only adds the step to the list passed in; the clearing happens when that list runs. A
    // row therefore has to be applied at its place in the table: added earlier, it would clear the
    // component before the systems after it could read it.
    systems.OneFrame<K>();
}

// Rows with this slot leave the third member out, so their AddRemoval is null: {"SpikeSystem",
// Fixed} has a name and a slot and nothing to call. Code walking the table must look at Slot
// before it uses the pointer.
constexpr ScheduleSlot Fixed = ScheduleSlot::FixedUpdate;
// These rows follow the removals and belong to the other list. A one-frame component added by a
// Fixed system is gone once the physics-step list has finished, so an Update system does not see
// it; one added by an Update system stays until that list next reaches its removal.
constexpr ScheduleSlot Update = ScheduleSlot::Update;

// Names are the link to the registry. Register("SpikeSystem", f) finds a Fixed row and is
// accepted; Register("Contact", f) finds a OneFrame row and is refused; Register("Spikesystem", f)
// finds no row and is refused too. Keep names unique, since the lookup stops at the first match
// and the registry holds one constructor per name. Place a new system after those whose results it
// reads and before those that read its own, and keep physics-step systems above the removals.
// Moving a row changes behaviour even though everything still compiles.
const ScheduleEntry Schedule[] = {
    {"PhysicsRotateToSystem", Fixed},
    {"RotatorSystem", Fixed},
    {"RelativeRotationSystem", Fixed},
    {"CollisionsPhysicsSystem", Fixed},
    {"PlayerRaycastCollisionSystem", Fixed},
    {"PlayerMoveInputSwitchSystem", Fixed},
    {"ForceStreamSystem", Fixed},
    {"CoinPickupsPhysicsSystem", Fixed},
    {"HeartPickupsPhysicsSystem", Fixed},
    {"ApplePickupsPhysicsSystem", Fixed},
    {"CheckpointsPhysicsSystem", Fixed},
    {"FinishPhysicsSystem", Fixed},
    {"TutorialFinishPhysicsSystem", Fixed},
    {"TrampolinePhysicsSystem", Fixed},
    {"SpringPhysicsSystem", Fixed},
    {"BulletMovementSystem", Fixed},
    {"PlayerLandedStopEffectPhysicsSystem", Fixed},
    {"VelocityJumpZonePhysicsSystem", Fixed},
    {"LiquidZoneSystem", Fixed},
    {"FrictionEffectPhysicsSystem", Fixed},
    {"PlayerAngularVelocityEffectPhysicsSystem", Fixed},
    {"FreezeRotationEffectPhysicsSystem", Fixed},
    {"PlayerJustLandedStopEffectPhysicsSystem", Fixed},
    {"PlayerLandedDecelerationEffectPhysicsSystem", Fixed},
    {"VelocityJumpEffectSystem", Fixed},
    {"ImpulseJumpPhysicsSystem", Fixed},
    {"VelocityJumpPhysicsSystem", Fixed},
    {"JumpHelpPhysicsSystem", Fixed},
    {"PlayerStandJumpEffectPhysicsSystem", Fixed},
    {"PlayerInputStartEffectPhysicsSystem", Fixed},
    {"PlayerInputSwitchEffectPhysicsSystem", Fixed},
    {"PlayerInputCancelEffectPhysicsSystem", Fixed},
    {"PlayerLandedMovePhysicsSystem", Fixed},
    {"PlayerUnlandedMovePhysicsSystem", Fixed},
    {"PlayerStuckHelpEffectSystem", Fixed},
    {"PlayerRotationPhysicsSystem", Fixed},
    {"PlayerUnlandedSlowdownEffectSystem", Fixed},
    {"PlayerPushSystem", Fixed},
    {"FollowPlayerSystem", Fixed},
    {"TrapSettleSystem", Fixed},
    {"TrapMovementSystem", Fixed},
    {"PushEffectSystem", Fixed},
    {"DamageZonePhysicsSystem", Fixed},
    {"BossDeathZoneSystem", Fixed},
    {"DeathZonePhysicsSystem", Fixed},
    {"Physics2DResetSystem", Fixed},
    {"PlayerLiquidMovementSystem", Fixed},
    {"PlayerLiquidJumpSystem", Fixed},
    {"JumpAttackSystem", Fixed},
    {"BounceEffectSystem", Fixed},
    {"PathMovementSystem", Fixed},
    {"PathMovementMultiplySystem", Fixed},
    {"BossMovementSystem", Fixed},
    {"CirclePathMovementObjectsSystem", Fixed},
    {"EnemyShockSystem", Fixed},
    {"EnemyVisionAreaSystem", Fixed},
    {"EnemyMovementBorderSystem", Fixed},
    {"EnemyReactionMeleeSystem", Fixed},
    {"EnemyReactionGunSystem", Fixed},
    {"EnemyJumpSystem", Fixed},
    {"EnemyMovementSystem", Fixed},
    {"BulletCollisionPhysicsSystem", Fixed},
    {"CrushSystem", Fixed},
    {"DetectContactSystem", Fixed},
    {"DropPlatformSystem", Fixed},
    {"SpikeSystem", Fixed},
    {"ExplosionSystem", Fixed},
    {"VaseSystem", Fixed},
    {"DynamicCoinGeneratorSystem", Fixed},
    {"DestructibleObjectDamageSystem", Fixed},
    {"UninterruptibleCleanupSystem", Fixed},
    {"PlayerAnimationsSystem", Fixed},
    {"EnemyAnimationSystem", Fixed},
    {"BossAnimationSystem", Fixed},
    {"DamageSystem", Fixed},
    {"ContactDamageSystem", Fixed},
    {"VelocityLimitSystem", Fixed},
    {"DetectConveyorSystem", Fixed},
    {"ConveyorSystem", Fixed},
    {"LaserSystem", Fixed},
    {"AffectedByLaserSystem", Fixed},
    {"TriggerSystem", Fixed},
    {"DestructibleObjectSystem", Fixed},
    {"ShadowSystem", Fixed},
    {"SoundSystem", Fixed},
    {"Rigidbody2DPrevVelocitySystem", Fixed},
    {"DestroySystem", Fixed},
    {"PlayerDestroySystem", Fixed},
    // Cleared after the last physics-step system, so a one-frame component lives until the end of
    // the next run of that list. The stay events and the bottom, wide-bottom and bottom-bounce tags are
    // not one-frame.
    {"AffectedByLaserMode", ScheduleSlot::OneFrame, &AddRemoval<AffectedByLaserMode>},
    {"TriggerEnter2DEvent", ScheduleSlot::OneFrame, &AddRemoval<TriggerEnter2DEvent>},
    {"TriggerExit2DEvent", ScheduleSlot::OneFrame, &AddRemoval<TriggerExit2DEvent>},
    {"LaserEnterEvent", ScheduleSlot::OneFrame, &AddRemoval<LaserEnterEvent>},
    {"LaserStayEvent", ScheduleSlot::OneFrame, &AddRemoval<LaserStayEvent>},
    {"LaserExitEvent", ScheduleSlot::OneFrame, &AddRemoval<LaserExitEvent>},
    {"CollisionEnter2DEvent", ScheduleSlot::OneFrame, &AddRemoval<CollisionEnter2DEvent>},
    {"CollisionExit2DEvent", ScheduleSlot::OneFrame, &AddRemoval<CollisionExit2DEvent>},
    {"TopCollision", ScheduleSlot::OneFrame, &AddRemoval<TopCollision>},
    {"LeftCollision", ScheduleSlot::OneFrame, &AddRemoval<LeftCollision>},
    {"RightCollision", ScheduleSlot::OneFrame, &AddRemoval<RightCollision>},
    {"TopLeftCollision", ScheduleSlot::OneFrame, &AddRemoval<TopLeftCollision>},
    {"TopRightCollision", ScheduleSlot::OneFrame, &AddRemoval<TopRightCollision>},
    {"BottomSolvedCollision", ScheduleSlot::OneFrame, &AddRemoval<BottomSolvedCollision>},
    {"BottomWideSavedCollision", ScheduleSlot::OneFrame, &AddRemoval<BottomWideSavedCollision>},
    {"BottomLeftSideCollision", ScheduleSlot::OneFrame, &AddRemoval<BottomLeftSideCollision>},
    {"BottomRightSideCollision", ScheduleSlot::OneFrame, &AddRemoval<BottomRightSideCollision>},
    {"BottomSidesCollision", ScheduleSlot::OneFrame, &AddRemoval<BottomSidesCollision>},
    {"AnyOppositeSideCollision", ScheduleSlot::OneFrame, &AddRemoval<AnyOppositeSideCollision>},
    {"AnyOppositeCollision", ScheduleSlot::OneFrame, &AddRemoval<AnyOppositeCollision>},
    {"AnyCollision", ScheduleSlot::OneFrame, &AddRemoval<AnyCollision>},
    {"MostStableCollision", ScheduleSlot::OneFrame, &AddRemoval<MostStableCollision>},
    {"VelocityJumpEffect", ScheduleSlot::OneFrame, &AddRemoval<VelocityJumpEffect>},
    {"RaycastBottomCollision", ScheduleSlot::OneFrame, &AddRemoval<RaycastBottomCollision>},
    {"RaycastLeftCollision", ScheduleSlot::OneFrame, &AddRemoval<RaycastLeftCollision>},
    {"RaycastRightCollision", ScheduleSlot::OneFrame, &AddRemoval<RaycastRightCollision>},
    {"Liquid", ScheduleSlot::OneFrame, &AddRemoval<Liquid>},
    {"ForceStreamInfluence", ScheduleSlot::OneFrame, &AddRemoval<ForceStreamInfluence>},
    {"Contact", ScheduleSlot::OneFrame, &AddRemoval<Contact>},
    {"RotateToSystem", Update},
    {"FadeToSystem", Update},
    {"VisibilityBoundsUpdateSystem", Update},
    {"VisibilityCheckSystem", Update},
    {"ShooterSystem", Update},
    {"PhasePlatformSystem", Update},
    {"AttackDelaySystem", Update},
    {"AttackCooldownSystem", Update},
    {"ShootCooldownSystem", Update},
    {"EnemyShockCooldownSystem", Update},
    {"EnemyIdleCooldownSystem", Update},
    {"EnemyActivateVisionTimerSystem", Update},
    {"EnemyLostVisionTimerSystem", Update},
    {"EnemyPlayerLostCooldownSystem", Update},
    {"ContactExitCooldownSystem", Update},
    {"ExplosionCooldownSystem", Update},
    {"ExplosionReactivateCooldownSystem", Update},
    {"WaypointCooldownSystem", Update},
    {"ConveyorExitEffectCooldownSystem", Update},
    {"DisableUnlandedMovementCooldownSystem", Update},
    {"TrapCooldownSystem", Update},
    {"JumpCooldownSystem", Update},
    {"JumpHelpCooldownSystem", Update},
    {"PushCooldownSystem", Update},
    {"SlowMotionCooldownSystem", Update},
    {"PlayerSpawnSystem", Update},
    {"PlayerGraphicRotationSystem", Update},
    {"HealthSystem", Update},
    {"BulletAutoDestroyCooldownSystem", Update},
    {"EnemyDeathSystem", Update},
    {"PlayerStuckHelpEffectCooldownSystem", Update},
    {"TrapAnimationSystem", Update},
    {"TrampolineAnimationSystem", Update},
    {"CheckpointAnimationsSystem", Update},
    {"CoinAnimationsSystem", Update},
    {"FinishAnimationSystem", Update},
    {"ChallengesSystem", Update},
    {"EyesSystem", Update},
};

} // namespace

// A view of the static array, not a copy: entries stay at the same address for the whole run, and
// the registry's lookup relies on that when it returns a pointer to one. The span takes its length
// from the array, so a new row needs no count changed. The rows are constants set up before any
// dynamic initialisation, so the table can be read even while other static objects are being
// constructed.
std::span<const ScheduleEntry> SystemSchedule() { return Schedule; }

} // namespace Game
