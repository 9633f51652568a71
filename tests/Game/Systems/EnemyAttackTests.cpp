// The melee and gun attacks of enemies, the bullets and the shooters, against small worlds with
// real bodies, and the enemy and bullet prefabs as levels place them.
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "Arvix/Core/ArExtensions.h"
#include "Arvix/ECS/ArEntity.h"
#include "Arvix/ECS/ArEntityMappingService.h"
#include "Arvix/Generated/ArTags.h"
#include "Engine/Audio/EventReference.h"
#include "Engine/Core/Log.h"
#include "Engine/Loop/Time.h"
#include "Engine/Objects/ObjectSystem.h"
#include "Engine/Physics/Physics2D.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Scenes/Prefabs.h"
#include "EnemySupport.h"
#include "LevelPlaySupport.h"
#include "Game/Components/AttackCooldown.h"
#include "Game/Components/AttackDelay.h"
#include "Game/Components/Bullet.h"
#include "Game/Components/CanAttack.h"
#include "Game/Components/CanMakeDamage.h"
#include "Game/Components/CanActivate.h"
#include "Game/Components/CanExplosion.h"
#include "Game/Components/CanMove.h"
#include "Game/Components/CollisionEnter2DEvent.h"
#include "Game/Components/Contact.h"
#include "Game/Components/Destroy.h"
#include "Game/Components/ShootCooldown.h"
#include "Game/Components/Shooter.h"
#include "Game/Components/Collider2DRef.h"
#include "Game/Components/EnemyBorderContact.h"
#include "Game/Components/EnemyFlagsRef.h"
#include "Game/Components/DamageEvent.h"
#include "Game/Components/EndAttack.h"
#include "Game/Components/EnemyIdleCooldown.h"
#include "Game/Components/EnemyMovement.h"
#include "Game/Components/EnemyReactionMelee.h"
#include "Game/Components/Health.h"
#include "Game/Components/Push.h"
#include "Game/Components/PushEffect.h"
#include "Game/Components/SoundEventContainer.h"
#include "Game/Components/StartAttack.h"
#include "Game/Components/TagRef.h"
#include "Game/Components/TriggerStay2DEvent.h"
#include "Game/Components/WaypointCooldown.h"
#include "Game/Utils/Extensions/TagRefs.h"
#include "Game/Systems/FixedUpdate/BulletCollisionPhysicsSystem.h"
#include "Game/Systems/FixedUpdate/BulletMovementSystem.h"
#include "Game/Systems/FixedUpdate/DamageSystem.h"
#include "Game/Systems/FixedUpdate/DestroySystem.h"
#include "Game/Systems/FixedUpdate/EnemyAnimationSystem.h"
#include "Game/Systems/FixedUpdate/EnemyMovementSystem.h"
#include "Game/Systems/FixedUpdate/EnemyReactionGunSystem.h"
#include "Game/Systems/FixedUpdate/EnemyReactionMeleeSystem.h"
#include "Game/Systems/Update/AttackCooldownSystem.h"
#include "Game/Systems/Update/AttackDelaySystem.h"
#include "Game/Systems/Update/BulletAutoDestroyCooldownSystem.h"
#include "Game/Systems/Update/ShootCooldownSystem.h"
#include "Game/Systems/Update/ShooterSystem.h"
#include "Game/Systems/Update/EnemyIdleCooldownSystem.h"

namespace {

using enemy_test::EnemyTest;
using enemy_test::Made;
using Game::EnemyState;

// Sets the amount alone and leaves the other fields at their defaults, so a test says how many
// points it starts with and nothing more.
Game::Health HealthOf(int amount) {
    Game::Health health;
    health.Amount = amount;
    return health;
}

// The level-play fixture reads the content's prefabs for the tests that place them.
class ContentTest : public enemy_test::EnemyTestOf<level_play_test::LevelPlayTest> {
protected:
    // Returns null when the content has no prefab with that id, so callers assert on the result
    // before they use it. The copy is placed at depth 0 without rotation, and its ECS side is
    // reached through Entity() on the returned view.
    Arvix::ECS::ArEntity* Place(const char* id, engine::Vector2 at) {
        engine::GameObject* prefab = engine::Prefabs::Get(id);
        if (!prefab) return nullptr;
        return Arvix::Core::ArExtensions::ArInstantiate<Arvix::ECS::ArEntity>(prefab, engine::Vector3{at.x, at.y, 0.0f},
                                                                              engine::Quaternion::identity);
    }
};

// ---- Melee ----

class EnemyMelee : public EnemyTest {
protected:
    // A chasing melee enemy at the origin, facing left, with its strike zone and hit effect, and a
    // player with health 10 where the test puts it.
    void Make(engine::Vector2 playerAt, bool pushes = true) {
        // The player is made before the enemy is set up, because the enemy's vision area needs its
        // transform a few lines below.
        player = Player(playerAt);
        World().Replace<Game::Health>(player.entity, HealthOf(10));
        enemy = Enemy({0.0f, 0.0f});
        // The tests that use this fixture run no vision system, so the chase is written in by
        // hand: the state says the player is seen, and the transform says where it is.
        World().Get<Game::Enemy>(enemy.entity)->State = EnemyState::PlayerVisible;
        World().Get<Game::EnemyVisionArea>(enemy.entity)->PlayerTransform = player.object->transform();
        // The strike zone gets an entity of its own, because the trigger event that lists who
        // stands in it sits on the zone and not on the enemy.
        zoneObject = engine::GameObject::Create("Attack");
        zone = Convert(zoneObject);
        vfx = engine::GameObject::Create("Hit VFX");
        // The effect starts switched off, so finding it active after a step means that a strike
        // switched it on.
        vfx->SetActive(false);
        Game::EnemyReactionMelee melee;
        melee.RunUpSpeed = 5.0f;
        // With a distance of 1.2 and a height of 0.8, a player at (1, 0.3) is in reach, one at
        // (-1, 0.9) is too high and one at (-2, 0) is too far. The table of cases below leans on
        // these two numbers, so changing either means checking its rows again.
        melee.AttackDistance = 1.2f;
        melee.AttackHeight = 0.8f;
        melee.AttackDelay = 0.25f;
        melee.AttackCooldown = 1.0f;
        melee.DelayToMove = 0.5f;
        melee.AttackObject = zoneObject;
        melee.HitVFX = vfx;
        World().Replace<Game::EnemyReactionMelee>(enemy.entity, melee);
        World().Replace<Game::CanMakeDamage>(enemy.entity, Game::CanMakeDamage{2, false, false, false});
        World().Replace<Game::TagRef>(enemy.entity, Game::TagRef{Arvix::Generated::ArTags::Enemy_x_Melee});
        // The push is a component of its own. Leaving it out gives an enemy that damages without
        // pushing, which one of the tests below relies on.
        if (pushes) World().Replace<Game::PushEffect>(enemy.entity, Game::PushEffect{7.0f, 0.3f});
        Game::EnemyMovement movement;
        // The mask lets in every layer, so the layer that Ground puts a box on can't decide the
        // outcome of a row.
        movement.LayerMask.value = engine::Physics2D::AllLayers;
        World().Replace<Game::EnemyMovement>(enemy.entity, movement);
        // This component stands for the walk between waypoints. It is put here so that a test can
        // see it being taken away when an attack stops the enemy.
        World().Replace<Game::WaypointCooldown>(enemy.entity, Game::WaypointCooldown{1.0f});
    }
    // Writes the trigger event by hand, as the zone object here is given no collider that could
    // raise one. It needs the entities from Make, so it must be called after it. The player's real
    // position plays no part, which lets a row place the player far off and still have it in the
    // zone.
    void PlayerInZone() { World().GetOrAdd<Game::TriggerStay2DEvent>(zone)->Other.Add(player.entity); }
    // A box whose face nearest the enemy is 0.9 ahead of its centre, tagged as given.
    ecs::Entity BoxAhead(const Arvix::Tags::ArTag* tag, bool bullet = false) {
        // The box is 0.2 wide and centred at -1, so its near face lies at -1 + 0.1 = -0.9. A null
        // tag leaves it without a TagRef, and the bullet flag adds a Bullet beside whatever tag it
        // has.
        engine::GameObject* box = Ground({-1.0f, 0.0f}, {0.2f, 1.0f}, 0.0f, "Box");
        const ecs::Entity entity = Convert(box);
        if (tag) World().Replace<Game::TagRef>(entity, Game::TagRef{*tag});
        if (bullet) World().Replace<Game::Bullet>(entity, Game::Bullet{});
        return entity;
    }
    // The tests on this fixture register no damage system, so a damage event raised in the step is
    // still on the player when this looks for it.
    bool Struck() { return World().Has<Game::DamageEvent>(player.entity); }

    Made enemy;
    Made player;
    engine::GameObject* zoneObject = nullptr;
    ecs::Entity zone{};
    engine::GameObject* vfx = nullptr;
};

// The attack components a row starts an enemy with.
enum Marker : unsigned { None = 0, Cooldown = 1, Started = 2, Idle = 4, Delayed = 8, Window = 16 };
// The markers are separate bits, so a row can join them: Started | Window is 2 + 16 = 18 and adds
// StartAttack and CanAttack. The enemy entity must exist already, so this runs after Make.
void Mark(ecs::World& world, ecs::Entity enemy, unsigned markers) {
    if (markers & Cooldown) world.Replace<Game::AttackCooldown>(enemy, Game::AttackCooldown{1.0f});
    if (markers & Started) world.Replace<Game::StartAttack>(enemy, {});
    if (markers & Idle) world.Replace<Game::EnemyIdleCooldown>(enemy, Game::EnemyIdleCooldown{{}, 1.0f});
    if (markers & Delayed) world.Replace<Game::AttackDelay>(enemy, Game::AttackDelay{0.2f});
    if (markers & Window) world.Replace<Game::CanAttack>(enemy, {});
}
// TaggedBullet carries the vase tag together with a Bullet component, so it would count as
// breakable if the tag alone decided. Untagged is the same solid box with no tag, which shows that
// being in the way isn't enough.
enum class Ahead { Nothing, Vase, SmallBox, ExplosionBox, TaggedBullet, Untagged };

// One row: the player in reach at (-1, 0) outside the strike zone, nothing ahead, no attack
// component, and neither a wind-up nor a strike expected, unless the row says otherwise.
struct MeleeCase {
    explicit MeleeCase(const char* name_) : name(name_) {}
    // Each setter returns the row itself, so a case in the table reads as one chain that names
    // just what differs from the defaults below.
    MeleeCase& PlayerAt(float x, float y) {
        playerAt = {x, y};
        return *this;
    }
    MeleeCase& With(Ahead what) {
        ahead = what;
        return *this;
    }
    MeleeCase& Marked(unsigned which) {
        markers = which;
        return *this;
    }
    MeleeCase& PlayerInZone() {
        inZone = true;
        return *this;
    }
    MeleeCase& WindsUp() {
        windUp = true;
        return *this;
    }
    MeleeCase& Strikes() {
        strike = true;
        return *this;
    }

    const char* name;
    engine::Vector2 playerAt{-1.0f, 0.0f};
    Ahead ahead = Ahead::Nothing;
    unsigned markers = None;
    bool inZone = false;
    bool windUp = false;
    bool strike = false;
};
// Names the case in failure output and in the listing, so ctest names stay stable.
void PrintTo(const MeleeCase& c, std::ostream* os) { *os << c.name; }

class EnemyMeleeStep : public EnemyMelee, public testing::WithParamInterface<MeleeCase> {};

// One physics step of a chasing enemy: the reach or a breakable ahead starts the wind-up when no
// attack component blocks it; an open hit window strikes a player in the zone while in reach.
TEST_P(EnemyMeleeStep, WindsUpOrStrikesAsTheReachAndTheAttackComponentsSay) {
    const MeleeCase& c = GetParam();
    // No other game system is registered, so whatever changes in the step below comes from the
    // melee system working on the components set up here.
    AddFixed<Game::EnemyReactionMeleeSystem>();
    Make(c.playerAt);
    switch (c.ahead) {
        case Ahead::Nothing:
            break;
        case Ahead::Vase:
            BoxAhead(&Arvix::Generated::ArTags::Objects_x_Vase);
            break;
        case Ahead::SmallBox:
            BoxAhead(&Arvix::Generated::ArTags::Objects_x_SmallBox);
            break;
        case Ahead::ExplosionBox:
            BoxAhead(&Arvix::Generated::ArTags::Objects_x_ExplosionBox);
            break;
        case Ahead::TaggedBullet:
            BoxAhead(&Arvix::Generated::ArTags::Objects_x_Vase, true);
            break;
        case Ahead::Untagged:
            BoxAhead(nullptr);
            break;
    }
    ecs::World& world = World();
    // The markers go on after Make, which creates the enemy, and before the step that has to react
    // to them.
    Mark(world, enemy.entity, c.markers);
    if (c.inZone) PlayerInZone();
    Start();
    RunFixedOnce();

    const auto& movement = *world.Get<Game::EnemyMovement>(enemy.entity);
    // The run-up speed and heading are checked in every row, including those where a cooldown or a
    // pause holds the attack: these block the wind-up, not the choice of where to run. The heading
    // is purely horizontal, so a player at (-1, 0.9) still gives (-1, 0).
    EXPECT_FLOAT_EQ(movement.CurrentSpeed, 5.0f);
    EXPECT_EQ(movement.Direction, engine::Vector2(c.playerAt.x < 0 ? -1.0f : 1.0f, 0.0f))
        << "the run-up heads for the player";
    // A row that starts with a wind-up has the component from the outset, so its presence after
    // the step would prove nothing.
    if (!(c.markers & Delayed)) {
        const auto* delay = world.Get<Game::AttackDelay>(enemy.entity);
        EXPECT_EQ(delay != nullptr, c.windUp);
        if (delay) {
            // The full 0.25 from Make is still there, because the system that counts the delay
            // down runs on frames and isn't registered in this test.
            EXPECT_FLOAT_EQ(delay->Delay, 0.25f);
        }
    }
    if (c.windUp) {
        EXPECT_FALSE(world.Has<Game::WaypointCooldown>(enemy.entity)) << "a wind-up stops the walk";
    }
    EXPECT_EQ(Struck(), c.strike);
    if (c.markers & Window) {
        // The other half matters as well: a window that found nobody to hit stays open, so a later
        // step can still land the strike.
        EXPECT_EQ(world.Has<Game::CanAttack>(enemy.entity), !c.strike) << "a strike closes the window";
    }
    // The effect belongs to the strike and not to the wind-up, so a row that just winds up must
    // leave it inactive.
    EXPECT_EQ(vfx->activeSelf(), c.strike);
}

// The rows build on one another. Started | Window strikes a player in the zone at (-1, 0), but not
// one at (-3, 0), which is beyond the distance of 1.2. Adding a vase ahead to that second row
// makes it strike again: the vase counts as something in reach, and the zone's event then decides
// who is hit. The last two rows show that a cooldown or a pause holds back an open window too.
const MeleeCase kMeleeCases[] = {
    MeleeCase("InReachWindsUp").WindsUp(),
    MeleeCase("InReachToTheRightWindsUp").PlayerAt(1.0f, 0.3f).WindsUp(),
    MeleeCase("TooHighAboveIsOutOfReach").PlayerAt(-1.0f, 0.9f),
    MeleeCase("TooFarIsOutOfReach").PlayerAt(-2.0f, 0.0f),
    MeleeCase("VaseAheadWindsUpForAFarPlayer").PlayerAt(-4.0f, 0.0f).With(Ahead::Vase).WindsUp(),
    MeleeCase("SmallBoxAheadWindsUp").PlayerAt(-4.0f, 0.0f).With(Ahead::SmallBox).WindsUp(),
    MeleeCase("ExplosionBoxAheadWindsUp").PlayerAt(-4.0f, 0.0f).With(Ahead::ExplosionBox).WindsUp(),
    MeleeCase("BulletAheadIsNoBreakable").PlayerAt(-4.0f, 0.0f).With(Ahead::TaggedBullet),
    MeleeCase("UntaggedObjectAheadIsNoBreakable").PlayerAt(-4.0f, 0.0f).With(Ahead::Untagged),
    MeleeCase("CooldownHoldsTheWindUp").Marked(Cooldown),
    MeleeCase("PauseHoldsTheWindUp").Marked(Idle),
    MeleeCase("RunningAttackHoldsTheWindUp").Marked(Started),
    MeleeCase("HitWindowStrikesThePlayerInTheZone").Marked(Started | Window).PlayerInZone().Strikes(),
    MeleeCase("HitWindowWithThePlayerOutsideTheZone").Marked(Started | Window),
    MeleeCase("HitWindowWithThePlayerOutOfReach").PlayerAt(-3.0f, 0.0f).Marked(Started | Window).PlayerInZone(),
    MeleeCase("HitWindowByAVaseStrikesOnlyTheZone")
        .PlayerAt(-3.0f, 0.0f)
        .With(Ahead::Vase)
        .Marked(Started | Window)
        .PlayerInZone()
        .Strikes(),
    MeleeCase("HitWindowDuringCooldownDoesNotStrike").Marked(Window | Cooldown).PlayerInZone(),
    MeleeCase("HitWindowDuringAPauseDoesNotStrike").Marked(Window | Idle).PlayerInZone(),
};
// The last argument turns each row's name into part of the test name. GoogleTest accepts only
// letters, digits and underscores there and wants every name in a suite to be different, so a new
// row needs a name that keeps to this.
INSTANTIATE_TEST_SUITE_P(Cases, EnemyMeleeStep, testing::ValuesIn(kMeleeCases),
                         [](const testing::TestParamInfo<MeleeCase>& info) { return std::string(info.param.name); });

TEST_F(EnemyMelee, AStrikeDamagesWithTheEnemysTagAndPushesAlongItsFacingTakingTheInput) {
    AddFixed<Game::EnemyReactionMeleeSystem>();
    Make({-1.0f, 0.0f});
    // These two components stand for an attack whose animation has reached its hit, so the very
    // first step can strike without waiting for a wind-up.
    World().Replace<Game::StartAttack>(enemy.entity, {});
    World().Replace<Game::CanAttack>(enemy.entity, {});
    PlayerInZone();
    Start();
    RunFixedOnce();
    const auto* damage = World().Get<Game::DamageEvent>(player.entity);
    ASSERT_NE(damage, nullptr);
    EXPECT_EQ(damage->Amount, 2);
    EXPECT_FALSE(damage->DestroyEntity);
    // The tag on the event is the one Make gave the enemy, so whoever handles the damage can tell
    // what dealt it.
    EXPECT_EQ(damage->DamageTag, Arvix::Generated::ArTags::Enemy_x_Melee);
    const auto* push = World().Get<Game::Push>(player.entity);
    ASSERT_NE(push, nullptr);
    // The enemy faces left towards the player at -1, so the push points to (-1, 0). The velocity 7
    // and the time 0.3 are copied from the enemy's PushEffect.
    EXPECT_EQ(push->Direction, engine::Vector2(-1.0f, 0.0f));
    EXPECT_FLOAT_EQ(push->Velocity, 7.0f);
    EXPECT_FLOAT_EQ(push->PushCooldown, 0.3f);
    EXPECT_FALSE(root->input.IsActive()) << "the pushed player loses control";
}

TEST_F(EnemyMelee, WithoutAPushEffectTheStrikeOnlyDamagesAndLeavesTheInput) {
    AddFixed<Game::EnemyReactionMeleeSystem>();
    Make({-1.0f, 0.0f}, false);
    // Only the window is set here, with no StartAttack beside it: an open window is enough for a
    // strike.
    World().Replace<Game::CanAttack>(enemy.entity, {});
    PlayerInZone();
    Start();
    RunFixedOnce();
    EXPECT_TRUE(Struck());
    EXPECT_FALSE(World().Has<Game::Push>(player.entity));
    // Taking the input away belongs to the push and not to the damage, so a strike that doesn't
    // push must leave the player in control.
    EXPECT_TRUE(root->input.IsActive());
}

TEST_F(EnemyMelee, TheEndOfTheAnimationCleansUpAndStartsTheCooldownAndThePause) {
    AddFixed<Game::EnemyReactionMeleeSystem>();
    Make({-1.0f, 0.0f});
    // The plus sign turns each lambda into a plain function pointer. Without it the four lambdas
    // would have four different types, and the braced list could not be deduced as one.
    for (auto add : {+[](ecs::World&w, ecs::Entity e) { w.Replace<Game::StartAttack>(e, {}); },
                     +[](ecs::World&w, ecs::Entity e) { w.Replace<Game::CanAttack>(e, {}); },
                     +[](ecs::World&w, ecs::Entity e) { w.Replace<Game::EndAttack>(e, {}); },
                     +[](ecs::World&w, ecs::Entity e) { w.Replace<Game::AttackDelay>(e, Game::AttackDelay{0.1f}); }})
        add(World(), enemy.entity);
    // The player is in the zone and the window is open, so this step would strike were it not for
    // EndAttack. That makes the missing damage below proof that the cleanup comes first.
    PlayerInZone();
    Start();
    RunFixedOnce();
    ecs::World& world = World();
    EXPECT_FALSE(Struck()) << "the cleanup step strikes nothing";
    // The checks are gathered before the loop runs. A failure reports a leftover without naming
    // it, so the order of this list is no help in the output.
    for (bool left : {world.Has<Game::StartAttack>(enemy.entity), world.Has<Game::CanAttack>(enemy.entity),
                      world.Has<Game::EndAttack>(enemy.entity), world.Has<Game::AttackDelay>(enemy.entity),
                      world.Has<Game::WaypointCooldown>(enemy.entity)})
        EXPECT_FALSE(left);
    ASSERT_TRUE(world.Has<Game::AttackCooldown>(enemy.entity));
    // The cooldown takes the 1.0 of AttackCooldown and the pause below takes the 0.5 of
    // DelayToMove. The two values differ, so a mix-up between them would show.
    EXPECT_FLOAT_EQ(world.Get<Game::AttackCooldown>(enemy.entity)->Cooldown, 1.0f);
    const auto* pause = world.Get<Game::EnemyIdleCooldown>(enemy.entity);
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(pause->State, Game::EnemyAnimationState::Idle);
    EXPECT_FLOAT_EQ(pause->Cooldown, 0.5f);
}

TEST_F(EnemyMelee, LeavingTheChaseDropsTheMarkersButLetsTheWindUpRunAndAHurtOrShockedEnemyIsLeftAlone) {
    AddFixed<Game::EnemyReactionMeleeSystem>();
    Make({-1.0f, 0.0f});
    // The player still stands in reach at (-1, 0), so the state is the one thing here that can end
    // the attack.
    World().Get<Game::Enemy>(enemy.entity)->State = EnemyState::PlayerLost;
    World().Replace<Game::StartAttack>(enemy.entity, {});
    World().Replace<Game::CanAttack>(enemy.entity, {});
    World().Replace<Game::AttackDelay>(enemy.entity, Game::AttackDelay{0.1f});
    Start();
    RunFixedOnce();
    EXPECT_FALSE(World().Has<Game::StartAttack>(enemy.entity));
    EXPECT_FALSE(World().Has<Game::CanAttack>(enemy.entity));
    // The delay isn't cleared with the other markers, so a wind-up already begun goes on after the
    // player is lost.
    EXPECT_TRUE(World().Has<Game::AttackDelay>(enemy.entity));

    World().Get<Game::Enemy>(enemy.entity)->State = EnemyState::PlayerVisible;
    // With the old delay removed and the chase resumed, a new AttackDelay could come only from a
    // fresh wind-up, and that is what the damage event has to prevent.
    World().Del<Game::AttackDelay>(enemy.entity);
    World().Replace<Game::DamageEvent>(enemy.entity, Game::DamageEvent{});
    RunFixedOnce();
    EXPECT_FALSE(World().Has<Game::AttackDelay>(enemy.entity)) << "a hurt enemy does not attack";
    // The damage event is removed before the shock is added, so each of the two is shown to hold
    // the attack by itself.
    World().Del<Game::DamageEvent>(enemy.entity);
    World().Replace<Game::EnemyShockCooldown>(enemy.entity, Game::EnemyShockCooldown{1.0f, {}});
    RunFixedOnce();
    EXPECT_FALSE(World().Has<Game::AttackDelay>(enemy.entity)) << "a shocked enemy does not attack";
}

TEST_F(EnemyMelee, APlayerInsideTheEnemyStopsItsWalkEveryStep) {
    AddFixed<Game::EnemyReactionMeleeSystem>();
    // At 0.4 from the centre the player is inside the enemy's radius of 0.5, closer than bodies
    // that merely touch.
    Make({-0.4f, 0.0f});
    // A wind-up also removes the waypoint component. The long cooldown rules that out for all
    // three steps, so the removal seen below must come from the overlap.
    World().Replace<Game::AttackCooldown>(enemy.entity, Game::AttackCooldown{5.0f});
    Start();
    for (int i = 0; i < 3; ++i) {
        // The component is put back before every step. Otherwise the first removal would satisfy
        // the later checks as well, and the test would not show that it happens each time.
        World().Replace<Game::WaypointCooldown>(enemy.entity, Game::WaypointCooldown{1.0f});
        RunFixedOnce();
        EXPECT_FALSE(World().Has<Game::WaypointCooldown>(enemy.entity));
    }
}

// The frame timers: the wind-up ends in the attack (and the melee sound), the cooldown ends.
TEST_F(EnemyMelee, TheWindUpAndTheCooldownCountFrameTime) {
    AddFrame<Game::AttackDelaySystem>();
    AddFrame<Game::AttackCooldownSystem>();
    Make({-1.0f, 0.0f});
    // The sound is set on the live component after Make, as the other tests on this fixture have
    // no need of one.
    World().Get<Game::EnemyReactionMelee>(enemy.entity)->AttackSoundEvent =
        *engine::EventReference::Parse("aaaaaaaa-0000-0000-0000-000000000132");
    // Both timers start together with different lengths, so the cooldown of 0.5 must outlast the
    // wind-up of 0.25 and not be ended by it.
    World().Replace<Game::AttackDelay>(enemy.entity, Game::AttackDelay{0.25f});
    World().Replace<Game::AttackCooldown>(enemy.entity, Game::AttackCooldown{0.5f});
    // A gunner's wind-up ends silently.
    const Made gunner = Enemy({5.0f, 0.0f});
    // This enemy has no EnemyReactionMelee, which is where the sound is stored, so its attack has
    // to start without adding a sound container.
    World().Replace<Game::AttackDelay>(gunner.entity, Game::AttackDelay{0.25f});
    Start();
    // At sixty frames a second, 14 frames are 0.233 seconds, short of 0.25, and two more make
    // 0.267, just past it. The checks keep off frame 15, where rounding could tip the timer either
    // way.
    RunFrames(14);
    EXPECT_TRUE(World().Has<Game::AttackDelay>(enemy.entity));
    EXPECT_FALSE(World().Has<Game::StartAttack>(enemy.entity));
    RunFrames(2);
    EXPECT_FALSE(World().Has<Game::AttackDelay>(enemy.entity));
    EXPECT_TRUE(World().Has<Game::StartAttack>(enemy.entity));
    const auto* sounds = World().Get<Game::SoundEventContainer>(enemy.entity);
    ASSERT_NE(sounds, nullptr);
    // Exactly one entry is expected: the sound goes with the moment the wind-up ends and must not
    // be added again in the frame after it.
    ASSERT_EQ(sounds->SoundEvents.size(), 1u);
    EXPECT_EQ(sounds->SoundEvents[0].EventReference,
              *engine::EventReference::Parse("aaaaaaaa-0000-0000-0000-000000000132"));
    EXPECT_TRUE(World().Has<Game::StartAttack>(gunner.entity));
    EXPECT_FALSE(World().Has<Game::SoundEventContainer>(gunner.entity));
    // The frames add up across the test: 14 + 2 + 13 = 29, or 0.483 seconds, leaves the cooldown
    // of 0.5 running, and 31 frames, or 0.517 seconds, end it.
    RunFrames(13);
    EXPECT_TRUE(World().Has<Game::AttackCooldown>(enemy.entity));
    RunFrames(2);
    EXPECT_FALSE(World().Has<Game::AttackCooldown>(enemy.entity));
}

// Counts the attacks begun and the strikes, between the attack systems and the damage system.
struct AttackProbe final : ecs::IRunSystem {
    ecs::World* world = nullptr;
    // The test fills these in once the probe is registered. They must be set before the first
    // step, since Run looks them up without checking.
    ecs::Entity enemy, player;
    bool attacking = false;
    int attacks = 0, strikes = 0;
    void Inject(ecs::Injector& injector) override { injector.Slot(world); }
    // An attack is counted when StartAttack appears and not while it lasts: if it is present on
    // steps 5, 6 and 7, attacks goes up once, on step 5. A strike is counted on each step that
    // shows a damage event, so the count is right only if the probe runs after the event is raised
    // and before the damage system has used it up.
    void Run() override {
        const bool now = world->Has<Game::StartAttack>(enemy);
        if (now && !attacking) ++attacks;
        attacking = now;
        if (world->Has<Game::DamageEvent>(player)) ++strikes;
    }
};

// The content's melee enemy, its skeleton's events and real triggers: a player standing in reach is
// hit once per attack, every attack.
class MeleeContent : public ContentTest {};

TEST_F(MeleeContent, AMeleeEnemyHitsAPlayerInReachOncePerAttack) {
    // The order of these lines matters: the melee system raises the damage event, the probe counts
    // it and the damage system then applies it. With the probe after the damage system, the
    // strikes could be gone before they were counted.
    AddFixed<Game::EnemyReactionMeleeSystem>();
    AddFixed<Game::EnemyMovementSystem>();
    AddFixed<Game::EnemyAnimationSystem>();
    AttackProbe& probe = AddFixed<AttackProbe>();
    AddFixed<Game::DamageSystem>();
    AddFrame<Game::AttackDelaySystem>();
    AddFrame<Game::AttackCooldownSystem>();
    AddFrame<Game::EnemyIdleCooldownSystem>();
    Arvix::ECS::ArEntity* view = Place("ebdbcbb4-aef2-45f5-bf86-e2c0913b377c", {0.0f, 0.0f});
    ASSERT_NE(view, nullptr);
    const ecs::Entity enemy = view->Entity();
    // This test lays no ground, so without this the enemy would fall out of reach of the player
    // before it could attack.
    view->gameObject()->GetComponent<engine::Rigidbody2D>()->SetGravityScale(0.0f);
    // To the right of the enemy's body (centre 0.5 up), within reach, not touching it.
    const Made player = Player({1.05f, 0.5f});
    World().Replace<Game::Health>(player.entity, HealthOf(10));
    World().Get<Game::Enemy>(enemy)->State = EnemyState::PlayerVisible;
    // As in the other fixtures, no vision system runs here, so the state and the transform are set
    // by hand and stay as they are for the whole test.
    World().Get<Game::EnemyVisionArea>(enemy)->PlayerTransform = player.object->transform();
    probe.enemy = enemy;
    probe.player = player.entity;
    Start();

    // Three hundred frames are five seconds at sixty a second, which leaves room for several
    // rounds of wind-up, hit, cooldown and pause.
    RunFrames(300);
    // The run may stop in the middle of an attack that has been counted but hasn't hit yet, which
    // would leave attacks one ahead of strikes. These extra frames let it finish, and the limit of
    // 120 turns an attack that doesn't end into a failed assertion and not an endless loop.
    for (int i = 0; i < 120 && probe.attacking; ++i) RunFrames(1);
    ASSERT_FALSE(probe.attacking);
    EXPECT_GE(probe.attacks, 2) << "the cooldown ends and the enemy attacks again";
    EXPECT_EQ(probe.strikes, probe.attacks) << "one hit per attack";
    // The enemy placed from the content takes one point per strike, so three strikes would leave 7
    // of the 10.
    EXPECT_EQ(World().Get<Game::Health>(player.entity)->Amount, 10 - probe.strikes);
    EXPECT_EQ(World().Get<Game::FacingDirection>(enemy)->Direction, Game::Direction::Right);
}

// ---- Gun ----

constexpr const char* BulletId = "9015021e-4473-4540-bafe-7f3599a2b535";
// The template for the tests that turn the parabola on. The one above is the default of Make and
// serves the straight shots.
constexpr const char* ArcBulletId = "a51d7e09-4c3b-4f2a-9e68-1b0d2c7f5a84";

// Built on the content fixture because a shot copies a real bullet prefab, and the bullet's speed
// and body come from it.
class EnemyGun : public ContentTest {
protected:
    // A chasing gunner at the origin (radius 0.5) heading left, in range from 7 + 1, backing away
    // inside 3 + 1, its muzzle at its body's position; the player (a bare transform) where asked.
    void Make(engine::Vector2 playerAt, const char* bulletId = BulletId) {
        // The target has no entity and no collider, so the gunner can react to its position alone,
        // and nothing a bullet does could touch it.
        target = engine::GameObject::Create("Target");
        target->transform()->SetPosition({playerAt.x, playerAt.y, 0.0f});
        enemy = Enemy({0.0f, 0.0f});
        World().Get<Game::Enemy>(enemy.entity)->State = EnemyState::PlayerVisible;
        World().Get<Game::EnemyVisionArea>(enemy.entity)->PlayerTransform = target->transform();
        muzzle = engine::GameObject::Create("Muzzle");
        // The false keeps the muzzle's local position, which is zero, so it lies exactly on the
        // enemy until a test moves it.
        muzzle->transform()->SetParent(enemy.object->transform(), false);
        Game::EnemyReactionGun gun;
        gun.RunUpSpeed = 4.0f;
        gun.RunOutSpeed = 3.0f;
        gun.RunOutDistance = 3.0f;
        gun.AttackDistance = 7.0f;
        // The delay of 0.3 and the cooldown of 1.5 are added together when a wind-up begins, which
        // is why the table test looks for 1.8.
        gun.AttackDelay = 0.3f;
        gun.AttackCooldown = 1.5f;
        gun.DelayToMove = 0.5f;
        // A null id leaves the template unset, for the test of a gunner without one. Any other id
        // must be in the content, because the prefab is used straight away.
        if (bulletId) gun.BulletPrefab = engine::Prefabs::Get(bulletId)->GetComponent<Arvix::ECS::ArEntity>();
        gun.BulletSpawnTransform = muzzle->transform();
        gun.ShotSoundEvent = *engine::EventReference::Parse("aaaaaaaa-0000-0000-0000-000000000133");
        gun.MaxParabolaHeight = 3.0f;
        gun.MaxParabolaAngle = 89.0f;
        World().Replace<Game::EnemyReactionGun>(enemy.entity, gun);
        Game::EnemyMovement movement;
        movement.LayerMask.value = engine::Physics2D::AllLayers;
        // The heading matters when the player's position gives none. With the player straight
        // above, a straight shot still goes left because of this line.
        movement.Direction = {-1.0f, 0.0f};
        World().Replace<Game::EnemyMovement>(enemy.entity, movement);
        // Backing away needs this component. The row for a gunner that can't move takes it off
        // again.
        World().Replace<Game::CanMove>(enemy.entity, {});
        World().Replace<Game::WaypointCooldown>(enemy.entity, Game::WaypointCooldown{1.0f});
    }
    Game::EnemyReactionGun& Gun() { return *World().Get<Game::EnemyReactionGun>(enemy.entity); }
    Game::EnemyMovement& Movement() { return *World().Get<Game::EnemyMovement>(enemy.entity); }
    // Puts the gunner in the middle of an attack whose hit is due. For a gunner the running
    // AttackCooldown is the time in which it may go on shooting, whereas for the melee enemy the
    // same component holds the attack back.
    void OpenWindow() {
        World().Replace<Game::CanAttack>(enemy.entity, {});
        World().Replace<Game::AttackCooldown>(enemy.entity, Game::AttackCooldown{1.0f});
        World().Replace<Game::StartAttack>(enemy.entity, {});
    }
    // Copies the entities out of the filter, so the list a test holds doesn't depend on later
    // changes to the world.
    std::vector<ecs::Entity> Bullets() {
        std::vector<ecs::Entity> found;
        for (ecs::Entity e : World().Filter<ecs::Inc<Game::Bullet>>()) found.push_back(e);
        return found;
    }

    Made enemy;
    engine::GameObject* target = nullptr;
    engine::GameObject* muzzle = nullptr;
};

// Chases and Stands lead to the same checks: heading left at the run-up speed, with no wind-up and
// no StartAttack. They are kept apart so that a row says why nothing happens, the player being out
// of range or something holding the gunner back.
enum class GunDoes { Chases, WindsUp, ShootsAgain, BacksAway, Stands };

using Border = std::pair<Game::EnemyMovementBorderType, Game::Direction>;

// One row: where the player stands and what the gunner does; no flags, no border contact, no wall
// behind, free to move and no attack component, unless the row says otherwise.
struct GunCase {
    // The place and the outcome are arguments and not optional setters, so no row can leave them
    // out.
    GunCase(const char* name_, engine::Vector2 playerAt_, GunDoes does_)
        : name(name_), playerAt(playerAt_), does(does_) {}
    GunCase& Flags(Game::EnemyFlags which) {
        flags = which;
        return *this;
    }
    GunCase& Touching(Game::EnemyMovementBorderType type, Game::Direction side) {
        border = Border{type, side};
        return *this;
    }
    GunCase& WallBehind() {
        wallBehind = true;
        return *this;
    }
    GunCase& CannotMove() {
        canMove = false;
        return *this;
    }
    GunCase& Marked(unsigned which) {
        markers = which;
        return *this;
    }

    const char* name;
    engine::Vector2 playerAt;
    GunDoes does;
    Game::EnemyFlags flags{};
    // Empty means that no contact component is added at all, which isn't the same as a contact of
    // some neutral type.
    std::optional<Border> border;
    bool wallBehind = false;
    bool canMove = true;
    unsigned markers = None;
};
void PrintTo(const GunCase& c, std::ostream* os) { *os << c.name; }

class EnemyGunStep : public EnemyGun, public testing::WithParamInterface<GunCase> {};

TEST_P(EnemyGunStep, RunsShootsOrBacksAwayAsTheRangeAndTheBlocksSay) {
    const GunCase& c = GetParam();
    AddFixed<Game::EnemyReactionGunSystem>();
    Make(c.playerAt);
    ecs::World& world = World();
    if (c.flags != Game::EnemyFlags{}) world.Replace<Game::EnemyFlagsRef>(enemy.entity, Game::EnemyFlagsRef{c.flags});
    if (c.border)
        world.Replace<Game::EnemyBorderContact>(enemy.entity, Game::EnemyBorderContact{c.border->first,
                                                                                       c.border->second, 0.0f, 0.0f});
    // The wall stands on the side away from the player. It is 0.2 wide and centred at 0.9, so its
    // near face is at 0.8, which leaves 0.3 between it and the enemy's edge at 0.5.
    if (c.wallBehind) Ground({0.9f, 0.0f}, {0.2f, 2.0f});
    if (!c.canMove) world.Del<Game::CanMove>(enemy.entity);
    Mark(world, enemy.entity, c.markers);
    Start();
    RunFixedOnce();

    const bool away = c.does == GunDoes::BacksAway;
    EXPECT_EQ(Movement().Direction, engine::Vector2(away ? 1.0f : -1.0f, 0.0f));
    // The speeds tell the two moves apart: 3 is the run-out speed used when backing away, and 4 is
    // the run-up speed, which stays set even in rows where the gunner shoots or waits.
    EXPECT_FLOAT_EQ(Movement().CurrentSpeed, away ? 3.0f : 4.0f);
    const auto* delay = world.Get<Game::AttackDelay>(enemy.entity);
    EXPECT_EQ(delay != nullptr, c.does == GunDoes::WindsUp);
    if (c.does == GunDoes::WindsUp) {
        EXPECT_FLOAT_EQ(delay->Delay, 0.3f);
        ASSERT_TRUE(world.Has<Game::AttackCooldown>(enemy.entity));
        // The cooldown starts with the wind-up and not after the shot: 0.3 of delay and 1.5 of
        // cooldown give 1.8. Were it the 1.5 alone, the time left for shooting would shrink by the
        // length of the wind-up.
        EXPECT_FLOAT_EQ(world.Get<Game::AttackCooldown>(enemy.entity)->Cooldown, 1.8f) << "the window spans both";
        EXPECT_FALSE(world.Has<Game::WaypointCooldown>(enemy.entity));
    }
    // Inside the window a further attack starts at once, with StartAttack and no new AttackDelay.
    // A first attack gets the delay, and StartAttack has to wait until that has run out.
    EXPECT_EQ(world.Has<Game::StartAttack>(enemy.entity), c.does == GunDoes::ShootsAgain);
    if (away && (c.markers & Window)) {
        EXPECT_FALSE(world.Has<Game::CanAttack>(enemy.entity)) << "backing away cancels the hit";
    }
    // No row may produce a bullet, not even one where an attack starts: StartAttack begins the
    // attack, and the shot waits for CanAttack. In the row that does have CanAttack, the gunner
    // backs away and loses it.
    EXPECT_TRUE(Bullets().empty());
}

constexpr auto Hard = Game::EnemyMovementBorderType::Hard;
constexpr auto Soft = Game::EnemyMovementBorderType::Soft;
// The player stands at 9, 6 or 2, against limits of 7 + 1 = 8 for shooting and 3 + 1 = 4 for
// backing away. At 9 the gunner chases, at 6 it winds up and at 2 it retreats. Something that
// stops the move turns it into a shot: a hard border ahead at 9, or a wall or a hard border behind
// at 2. Losing CanMove is different, as the gunner then neither moves nor shoots.
const GunCase kGunCases[] = {
    GunCase("OutOfRangeChases", {-9.0f, 0.0f}, GunDoes::Chases),
    GunCase("InRangeWindsUp", {-6.0f, 0.0f}, GunDoes::WindsUp),
    GunCase("TooCloseBacksAway", {-2.0f, 0.0f}, GunDoes::BacksAway),
    GunCase("TooCloseAndStaticShoots", {-2.0f, 0.0f}, GunDoes::WindsUp).Flags(Game::EnemyFlags::Static),
    GunCase("TooCloseWithAWallBehindShoots", {-2.0f, 0.0f}, GunDoes::WindsUp).WallBehind(),
    GunCase("TooCloseAndUnableToMoveStands", {-2.0f, 0.0f}, GunDoes::Stands).CannotMove(),
    GunCase("HardBorderAheadShootsFromAfar", {-9.0f, 0.0f}, GunDoes::WindsUp).Touching(Hard, Game::Direction::Left),
    GunCase("HardBorderBehindShootsTooClose", {-2.0f, 0.0f}, GunDoes::WindsUp).Touching(Hard, Game::Direction::Right),
    GunCase("CrazyIgnoresAHardBorderBehind", {-2.0f, 0.0f}, GunDoes::BacksAway)
        .Flags(Game::EnemyFlags::Crazy)
        .Touching(Hard, Game::Direction::Right),
    GunCase("SoftBorderBehindBlocksNothing", {-2.0f, 0.0f}, GunDoes::BacksAway).Touching(Soft, Game::Direction::Right),
    GunCase("InTheWindowAnotherAttackStarts", {-6.0f, 0.0f}, GunDoes::ShootsAgain).Marked(Cooldown),
    GunCase("InTheWindowAPauseWaits", {-6.0f, 0.0f}, GunDoes::Stands).Marked(Cooldown | Idle),
    GunCase("BackingAwayCancelsAPendingHit", {-2.0f, 0.0f}, GunDoes::BacksAway).Marked(Window),
};
INSTANTIATE_TEST_SUITE_P(Cases, EnemyGunStep, testing::ValuesIn(kGunCases),
                         [](const testing::TestParamInfo<GunCase>& info) { return std::string(info.param.name); });

TEST_F(EnemyGun, AHitInTheWindowFiresAStraightBulletThatNeverHitsItsGunner) {
    AddFixed<Game::EnemyReactionGunSystem>();
    Make({-6.0f, 0.0f});
    // The muzzle is moved off the body's centre, so the position check below can tell a bullet
    // that starts at the muzzle from one that starts at the enemy.
    muzzle->transform()->SetLocalPosition({-0.7f, 0.1f, 0.0f});
    OpenWindow();
    Start();
    RunFixedOnce();
    const auto bullets = Bullets();
    ASSERT_EQ(bullets.size(), 1u);
    const auto& bullet = *World().Get<Game::Bullet>(bullets[0]);
    // The shot is level although the muzzle sits 0.1 higher than the player, so a straight bullet
    // follows the gunner's heading and isn't aimed at the player's exact position.
    EXPECT_EQ(bullet.Direction, engine::Vector2(-1.0f, 0.0f));
    EXPECT_FLOAT_EQ(bullet.Speed, 8.0f) << "the template's speed";
    EXPECT_FALSE(bullet.UseGravity);
    const auto* body = World().Get<Game::Rigidbody2DRef>(bullets[0])->Rigidbody2D.get();
    EXPECT_EQ(body->position(), engine::Vector2(-0.7f, 0.1f));
    // The bullet starts at rest. A straight one is moved by BulletMovementSystem, which isn't
    // registered here.
    EXPECT_EQ(body->velocity(), engine::Vector2());
    // The bullet appears right at the gunner's edge, so this pair of colliders is set to ignore
    // each other. Otherwise the gunner could be the first thing its own bullet touches.
    EXPECT_TRUE(engine::Physics2D::GetIgnoreCollision(enemy.circle(),
                                                      World().Get<Game::Collider2DRef>(bullets[0])->Collider2D.get()));
    ecs::World& world = World();
    EXPECT_FALSE(world.Has<Game::CanAttack>(enemy.entity));
    EXPECT_FALSE(world.Has<Game::StartAttack>(enemy.entity));
    EXPECT_TRUE(world.Has<Game::AttackCooldown>(enemy.entity)) << "the window goes on";
    const auto* pause = world.Get<Game::EnemyIdleCooldown>(enemy.entity);
    ASSERT_NE(pause, nullptr);
    // This is the DelayToMove of 0.5, the same pause that follows a melee attack.
    EXPECT_FLOAT_EQ(pause->Cooldown, 0.5f);
    ASSERT_NE(world.Get<Game::SoundEventContainer>(enemy.entity), nullptr);
    EXPECT_EQ(world.Get<Game::SoundEventContainer>(enemy.entity)->SoundEvents.size(), 1u);
}

TEST_F(EnemyGun, TheEndOfTheAnimationPausesButKeepsTheWindowAndALostPlayerLeavesTheMarkers) {
    AddFixed<Game::EnemyReactionGunSystem>();
    Make({-6.0f, 0.0f});
    OpenWindow();
    // The end of the animation and a due hit are present in the same step, and the end wins: the
    // hit is dropped and no bullet appears.
    World().Replace<Game::EndAttack>(enemy.entity, {});
    Start();
    RunFixedOnce();
    ecs::World& world = World();
    EXPECT_TRUE(Bullets().empty());
    EXPECT_FALSE(world.Has<Game::CanAttack>(enemy.entity));
    EXPECT_FALSE(world.Has<Game::EndAttack>(enemy.entity));
    EXPECT_TRUE(world.Has<Game::AttackCooldown>(enemy.entity));
    EXPECT_TRUE(world.Has<Game::EnemyIdleCooldown>(enemy.entity));

    world.Get<Game::Enemy>(enemy.entity)->State = EnemyState::PlayerLost;
    // The pause left by the first half is removed, and OpenWindow sets up a due hit again, so in
    // the second half the lost player is the one thing that keeps the gun from firing.
    world.Del<Game::EnemyIdleCooldown>(enemy.entity);
    OpenWindow();
    RunFixedOnce();
    EXPECT_TRUE(Bullets().empty());
    // This differs from the melee enemy, which drops StartAttack and CanAttack as soon as it loses
    // the player. The gunner's markers stay on while it isn't chasing.
    EXPECT_TRUE(world.Has<Game::CanAttack>(enemy.entity));
}

// The arc is aimed from the body's position to land on the player as if it stood as far below as
// it is away vertically; a flight that cannot be computed falls back to the straight shot.
TEST(EnemyGunArc, FallsBackToTheStraightShotWhereNoArcCanBeComputedAndLimitsTheAngle) {
    using Aim = Game::EnemyReactionGunSystem::Aim;
    // A speed of 8 differs from the arc speed of about 7.67 expected further down, so the two
    // results can't be mistaken for each other.
    const Aim straight{{-1.0f, 0.0f}, 8.0f};
    const float inf = std::numeric_limits<float>::infinity();
    // The heading picks the side when the target is straight above or below and its position gives
    // none. Heading right keeps the limit of 60 degrees, and heading left mirrors it to 180 - 60 =
    // 120.
    struct Case {
        const char* name;
        engine::Vector2 target;
        float height, maxAngle, gravity;
        engine::Vector2 heading;
        std::optional<float> angle; // none: the straight shot
    } const cases[] = {
        {"NoHeightPlayerStraightAbove", {0.0f, 3.0f}, 0.0f, 60.0f, 9.81f, {-1.0f, 0.0f}, std::nullopt},
        {"NoHeightPlayerLevel", {-5.0f, 0.0f}, 0.0f, 60.0f, 9.81f, {-1.0f, 0.0f}, std::nullopt},
        {"NegativeHeight", {-5.0f, 0.0f}, -1.0f, 60.0f, 9.81f, {-1.0f, 0.0f}, std::nullopt},
        {"NoGravity", {-5.0f, 0.0f}, 3.0f, 60.0f, 0.0f, {-1.0f, 0.0f}, std::nullopt},
        {"InfiniteHeight", {-5.0f, 0.0f}, inf, 60.0f, 9.81f, {-1.0f, 0.0f}, std::nullopt},
        {"StraightAboveIsLimitedToTheMaxAngle", {0.0f, 3.0f}, 3.0f, 60.0f, 9.81f, {1.0f, 0.0f}, 60.0f},
        {"StraightBelowHeadingLeftIsMirrored", {0.0f, -3.0f}, 3.0f, 60.0f, 9.81f, {-1.0f, 0.0f}, 120.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Arc is a static function that takes all it needs as arguments, so this test builds no
        // world and can pass a gravity of zero or an infinite height.
        const Aim aim = Game::EnemyReactionGunSystem::Arc({0.0f, 0.0f}, c.target, c.height, c.maxAngle, c.gravity,
                                                          c.heading, straight);
        // This comes first because a calculation that divides by zero or takes the root of a
        // negative number would show up here as an infinite or undefined value, with a clearer
        // message than a failed comparison.
        ASSERT_TRUE(std::isfinite(aim.Direction.x) && std::isfinite(aim.Direction.y) && std::isfinite(aim.Speed));
        if (!c.angle) {
            EXPECT_EQ(aim.Direction, straight.Direction);
            EXPECT_FLOAT_EQ(aim.Speed, straight.Speed);
            continue;
        }
        // The factor is pi / 180. For 120 degrees the expected direction is about (-0.5, 0.866),
        // and for 60 degrees (0.5, 0.866).
        const float radians = *c.angle * 0.017453292f;
        EXPECT_NEAR(aim.Direction.x, std::cos(radians), 1e-5f);
        EXPECT_NEAR(aim.Direction.y, std::sin(radians), 1e-5f);
        // To rise by h against a gravity g, a speed of sqrt(2gh) is needed: sqrt(2 * 9.81 * 3) is
        // about 7.67. With the target straight above or below there is no sideways distance to add
        // to it.
        EXPECT_NEAR(aim.Speed, std::sqrt(2.0f * 9.81f * 3.0f), 1e-3f) << "the rise alone";
    }
}

TEST_F(EnemyGun, AnArcWithNoHeightAtAPlayerStraightAboveIsShotStraight) {
    AddFixed<Game::EnemyReactionGunSystem>();
    Make({0.0f, 3.0f}, ArcBulletId);
    Gun().UseParabolaShoot = true;
    // With no height there is no flight to compute, and the player straight above gives no
    // sideways distance either. This is the first row of the arc table, now run through the whole
    // system.
    Gun().MaxParabolaHeight = 0.0f;
    OpenWindow();
    Start();
    RunFixedOnce();
    const auto bullets = Bullets();
    ASSERT_EQ(bullets.size(), 1u);
    const auto& bullet = *World().Get<Game::Bullet>(bullets[0]);
    EXPECT_EQ(bullet.Direction, engine::Vector2(-1.0f, 0.0f));
    // The next test fires the same template and gets a bullet under gravity, so the flag is set
    // for each shot according to how it was aimed and isn't simply taken over from the template.
    EXPECT_FALSE(bullet.UseGravity);
    const engine::Vector2 v = World().Get<Game::Rigidbody2DRef>(bullets[0])->Rigidbody2D->velocity();
    EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));
}

TEST_F(EnemyGun, AnArcingBulletLandsNearItsTarget) {
    AddFixed<Game::EnemyReactionGunSystem>();
    // A player on a ledge one below, five to the left.
    Make({-5.0f, -1.0f}, ArcBulletId);
    Gun().UseParabolaShoot = true;
    OpenWindow();
    Start();
    RunFixedOnce();
    const auto bullets = Bullets();
    ASSERT_EQ(bullets.size(), 1u);
    const auto& bullet = *World().Get<Game::Bullet>(bullets[0]);
    EXPECT_TRUE(bullet.UseGravity);
    engine::Rigidbody2D* body = World().Get<Game::Rigidbody2DRef>(bullets[0])->Rigidbody2D.get();
    EXPECT_GT(body->velocity().y, 0.0f) << "launched upwards";
    float peak = 0.0f;
    // Ends when the bullet is falling and has come down to the player's height of -1. Under a
    // gravity of 9.81, rising 3 takes about 0.78 seconds and falling 4 about 0.90, some 101 frames
    // in all. The limit of 240 stops the loop for a bullet that doesn't come down.
    for (int frame = 0; frame < 240 && !(body->velocity().y < 0.0f && body->position().y <= -1.0f); ++frame) {
        RunFrames(1);
        peak = std::max(peak, body->position().y);
    }
    // The loop sees the height only after a whole frame. At the end of a fall of 4 the bullet
    // drops at nearly 9 units a second, about 0.18 in one physics step of 0.02, so a tighter
    // tolerance would fail on a correct flight.
    EXPECT_NEAR(body->position().y, -1.0f, 0.25f);
    EXPECT_NEAR(body->position().x, -5.0f, 0.35f);
    EXPECT_NEAR(peak, 3.0f, 0.25f) << "the apex is the height above the enemy";
}

TEST_F(EnemyGun, AMissingTemplateOrMuzzleOrABulletlessCopyIsReportedOnceAndEndsTheShotAsUsual) {
    // The third template is the content's melee enemy: it has an entity, so it can be copied, but
    // the copy has no Bullet.
    struct Case {
        const char* name;
        const char* bulletId;
        bool muzzle;
    } const cases[] = {
        {"NoTemplate", nullptr, true},
        {"NoMuzzle", BulletId, false},
        {"TemplateWithoutABullet", "ebdbcbb4-aef2-45f5-bf86-e2c0913b377c", true},
    };
    AddFixed<Game::EnemyReactionGunSystem>();
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case makes another enemy, and the fixture's field then points to the new one. The
        // earlier ones stay in the world but no longer have CanAttack, so they fire nothing and
        // log nothing.
        Make({-6.0f, 0.0f}, c.bulletId);
        if (!c.muzzle) Gun().BulletSpawnTransform = nullptr;
        for (int shot = 0; shot < 2; ++shot) {
            // The capture lives for one shot, so an error from the first can't be taken for one
            // from the second.
            engine::LogCapture log;
            OpenWindow();
            RunFixedOnce();
            EXPECT_EQ(log.Contains("EnemyReactionGunSystem", engine::LogLevel::Error), shot == 0);
            EXPECT_FALSE(World().Has<Game::CanAttack>(enemy.entity));
            EXPECT_TRUE(World().Has<Game::EnemyIdleCooldown>(enemy.entity)) << "the pause starts as after a shot";
            // The pause would hold back the next attack, so it is removed to let the second shot
            // fail for the same reason as the first.
            World().Del<Game::EnemyIdleCooldown>(enemy.entity);
        }
        EXPECT_TRUE(Bullets().empty());
    }
}

// ---- Bullets ----

class Bullets : public ContentTest {
protected:
    // A bullet flying right that deals 3 with the spike tag and pushes, its hit effect an inactive
    // child.
    Made Shot(engine::Vector2 at = {0.0f, 0.0f}, bool tagged = true) {
        // The bullet is put together by hand and not taken from the content, so its damage, push
        // and tag are known values that the checks can repeat.
        Made bullet = Body(at, 0.15f, "Bullet");
        vfx = engine::GameObject::Create("Hit");
        // The effect hangs on the bullet, as it does in a prefab, so the tests can see whether a
        // hit detaches it before the bullet goes.
        vfx->transform()->SetParent(bullet.object->transform(), false);
        vfx->SetActive(false);
        World().Replace<Game::Bullet>(bullet.entity, Game::Bullet{{1.0f, 0.0f}, 8.0f, false, 3.0f, vfx});
        World().Replace<Game::CanMakeDamage>(bullet.entity, Game::CanMakeDamage{3, false, false, false});
        World().Replace<Game::PushEffect>(bullet.entity, Game::PushEffect{6.0f, 0.2f});
        if (tagged)
            World().Replace<Game::TagRef>(bullet.entity, Game::TagRef{Arvix::Generated::ArTags::Objects_x_Spike});
        return bullet;
    }
    // Adds to the event in the order of the calls, and that order has a meaning: the collision
    // system looks at the first entry alone.
    void Touches(const Made& bullet, ecs::Entity other) {
        World().GetOrAdd<Game::CollisionEnter2DEvent>(bullet.entity)->Other.Add(other);
    }
    // The direction is written after the copy is made, since the bullet's component exists only
    // from then on. The caller gets null if the prefab is missing.
    Arvix::ECS::ArEntity* PlaceBullet(engine::Vector2 at, engine::Vector2 direction) {
        Arvix::ECS::ArEntity* view = Place(BulletId, at);
        if (view) World().Get<Game::Bullet>(view->Entity())->Direction = direction;
        return view;
    }
    engine::GameObject* vfx = nullptr;
};

TEST_F(Bullets, AStraightBulletMovesItsSpeedAlongItsDirectionAndOneUnderGravityTurnsAlongItsFlight) {
    AddFixed<Game::BulletMovementSystem>();
    // The direction (0.6, 0.8) has length 1, so at a speed of 5 each step of 0.02 moves the bullet
    // by (0.06, 0.08), and three steps bring it to (0.18, 0.24).
    const Made straight = Body({0.0f, 0.0f}, 0.15f, "Straight");
    World().Replace<Game::Bullet>(straight.entity, Game::Bullet{{0.6f, 0.8f}, 5.0f, false, 3.0f, {}});
    const Made falling = Body({5.0f, 0.0f}, 0.15f, "Falling");
    // Its velocity and its Direction disagree on purpose. The velocity (-3, 4) lies at about
    // 126.87 degrees and the Direction (1, 0) at 0, so the angle checked below can only come from
    // the velocity.
    falling.body()->SetVelocity({-3.0f, 4.0f});
    World().Replace<Game::Bullet>(falling.entity, Game::Bullet{{1.0f, 0.0f}, 5.0f, true, 3.0f, {}});
    Start();
    for (int step = 1; step <= 3; ++step) {
        RunFixedOnce();
        // Physics is stepped by hand after the systems, so each pass covers exactly one step. The
        // second bullet confirms this, as it has moved for 3 * 0.02 = 0.06 seconds in the end.
        engine::PhysicsWorld::Get().Step();
        EXPECT_EQ(straight.body()->position(), engine::Vector2(0.6f, 0.8f) * (5.0f * 0.02f * static_cast<float>(step)));
        EXPECT_NEAR(straight.body()->rotation(), 53.130102f, 1e-3f);
    }
    EXPECT_NEAR(falling.body()->rotation(), 126.869898f, 1e-3f);
    EXPECT_EQ(falling.body()->position(), engine::Vector2(5.0f, 0.0f) + engine::Vector2(-3.0f, 4.0f) * 0.06f)
        << "its own velocity carries it";
}

// DeadThing stands for something that was touched and then removed from the world before the event
// was handled. Nothing stands for an event that is there but empty.
enum class Hit { Player, Enemy, Explosive, Plain, Nothing, PlainThenPlayer, DeadThing };

// The damage and push flags describe what happens to the thing under test, the last two what
// happens to the effect and the bullet. A hit on a player is the one kind that shows no effect.
struct HitCase {
    const char* name;
    Hit hit;
    bool tagged;
    bool damaged;
    bool pushed;
    bool effect;
    bool destroyed;
};
void PrintTo(const HitCase& c, std::ostream* os) { *os << c.name; }

class BulletHit : public Bullets, public testing::WithParamInterface<HitCase> {};

TEST_P(BulletHit, TheFirstThingHitIsDamagedUnlessAnEnemyPushedAndSetOffAndTheBulletGoes) {
    const HitCase& c = GetParam();
    AddFixed<Game::BulletCollisionPhysicsSystem>();
    const Made bullet = Shot({0.0f, 0.0f}, c.tagged);
    // The bodies stand 5 units from the bullet, so nothing touches by itself and the event lists
    // only what the switch below puts in.
    Made player = Player({5.0f, 0.0f});
    World().Replace<Game::Health>(player.entity, HealthOf(5));
    Made enemy = Enemy({-5.0f, 0.0f});
    World().Replace<Game::Health>(enemy.entity, HealthOf(1));
    Made thing = Body({0.0f, 5.0f}, 0.5f, "Thing");
    // The player is the default, and the two rows that touch something else first keep it. Their
    // checks then show that the second thing hit gets neither damage nor push.
    ecs::Entity target = player.entity;
    switch (c.hit) {
        case Hit::Player:
            Touches(bullet, player.entity);
            break;
        case Hit::Enemy:
            Touches(bullet, enemy.entity);
            target = enemy.entity;
            break;
        case Hit::Explosive:
            World().Replace<Game::CanExplosion>(thing.entity, Game::CanExplosion{});
            Touches(bullet, thing.entity);
            target = thing.entity;
            break;
        case Hit::Plain:
            Touches(bullet, thing.entity);
            target = thing.entity;
            break;
        case Hit::Nothing:
            // An event with nobody in it must leave the bullet alone, since destroying it here
            // would remove a bullet that hit nothing.
            World().GetOrAdd<Game::CollisionEnter2DEvent>(bullet.entity);
            break;
        case Hit::PlainThenPlayer:
            Touches(bullet, thing.entity);
            Touches(bullet, player.entity);
            break;
        case Hit::DeadThing: {
            const ecs::Entity gone = World().NewEntity();
            World().Replace<Game::Health>(gone, HealthOf(1));
            // The entity is written into the event while it is alive and deleted afterwards, so
            // the event holds a handle to something gone. Its health component would have made it
            // damageable, had it still been there.
            Touches(bullet, gone);
            World().DelEntity(gone);
            // A living player follows the dead entry. The bullet must not skip ahead to it, as the
            // dead one still counts as the first hit.
            Touches(bullet, player.entity);
            break;
        }
    }
    Start();
    RunFixedOnce();

    const auto* damage = World().Get<Game::DamageEvent>(target);
    EXPECT_EQ(damage != nullptr, c.damaged);
    if (damage) {
        EXPECT_EQ(damage->Amount, 3);
        EXPECT_FALSE(damage->DestroyEntity);
        // An untagged bullet still deals damage, with the value of NoTag in the event.
        EXPECT_EQ(damage->DamageTag, c.tagged ? Arvix::Generated::ArTags::Objects_x_Spike : Game::Extensions::NoTag());
    }
    const auto* push = World().Get<Game::Push>(target);
    EXPECT_EQ(push != nullptr, c.pushed);
    if (push) {
        // The push follows the bullet's flight to the right and not the line between the two
        // bodies, which would point elsewhere for the enemy at (-5, 0).
        EXPECT_EQ(push->Direction, engine::Vector2(1.0f, 0.0f));
        EXPECT_FLOAT_EQ(push->Velocity, 6.0f);
        EXPECT_FLOAT_EQ(push->PushCooldown, 0.2f);
    }
    // Contact is what sets off an explosive, and it is expected on that alone: a plain body hit by
    // the bullet must stay without it.
    EXPECT_EQ(World().Has<Game::Contact>(thing.entity), c.hit == Hit::Explosive);
    EXPECT_EQ(vfx->activeSelf(), c.effect);
    // A child would be destroyed together with the bullet, so the effect has to be taken off its
    // parent to remain visible.
    EXPECT_EQ(vfx->transform()->parent() == nullptr, c.effect) << "the effect stays where the hit was";
    EXPECT_EQ(World().Has<Game::Destroy>(bullet.entity), c.destroyed);
    if (c.hit == Hit::PlainThenPlayer || c.hit == Hit::DeadThing) {
        EXPECT_FALSE(World().Has<Game::DamageEvent>(player.entity)) << "only the first thing hit counts";
    }
}

// The columns after the kind of hit are tagged, damaged, pushed, effect and destroyed. Reading
// down them shows the rules: an enemy is pushed but not damaged, a thing without health gets
// neither, and every hit destroys the bullet, even one on something already gone.
const HitCase kHitCases[] = {
    {"PlayerIsDamagedWithTheBulletsTagAndPushedWithoutAnEffect", Hit::Player, true, true, true, false, true},
    {"UntaggedBulletDamagesWithNoTag", Hit::Player, false, true, true, false, true},
    {"EnemyIsPushedButNotHurt", Hit::Enemy, true, false, true, true, true},
    {"ExplosiveIsSetOff", Hit::Explosive, true, false, false, true, true},
    {"PlainEntityShowsTheEffect", Hit::Plain, true, false, false, true, true},
    {"EmptyEventDoesNothing", Hit::Nothing, true, false, false, false, false},
    {"OnlyTheFirstOfTwoCounts", Hit::PlainThenPlayer, true, false, false, true, true},
    {"AFirstThingGoneSinceCountsAsAPlainHit", Hit::DeadThing, true, false, false, true, true},
};
INSTANTIATE_TEST_SUITE_P(Cases, BulletHit, testing::ValuesIn(kHitCases),
                         [](const testing::TestParamInfo<HitCase>& info) { return std::string(info.param.name); });

TEST_F(Bullets, AStraightBulletFromTheContentHitsDamagesAndIsDestroyedLeavingItsSplashForAWhile) {
    // The four systems form the bullet's whole path: it moves, its collision is turned into damage
    // and a request to destroy it, the damage is applied and the request is carried out.
    AddFixed<Game::BulletMovementSystem>();
    AddFixed<Game::BulletCollisionPhysicsSystem>();
    AddFixed<Game::DamageSystem>();
    AddFixed<Game::DestroySystem>();
    Arvix::ECS::ArEntity* view = PlaceBullet({0.0f, 0.0f}, {1.0f, 0.0f});
    ASSERT_NE(view, nullptr);
    const ecs::Entity bullet = view->Entity();
    // The effect must be fetched now, because the component that points to it disappears with the
    // bullet.
    engine::GameObject* splash = World().Get<Game::Bullet>(bullet)->BulletCollisionVFX.get();
    ASSERT_NE(splash, nullptr);
    EXPECT_FALSE(splash->activeSelf());
    // The target's near edge is at 3 - 0.5 = 2.5, which is where the splash is expected further
    // down. The margin of 0.2 allows for the bullet's own size.
    const Made target = Body({3.0f, 0.0f}, 0.5f, "Target");
    World().Replace<Game::Health>(target.entity, HealthOf(5));
    Start();
    // At the template's speed of 8, the 2.5 units to the target take about 0.3 seconds. Thirty
    // frames are half a second, enough for the hit and the removal, yet short enough to catch the
    // splash while it plays.
    RunFrames(30);
    EXPECT_FALSE(World().IsAlive(bullet)) << "the bullet is gone after its hit";
    EXPECT_EQ(World().Get<Game::Health>(target.entity)->Amount, 4);
    ASSERT_TRUE(engine::Ref<engine::GameObject>(splash));
    EXPECT_TRUE(splash->activeInHierarchy());
    EXPECT_NEAR(splash->transform()->position().x, 2.5f, 0.2f) << "left where the bullet hit";
    // The reference turns false once the object is destroyed, so it can be asked after the splash
    // has gone, when the raw pointer may no longer be used.
    const engine::Ref<engine::GameObject> left(splash);
    RunFrames(70);
    EXPECT_FALSE(left) << "the splash goes once it has played";
}

TEST_F(Bullets, LifetimeAndShootCooldownCountFrameTime) {
    AddFrame<Game::BulletAutoDestroyCooldownSystem>();
    AddFrame<Game::ShootCooldownSystem>();
    const Made bullet = Shot();
    World().Get<Game::Bullet>(bullet.entity)->AutoDestroyCooldown = 0.5f;
    const Made shooter = Body({5.0f, 0.0f}, 0.5f, "Shooter");
    World().Replace<Game::ShootCooldown>(shooter.entity, Game::ShootCooldown{0.5f});
    Start();
    // Both timers are 0.5. After 29 frames, or 0.483 seconds, they are still running, and after
    // 31, or 0.517 seconds, they have run out.
    RunFrames(29);
    EXPECT_FALSE(World().Has<Game::Destroy>(bullet.entity));
    EXPECT_TRUE(World().Has<Game::ShootCooldown>(shooter.entity));
    RunFrames(2);
    EXPECT_TRUE(World().Has<Game::Destroy>(bullet.entity));
    EXPECT_FALSE(World().Has<Game::ShootCooldown>(shooter.entity));
    // The bullet is still alive and its time is still up, so the next frame meets it again. A
    // system that replaced the request would lose this delay of 1.
    World().Get<Game::Destroy>(bullet.entity)->Delay = 1.0f;
    RunFrames(1);
    EXPECT_FLOAT_EQ(World().Get<Game::Destroy>(bullet.entity)->Delay, 1.0f) << "an existing request is kept";
}

// ---- Shooters ----

// Records the frame times at which bullets appear.
struct ShotProbe final : ecs::IRunSystem {
    ecs::World* world = nullptr;
    std::vector<double> times;
    int seen = 0;
    void Inject(ecs::Injector& injector) override { injector.Slot(world); }
    // Adds one time for each bullet beyond those already seen, so two bullets in one frame give
    // two equal entries. This needs the number of bullets never to fall: if one were removed, the
    // next shot would go unnoticed. The test that uses the probe therefore registers no system
    // that destroys bullets.
    void Run() override {
        const int count = world->Filter<ecs::Inc<Game::Bullet>>().Count();
        for (; seen < count; ++seen) times.push_back(engine::Time::Now());
    }
};

class Shooters : public Bullets {
protected:
    // Fills in the bullet template and the muzzle when the caller leaves them empty, so a row
    // states just the timing. A shooter that must lack one of them has to lose it after this call.
    ecs::Entity MakeShooter(Game::Shooter shooter, bool active = true) {
        engine::GameObject* object = engine::GameObject::Create("Shooter");
        object->transform()->SetPosition({10.0f, 0.0f, 0.0f});
        muzzle = engine::GameObject::Create("Muzzle");
        muzzle->transform()->SetParent(object->transform(), false);
        // The muzzle sits 0.8 to the right of a shooter at 10, so shots start at 10.8.
        muzzle->transform()->SetLocalPosition({0.8f, 0.0f, 0.0f});
        const ecs::Entity entity = Convert(object);
        if (!shooter.GeneratePrefab) shooter.GeneratePrefab = engine::Prefabs::Get(BulletId);
        if (!shooter.SpawnTransform) shooter.SpawnTransform = muzzle->transform();
        World().Replace<Game::Shooter>(entity, shooter);
        // Without this component the shooter is switched off: it exists with all its values and
        // its timer doesn't run.
        if (active) World().Replace<Game::CanActivate>(entity, {});
        return entity;
    }
    engine::GameObject* muzzle = nullptr;
};

TEST_F(Shooters, FireSinglesOrBurstsOnTheirTimerUntilTheirCountIsUsed) {
    // In the first row three shots come 0.2 apart after a wait of 1: at 1.0, 1.2 and 1.4. The next
    // wait counts from the last shot of the burst, so the second burst begins at 1.4 + 1.0 = 2.4.
    // The limit of -1 means no end. In the third row a limit of 1 still gives two shots, because
    // it counts bursts and not bullets.
    struct Case {
        const char* name;
        Game::Shooter shooter;
        bool active;
        std::vector<double> times;
    } const cases[] = {
        {"BurstsOfThree", {true, 3, 0.2f, 1.0f, -1, {}, {}, 0.0f, 0, 0}, true, {1.0, 1.2, 1.4, 2.4, 2.6, 2.8}},
        {"TwoSinglesThenIdleForGood", {false, 0, 0.0f, 0.5f, 2, {}, {}, 0.0f, 0, 0}, true, {0.5, 1.0}},
        {"OneBurstOfTwo", {true, 2, 0.25f, 0.5f, 1, {}, {}, 0.0f, 0, 0}, true, {0.5, 0.75}},
        {"SwitchedOffNeverFires", {false, 0, 0.0f, 0.5f, -1, {}, {}, 0.0f, 0, 0}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets a world of its own by running the fixture's teardown and setup again.
        // Bullets and timers of the row before would otherwise be counted here too, and the
        // systems have to be registered afresh each time.
        TearDown();
        SetUp();
        AddFrame<Game::ShooterSystem>();
        // Added after the shooter system, so a bullet is noted in the same frame in which it is
        // fired.
        ShotProbe& probe = AddFrame<ShotProbe>();
        MakeShooter(c.shooter, c.active);
        Start();
        // Three seconds are enough for every time listed. In the first row the burst after 2.8
        // would begin at 3.8, so the count of six is complete.
        RunFrames(180);
        // This has to stop the test when it fails, because the loop below reads both lists at the
        // same index.
        ASSERT_EQ(probe.times.size(), c.times.size());
        // A shot can fall only on a frame, so its time may be off by a frame or two. The tolerance
        // of 0.04 covers two frames of 1/60 and is still far below the shortest gap of 0.2.
        for (std::size_t i = 0; i < c.times.size(); ++i) EXPECT_NEAR(probe.times[i], c.times[i], 0.04) << "shot " << i;
    }
}

TEST_F(Shooters, AShotLeavesTheMuzzleAlongItsRightAxisAndPausingKeepsTheTimer) {
    AddFrame<Game::ShooterSystem>();
    const ecs::Entity entity = MakeShooter({false, 0, 0.0f, 0.5f, -1, {}, {}, 0.0f, 0, 0});
    // Turning the muzzle by 90 degrees makes its right axis point up, so a bullet that took its
    // direction from the shooter, which isn't turned, would fail the check below.
    muzzle->transform()->SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    Start();
    // Twenty frames use up 0.333 of the 0.5 seconds. The 60 frames without CanActivate would be
    // more than enough for the rest if the timer kept running.
    RunFrames(20);
    World().Del<Game::CanActivate>(entity);
    RunFrames(60);
    EXPECT_TRUE(World().Filter<ecs::Inc<Game::Bullet>>().Empty());
    World().Replace<Game::CanActivate>(entity, {});
    // Twelve more frames make 32 active ones, or 0.533 seconds, just past 0.5. Had the pause reset
    // the timer, 30 frames would be needed from here and no bullet would have appeared.
    RunFrames(12);
    const auto bullets = World().Filter<ecs::Inc<Game::Bullet>>();
    ASSERT_EQ(bullets.Count(), 1) << "the paused timer went on from where it stood";
    const ecs::Entity bullet = *bullets.First();
    EXPECT_EQ(World().Get<Game::Bullet>(bullet)->Direction, engine::Vector2(0.0f, 1.0f));
    // Turning the muzzle changes its axis but not its position, so the bullet still starts at 10 +
    // 0.8.
    EXPECT_EQ(World().Get<Game::Rigidbody2DRef>(bullet)->Rigidbody2D->position(), engine::Vector2(10.8f, 0.0f));
    EXPECT_EQ(World().Get<Game::Shooter>(entity)->ShotCounter, 1);
}

TEST_F(Shooters, AShooterThatCannotFireIsReportedOnceAndMakesNothing) {
    // Each row switches off one thing a shot needs. The first flag ends in an underscore because
    // the word alone is a C++ keyword.
    struct Case {
        const char* name;
        bool template_;
        bool muzzle;
        bool entity;
    } const cases[] = {
        {"NoTemplate", false, true, true},
        {"NoMuzzle", true, false, true},
        {"TemplateWithoutAnEntity", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        AddFrame<Game::ShooterSystem>();
        // With an interval of 0.1, the 60 frames below give the shooter several chances to fire,
        // so a report on every attempt would show as more than one.
        const ecs::Entity entity = MakeShooter({true, 3, 0.0f, 0.1f, -1, {}, {}, 0.0f, 0, 0});
        auto& shooter = *World().Get<Game::Shooter>(entity);
        engine::GameObject* plain = engine::GameObject::Create("Plain");
        // A bare object with no entity on it. The template is there and can be copied, but the
        // copy can't become a bullet.
        plain->SetActive(false);
        if (!c.template_) shooter.GeneratePrefab = nullptr;
        if (!c.entity) shooter.GeneratePrefab = plain;
        if (!c.muzzle) {
            // The muzzle is destroyed and not just unset, so the shooter is left with a reference
            // to something gone. The extra frame lets the removal take effect before the objects
            // are counted.
            engine::Destroy(muzzle);
            RunFrames(1);
        }
        Start();
        // Counted after all the setup, so that any difference at the end comes from the shooter
        // alone. A copy made and then given up without being destroyed would raise it.
        const std::size_t objects = engine::ObjectSystem::Get().ObjectCount();
        engine::LogCapture log;
        RunFrames(60);
        std::size_t reports = 0;
        // Counts the matching lines, since asking whether there is one would also pass if the same
        // report came back on every attempt.
        for (const auto& line : log.Lines()) reports += line.text.find("ShooterSystem") != std::string::npos ? 1 : 0;
        EXPECT_EQ(reports, 1u);
        EXPECT_EQ(engine::ObjectSystem::Get().ObjectCount(), objects) << "no orphan copies";
        // A failed attempt must not count as a shot, or a shooter with a limit would use it up
        // without firing.
        EXPECT_EQ(World().Get<Game::Shooter>(entity)->ShotCounter, 0);
    }
}

} // namespace
