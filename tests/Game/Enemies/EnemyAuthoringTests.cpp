/*
 * Checks how enemy authoring components turn their authored fields into ECS components. A test
 * adds an authoring component to a game object, usually fills it from JSON, calls Setup with an
 * entity and reads the resulting component from the world. The vision tests also cover the
 * geometry of the sight polygons and who shares them, since the authoring component and the entity
 * hold the same objects. The two switches that scenes can call are tested through one common
 * helper, including calls made before conversion and after the entity's death.
 */
#include "Support/EngineTest.h"

#include <cmath>
#include <string>

#include <boost/json.hpp>

#include "Ecs/World.h"
#include "Engine/Core/Log.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/ObjectSystem.h"
#include "Engine/Physics/CircleCollider2D.h"
#include "Engine/Reflection/Json.h"
#include "Engine/Scenes/CallbackList.h"
#include "Game/Authoring/BossMovementAuthoring.h"
#include "Game/Authoring/EnemyAuthoringTypes.h"
#include "Game/Authoring/EnemyFlagsAuthoring.h"
#include "Game/Authoring/EnemyMovementAuthoring.h"
#include "Game/Authoring/EnemyReactionGunAuthoring.h"
#include "Game/Authoring/EnemyReactionMeleeAuthoring.h"
#include "Game/Authoring/EnemyShockAuthoring.h"
#include "Game/Authoring/EnemyVisionAreaAuthoring.h"
#include "Game/Authoring/ShooterAuthoring.h"
#include "Game/Components/BossMovement.h"
#include "Game/Components/CanActivate.h"
#include "Game/Components/CanMove.h"
#include "Game/Components/EnemyFlagsRef.h"
#include "Game/Components/EnemyMovement.h"
#include "Game/Components/EnemyReactionGun.h"
#include "Game/Components/EnemyReactionMelee.h"
#include "Game/Components/EnemyShock.h"
#include "Game/Components/EnemyVisionArea.h"
#include "Game/Components/Shooter.h"

namespace {

using engine::GameObject;
using engine::Vector2;

// Each test gets its own world and one entity; tests that need a second conversion create further
// entities themselves.
class EnemyAuthoring : public testing_support::EngineTest {
protected:
    // Binds authored fields the way the scene loader does.
    template <class T>
    T* Authored(GameObject* object, const char* json) {
        // The component is built with its defaults first and the JSON is read over it, so fields
        // missing from the text keep those defaults. Read errors are collected in the context, and
        // checking them makes a misspelt or mistyped field fail here and not in a later, less
        // clear comparison.
        auto* authoring = object->AddComponent<T>();
        engine::ReadContext context("enemy.json");
        engine::Read(boost::json::parse(json), *authoring, context);
        EXPECT_TRUE(context.errors.empty()) << json;
        return authoring;
    }

    // Members are initialised in declaration order and the entity comes from the world, so the
    // world must stay declared first.
    ecs::World world;
    ecs::Entity entity = world.NewEntity();
};

TEST_F(EnemyAuthoring, OnlyAnEnemyThatIsNeitherAsleepNorStaticMayWalk) {
    struct Case {
        const char* flags;
        bool canMove;
    };
    // Bits 1 and 2 each forbid walking and bit 4 has no say: 4 alone may walk, while 5 = 4 + 1 and
    // 6 = 4 + 2 may not.
    for (const Case& c :
         {Case{"0", true}, Case{"1", false}, Case{"2", false}, Case{"4", true}, Case{"5", false}, Case{"6", false}}) {
        // A new entity per case keeps a CanMove from an earlier case from showing up in a later
        // one.
        ecs::Entity enemy = world.NewEntity();
        Authored<Game::EnemyFlagsAuthoring>(GameObject::Create("Walker"),
                                            (std::string(R"({"flags": )") + c.flags + "}").c_str())
            ->Setup(enemy);
        EXPECT_EQ(world.Has<Game::CanMove>(enemy), c.canMove) << "flags " << c.flags;
        EXPECT_EQ(static_cast<int>(world.Get<Game::EnemyFlagsRef>(enemy)->Flags), std::stoi(c.flags));
    }
}

TEST_F(EnemyAuthoring, MovementAtItsDefaultsStandsStillWithoutAHeading) {
    GameObject::Create("Walker")->AddComponent<Game::EnemyMovementAuthoring>()->Setup(entity);
    const Game::EnemyMovement& movement = *world.Get<Game::EnemyMovement>(entity);
    EXPECT_EQ(movement.Speed, 3.0f);
    EXPECT_EQ(movement.MoveCooldown, 5.0f);
    EXPECT_EQ(movement.IdleCooldown, 2.0f);
    EXPECT_EQ(movement.CheckDistance, 2.0f);
    EXPECT_EQ(movement.CheckDistanceEnemy, 3.0f);
    EXPECT_EQ(movement.FallVelocity, -1.0f);
    EXPECT_EQ(movement.InitialFacingDirection, Game::Direction::Random);
    // Setup copies the wish for a random facing but does not resolve it, so the heading is still
    // zero after conversion.
    EXPECT_EQ(movement.Direction, (Vector2{0, 0}));
    EXPECT_EQ(movement.CurrentSpeed, 0.0f);

    ecs::Entity other = world.NewEntity();
    Authored<Game::EnemyMovementAuthoring>(GameObject::Create("Runner"),
                                           R"({"speed": 6, "initialFacingDirection": "Left", "layerMask": 131073,
                                               "accelerationCurve": {"keys": [{"time": 0, "value": 0}, {"time": 1, "value": 2}]}})")
        ->Setup(other);
    const Game::EnemyMovement& authored = *world.Get<Game::EnemyMovement>(other);
    EXPECT_EQ(authored.Speed, 6.0f);
    EXPECT_EQ(authored.InitialFacingDirection, Game::Direction::Left);
    // 131073 is 131072 + 1, that is bits 17 and 0, so the check also shows that the mask is not
    // cut to 16 bits.
    EXPECT_EQ(static_cast<int>(authored.LayerMask), 131073);
    // Time 1 is exactly the second key, so the result is that key's value however the curve
    // interpolates between keys.
    EXPECT_FLOAT_EQ(authored.AccelerationCurve.Evaluate(1.0f), 2.0f);
    EXPECT_EQ(authored.MoveCooldown, 5.0f) << "absent fields keep their defaults";
}

// The authored fields come in another order than the records' fields: every value must land in
// the field of its own name.
TEST_F(EnemyAuthoring, ReactionsAndShockCopyEachFieldByName) {
    Authored<Game::EnemyReactionGunAuthoring>(GameObject::Create("Gunner"),
                                              R"({"runUpSpeed": 1, "runOutSpeed": 2, "attackDistance": 3,
                                                  "runOutDistance": 4, "delayToMove": 5, "attackCooldown": 6,
                                                  "attackDelay": 7, "useParabolaShoot": true,
                                                  "maxParabolaHeight": 8, "maxParabolaAngle": 9})")
        ->Setup(entity);
    const Game::EnemyReactionGun& gun = *world.Get<Game::EnemyReactionGun>(entity);
    // Every number in the JSON is different, so two swapped fields cannot cancel out. Small whole
    // numbers are exact as floats, which makes EXPECT_EQ sufficient.
    EXPECT_EQ(gun.RunUpSpeed, 1.0f);
    EXPECT_EQ(gun.RunOutSpeed, 2.0f);
    EXPECT_EQ(gun.AttackDistance, 3.0f);
    EXPECT_EQ(gun.RunOutDistance, 4.0f);
    EXPECT_EQ(gun.DelayToMove, 5.0f);
    EXPECT_EQ(gun.AttackCooldown, 6.0f);
    EXPECT_EQ(gun.AttackDelay, 7.0f);
    EXPECT_TRUE(gun.UseParabolaShoot);
    EXPECT_EQ(gun.MaxParabolaHeight, 8.0f);
    EXPECT_EQ(gun.MaxParabolaAngle, 9.0f);

    Authored<Game::EnemyReactionMeleeAuthoring>(GameObject::Create("Brute"),
                                                R"({"runUpSpeed": 1, "attackDistance": 2, "attackHeight": 3,
                                                    "attackDelay": 4, "delayToMove": 5, "attackCooldown": 6})")
        ->Setup(entity);
    const Game::EnemyReactionMelee& melee = *world.Get<Game::EnemyReactionMelee>(entity);
    EXPECT_EQ(melee.RunUpSpeed, 1.0f);
    EXPECT_EQ(melee.AttackDistance, 2.0f);
    EXPECT_EQ(melee.AttackHeight, 3.0f);
    EXPECT_EQ(melee.AttackDelay, 4.0f);
    EXPECT_EQ(melee.DelayToMove, 5.0f);
    EXPECT_EQ(melee.AttackCooldown, 6.0f);

    Authored<Game::EnemyShockAuthoring>(GameObject::Create("Spiky"), R"({"shockCooldown": 1, "bounceVelocity": 2})")
        ->Setup(entity);
    EXPECT_EQ(world.Get<Game::EnemyShock>(entity)->ShockCooldown, 1.0f);
    EXPECT_EQ(world.Get<Game::EnemyShock>(entity)->BounceVelocity, 2.0f);
}

// Compares point by point, so the order counts as well as the shape: 0 and 3 lie at the body's
// edge, 1 and 2 on the far side, with 1 and 2 running from low to high y. The tolerance matches
// expected values written with four decimals.
void ExpectQuad(const Game::VisionQuad& quad, const Game::VisionQuad& expected, const char* label) {
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(quad[i].x, expected[i].x, 1e-4f) << label << " point " << i;
        EXPECT_NEAR(quad[i].y, expected[i].y, 1e-4f) << label << " point " << i;
    }
}

class VisionAreas : public EnemyAuthoring {
protected:
    // Gives the object the circle collider from which Setup takes the body's radius and offset.
    // Setup reads them when it is called, so a later change to the collider affects only later
    // conversions.
    GameObject* Enemy(float radius, Vector2 offset) {
        GameObject* enemy = GameObject::Create("Gunner");
        auto* circle = enemy->AddComponent<engine::CircleCollider2D>();
        circle->SetRadius(radius);
        circle->SetOffset(offset);
        return enemy;
    }
};

TEST_F(VisionAreas, AreasStartAtTheBodysEdgeAndWidenToAFlatFarSide) {
    auto* vision = Authored<Game::EnemyVisionAreaAuthoring>(
        Enemy(0.5f, {0, 0}), R"({"farVisionAreaAngle": 60, "farVisionAreaDistance": 4, "nearVisionAreaAngle": 0,
                                "nearVisionAreaDistance": 2, "behindVisionAreaAngle": 90, "behindVisionAreaDistance": 1,
                                "timeToLostVision": 1.5, "victimLayerMask": 256})");
    vision->Setup(entity);
    const Game::EnemyVisionArea& area = *world.Get<Game::EnemyVisionArea>(entity);
    // The view opens towards -x and the polygon starts at the body's opposite edge, x = 0.5, so it
    // covers the body itself. The far side's half height is distance * tan(angle / 2) = 4 *
    // tan(30°) = 2.3094.
    ExpectQuad(*area.FarVisionArea, {Vector2{0.5f, -0.5f}, {-4, -2.3094f}, {-4, 2.3094f}, {0.5f, 0.5f}}, "far");
    ExpectQuad(*area.NearVisionArea, {Vector2{0.5f, -0.5f}, {-2, 0}, {-2, 0}, {0.5f, 0.5f}},
               "near, angle 0: a triangle");
    // The area behind is mirrored: it starts at x = -0.5 and opens towards +x, with a half height
    // of 1 * tan(45°) = 1.
    ExpectQuad(*area.BehindVisionArea, {Vector2{-0.5f, -0.5f}, {1, -1}, {1, 1}, {-0.5f, 0.5f}}, "behind");
    EXPECT_EQ(area.FarVisionAreaDistance, 4.0f);
    EXPECT_EQ(area.TimeToLostVision, 1.5f);
    EXPECT_EQ(static_cast<int>(area.VictimLayerMask), 256);
    EXPECT_FALSE(area.PlayerTransform);
    // Comparing pointers proves shared ownership and not just equal points: a change made to the
    // polygon through one holder is seen by the other.
    EXPECT_EQ(area.FarVisionArea.get(), vision->FarVisionArea().get()) << "shared with the converter";
    EXPECT_EQ(area.BehindVisionArea.get(), vision->BehindVisionArea().get());
}

TEST_F(VisionAreas, TheColliderOffsetMovesEveryPoint) {
    Authored<Game::EnemyVisionAreaAuthoring>(Enemy(0.25f, {1, 2}),
                                             R"({"farVisionAreaAngle": 90, "farVisionAreaDistance": 3})")
        ->Setup(entity);
    // Near edge: x = 1 + 0.25 and y = 2 -/+ 0.25. Far side: x = 1 - 3 = -2 and y = 2 -/+ 3 *
    // tan(45°), which gives -1 and 5.
    ExpectQuad(*world.Get<Game::EnemyVisionArea>(entity)->FarVisionArea,
               {Vector2{1.25f, 1.75f}, {-2, -1}, {-2, 5}, {1.25f, 2.25f}}, "far");
}

TEST_F(VisionAreas, TheBodyIsTheObjectsOwnColliderEvenWhileInactiveElseAnActiveChilds) {
    // With a zero offset, the first point's x equals the radius used, so the distinct radii 0.75,
    // 2.0 and 0.5 tell which collider was picked.
    GameObject* sleeping = Enemy(0.75f, {0, 0});
    sleeping->SetActive(false);
    Authored<Game::EnemyVisionAreaAuthoring>(sleeping, R"({"farVisionAreaDistance": 3})")->Setup(entity);
    EXPECT_FLOAT_EQ((*world.Get<Game::EnemyVisionArea>(entity)->FarVisionArea)[0].x, 0.75f);

    GameObject* parent = GameObject::Create("Walker");
    // The inactive child is attached before the active one, so a search that ignored activity
    // would be likely to stop at radius 2.0.
    GameObject* hidden = Enemy(2.0f, {0, 0});
    hidden->transform()->SetParent(parent->transform(), false);
    hidden->SetActive(false);
    Enemy(0.5f, {0, 0})->transform()->SetParent(parent->transform(), false);
    ecs::Entity other = world.NewEntity();
    Authored<Game::EnemyVisionAreaAuthoring>(parent, R"({"farVisionAreaDistance": 3})")->Setup(other);
    EXPECT_FLOAT_EQ((*world.Get<Game::EnemyVisionArea>(other)->FarVisionArea)[0].x, 0.5f) << "inactive child skipped";
}

// Instantiating duplicates the authoring component, whose polygons are held through shared
// pointers. If the copy kept the original's pointers, converting it would rewrite the sight of an
// entity that is already in play.
TEST_F(VisionAreas, ACopyBuildsItsOwnAreas) {
    GameObject* original = Enemy(0.5f, {0, 0});
    auto* vision =
        Authored<Game::EnemyVisionAreaAuthoring>(original, R"({"farVisionAreaAngle": 60, "farVisionAreaDistance": 4})");
    vision->Setup(entity);
    // This copies the points themselves. Keeping the pointer would compare the polygon with itself
    // and never fail.
    const Game::VisionQuad before = *world.Get<Game::EnemyVisionArea>(entity)->FarVisionArea;

    GameObject* copy = engine::Instantiate(original);
    // The copy must differ in size before it is converted, otherwise writing into shared polygons
    // would leave the same numbers and go unnoticed.
    copy->GetComponent<engine::CircleCollider2D>()->SetRadius(2.0f);
    ecs::Entity other = world.NewEntity();
    auto* copied = copy->GetComponent<Game::EnemyVisionAreaAuthoring>();
    copied->Setup(other);
    EXPECT_NE(copied->FarVisionArea().get(), vision->FarVisionArea().get());
    ExpectQuad(*world.Get<Game::EnemyVisionArea>(entity)->FarVisionArea, before, "the original's sight is untouched");
    EXPECT_NEAR((*world.Get<Game::EnemyVisionArea>(other)->FarVisionArea)[0].x, 2.0f, 1e-5f);

    // Converting again gives the new entity new areas and leaves the earlier entity's alone.
    original->GetComponent<engine::CircleCollider2D>()->SetRadius(1.0f);
    ecs::Entity again = world.NewEntity();
    vision->Setup(again);
    ExpectQuad(*world.Get<Game::EnemyVisionArea>(entity)->FarVisionArea, before,
               "the first entity's sight is untouched");
    EXPECT_NEAR((*world.Get<Game::EnemyVisionArea>(again)->FarVisionArea)[0].x, 1.0f, 1e-5f);
    // The authoring component follows its latest conversion, so from here on its accessors no
    // longer refer to the first entity's areas.
    EXPECT_EQ(world.Get<Game::EnemyVisionArea>(again)->FarVisionArea.get(), vision->FarVisionArea().get());
}

// Bad values are logged and conversion still goes on, so the entity always ends up with a
// component whose points are usable numbers. Each message names the field and its value, and the
// object's name appears too.
TEST_F(VisionAreas, BadAnglesAndAMissingColliderAreReportedAndGiveFiniteAreas) {
    engine::LogCapture log;
    Authored<Game::EnemyVisionAreaAuthoring>(GameObject::Create("Blind"),
                                             R"({"farVisionAreaAngle": 200, "farVisionAreaDistance": 4,
                                                 "nearVisionAreaAngle": -30, "nearVisionAreaDistance": 2,
                                                 "behindVisionAreaDistance": -1})")
        ->Setup(entity);
    EXPECT_TRUE(log.Contains("'Blind'", engine::LogLevel::Error)) << log.Joined();
    EXPECT_TRUE(log.Contains("circle collider", engine::LogLevel::Error));
    EXPECT_TRUE(log.Contains("farVisionAreaAngle 200", engine::LogLevel::Error));
    EXPECT_TRUE(log.Contains("nearVisionAreaAngle -30", engine::LogLevel::Error));
    EXPECT_TRUE(log.Contains("behindVisionAreaDistance -1", engine::LogLevel::Error));

    const Game::EnemyVisionArea& area = *world.Get<Game::EnemyVisionArea>(entity);
    for (const auto* quad : {area.FarVisionArea.get(), area.NearVisionArea.get(), area.BehindVisionArea.get()})
        for (const Vector2& point : *quad) EXPECT_TRUE(std::isfinite(point.x) && std::isfinite(point.y));
    // Taken as it is, 200 degrees would give tan(100°), about -5.67, and the negative half height
    // would swap the upper and lower far points. The two checks below rule that out without fixing
    // the exact angle used instead.
    const Game::VisionQuad& far = *area.FarVisionArea;
    EXPECT_LT(far[1].x, 0.0f) << "still opens towards -x";
    EXPECT_LT(far[1].y, far[2].y) << "not turned inside out";
    // Without a collider the body counts as a point at the origin, so both near points are (0, 0).
    // An angle of -30 is raised to 0, which puts both far points on the axis.
    ExpectQuad(*area.NearVisionArea, {Vector2{0, 0}, {-2, 0}, {-2, 0}, {0, 0}}, "near clamped to 0 degrees");
}

// A component can also be created without any authoring. Its polygon pointers must then be set
// already, and separate for each entity, or writing one enemy's sight would change another's.
TEST_F(VisionAreas, AnAreaAddedWithoutAValueHasItsOwnPolygons) {
    const Game::EnemyVisionArea& first = *world.GetOrAdd<Game::EnemyVisionArea>(entity);
    ecs::Entity other = world.NewEntity();
    const Game::EnemyVisionArea& second = *world.GetOrAdd<Game::EnemyVisionArea>(other);
    for (const auto* area : {&first, &second}) {
        ASSERT_TRUE(area->NearVisionArea && area->FarVisionArea && area->BehindVisionArea);
        EXPECT_EQ((*area->FarVisionArea)[2], (Vector2{0, 0}));
    }
    EXPECT_NE(first.FarVisionArea.get(), second.FarVisionArea.get());
}

// The two scene-wired switches share one contract: nothing before conversion or after the entity
// died, otherwise add or remove their marker.
template <class Authoring, class Marker>
void CheckSwitch(ecs::World& world, Authoring* authoring, void (Authoring::*set)(bool)) {
    // No entity is known to the authoring component yet, so this first call has nothing to write
    // to.
    ecs::Entity entity = world.NewEntity();
    (authoring->*set)(true);
    EXPECT_FALSE(world.Has<Marker>(entity)) << "before conversion";
    authoring->Setup(entity);
    // The earlier call is not remembered either: Setup goes by the authored default and leaves the
    // marker off.
    EXPECT_FALSE(world.Has<Marker>(entity)) << "off by default";
    (authoring->*set)(true);
    EXPECT_TRUE(world.Has<Marker>(entity));
    (authoring->*set)(false);
    EXPECT_FALSE(world.Has<Marker>(entity));
    // Taking away the marker must not take the entity with it.
    EXPECT_TRUE(world.IsAlive(entity));

    world.DelEntity(entity);
    const ecs::Entity reused = world.NewEntity();
    // The new entity has the dead one's Id, so a switch that compared Ids alone would write to the
    // wrong entity. The assertion makes sure this situation really occurs, since with a fresh slot
    // the last check would pass without proving anything.
    ASSERT_EQ(reused.Id, entity.Id) << "the slot is reused";
    (authoring->*set)(true);
    EXPECT_FALSE(world.Has<Marker>(reused)) << "a dead entity's switch writes to no other entity";
}

TEST_F(EnemyAuthoring, BossMovementHeadsForTheSecondWaypointAndSwitchesOnlyALiveEntity) {
    auto* boss = Authored<Game::BossMovementAuthoring>(GameObject::Create("Boss"),
                                                       R"({"minSpeed": 2, "maxSpeed": 7, "minDistanceToTarget": 3,
                                                           "maxDistanceToTarget": 12, "distanceToSpawnPoint": 10})");
    CheckSwitch<Game::BossMovementAuthoring, Game::CanMove>(world, boss, &Game::BossMovementAuthoring::SetMoveState);

    ecs::Entity moving = world.NewEntity();
    Authored<Game::BossMovementAuthoring>(GameObject::Create("Eager"), R"({"canMoveByDefault": true, "maxSpeed": 7})")
        ->Setup(moving);
    EXPECT_TRUE(world.Has<Game::CanMove>(moving));
    // The entity used by the switch check is dead by now, so the boss is converted again onto a
    // live one. Its values replace those that the other authoring component wrote there.
    boss->Setup(moving);
    const Game::BossMovement& movement = *world.Get<Game::BossMovement>(moving);
    EXPECT_EQ(movement.MinSpeed, 2.0f);
    EXPECT_EQ(movement.MaxSpeed, 7.0f);
    EXPECT_EQ(movement.MinDistanceToTarget, 3.0f);
    EXPECT_EQ(movement.MaxDistanceToTarget, 12.0f);
    EXPECT_EQ(movement.DistanceToSpawnPoint, 10.0f);
    // Indices count from 0, so 1 is the second waypoint, here on the first path. Starting at 0
    // would send the boss to the first waypoint instead.
    EXPECT_EQ(movement.TargetWaypointIndex, 1);
    EXPECT_EQ(movement.TargetPathIndex, 0);
    EXPECT_EQ(movement.Speed, 0.0f);
    EXPECT_FALSE(movement.Braking || movement.StartActivate);
}

TEST_F(EnemyAuthoring, ShooterStartsWithZeroCountersAndSwitchesOnlyALiveEntity) {
    auto* shooter = Authored<Game::ShooterAuthoring>(GameObject::Create("Cannon"),
                                                     R"({"burst": true, "burstObjCount": 3, "cooldownInBurst": 0.2,
                                                         "cooldown": 2, "shotCount": -1})");
    CheckSwitch<Game::ShooterAuthoring, Game::CanActivate>(world, shooter, &Game::ShooterAuthoring::SetState);

    ecs::Entity active = world.NewEntity();
    Authored<Game::ShooterAuthoring>(GameObject::Create("Armed"), R"({"activeByDefault": true})")->Setup(active);
    EXPECT_TRUE(world.Has<Game::CanActivate>(active));
    // As with the boss, a second conversion onto the live entity overwrites the component from the
    // first, so the values below come from the burst shooter.
    shooter->Setup(active);
    const Game::Shooter& written = *world.Get<Game::Shooter>(active);
    EXPECT_TRUE(written.Burst);
    EXPECT_EQ(written.BurstObjCount, 3);
    // The negative count is passed through unchanged, neither clamped nor rejected, so code
    // reading it has to handle -1.
    EXPECT_EQ(written.ShotCount, -1);
    EXPECT_EQ(written.Cooldown, 2.0f);
    // The timer and both counters are runtime state that starts at zero, whatever was authored.
    EXPECT_EQ(written.Timer, 0.0f);
    EXPECT_EQ(written.ShotCounter, 0);
    EXPECT_EQ(written.BurstShotCounter, 0);
}

TEST_F(EnemyAuthoring, TheSwitchesCanBeWiredInScenes) {
    // Registering twice on purpose: the lookups below must work after a repeated call too, so
    // setup code need not track whether it has already run.
    Game::RegisterEnemyAuthoringTypes();
    Game::RegisterEnemyAuthoringTypes();
    using Registry = engine::SceneCallbackRegistry;
    // Operations are found by component type and exact name, so renaming one in the registration
    // would break every scene wired to the old string. The Bool argument kind checked below has to
    // match the setter's parameter.
    const Registry::Operation* boss = Registry::Find(typeid(Game::BossMovementAuthoring), "SetMoveState");
    const Registry::Operation* shooter = Registry::Find(typeid(Game::ShooterAuthoring), "SetState");
    ASSERT_NE(boss, nullptr);
    ASSERT_NE(shooter, nullptr);
    EXPECT_EQ(boss->argument, Registry::Argument::Bool);
    EXPECT_EQ(shooter->argument, Registry::Argument::Bool);
}

} // namespace
