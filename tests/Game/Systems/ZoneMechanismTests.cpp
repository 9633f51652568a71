/*
 * Runs the systems behind conveyors, force streams, liquids, lasers, springs, trampolines and
 * traps in small scenes, and checks the velocities, components and objects they leave. Contacts
 * are not awaited from physics: a test writes the trigger event onto the zone entity and deletes
 * it again, so it decides on which step a system sees a body. Systems are added and Start is
 * called before RunFixedOnce advances the scene one step at a time. Plain formulas are called
 * directly with tables of cases, without a scene. The trap tests use a separate fixture that first
 * brings a trap into the state of holding a player.
 */
#include <cmath>

#include "Arvix/ECS/ArEntity.h"
#include "Arvix/ECS/TransformRef.h"
#include "Engine/Graphics/LineRenderer.h"
#include "Engine/Loop/Time.h"
#include "Game/Components/AffectedByLaser.h"
#include "Game/Components/AffectedByLaserMode.h"
#include "Game/Components/BoxCollider2DRef.h"
#include "Game/Components/CanReflect.h"
#include "Game/Components/Conveyor.h"
#include "Game/Components/ConveyorMode.h"
#include "Game/Components/DamageEvent.h"
#include "Game/Components/JumpCooldown.h"
#include "Game/Components/Liquid.h"
#include "Game/Components/LiquidZone.h"
#include "Game/Components/Player.h"
#include "Game/Components/PushCooldown.h"
#include "Game/Components/Rigidbody2DRef.h"
#include "Game/Components/Spring.h"
#include "Game/Components/TrampolineProjectile.h"
#include "Game/Components/Trap.h"
#include "Game/Components/TriggerEnter2DEvent.h"
#include "Game/Components/TriggerExit2DEvent.h"
#include "Game/Components/TriggerStay2DEvent.h"
#include "Game/Points/PointRef.h"
#include "Game/Systems/FixedUpdate/ConveyorSystem.h"
#include "Game/Systems/FixedUpdate/DetectConveyorSystem.h"
#include "Game/Systems/FixedUpdate/ForceStreamSystem.h"
#include "Game/Systems/FixedUpdate/LaserSystem.h"
#include "Game/Systems/FixedUpdate/LiquidZoneSystem.h"
#include "Game/Systems/FixedUpdate/PlayerLiquidJumpSystem.h"
#include "Game/Systems/FixedUpdate/SpringPhysicsSystem.h"
#include "Game/Systems/FixedUpdate/TrampolinePhysicsSystem.h"
#include "Game/Systems/FixedUpdate/TrapSettleSystem.h"
#include "Engine/Objects/Scene.h"
#include "LevelPlaySupport.h"
#include "SystemFixture.h"

namespace {

using system_test::SystemTest;

// Fixture for the zone tests. Its entities are built by hand from references to a body and a
// transform, so they carry just the components a test names.
class ZoneMechanisms : public SystemTest {
protected:
    // An entity carrying a dynamic ball's body, without gravity so steps read cleanly.
    ecs::Entity BodyEntity(engine::Vector2 position, engine::Rigidbody2D** bodyOut = nullptr) {
        // With gravity scaled to 0, a velocity read after some steps comes from the system under
        // test alone. The body pointer is handed out only if asked for, since several tests need
        // nothing but the entity.
        engine::GameObject* object = Ball(position);
        auto* body = object->GetComponent<engine::Rigidbody2D>();
        body->SetGravityScale(0.0f);
        const ecs::Entity entity = World().NewEntity();
        World().Replace<Game::Rigidbody2DRef>(entity, Game::Rigidbody2DRef{body});
        World().Replace<Arvix::ECS::TransformRef>(entity, Arvix::ECS::TransformRef{object->transform()});
        if (bodyOut) *bodyOut = body;
        return entity;
    }
    template <class Event>
    void Touch(ecs::Entity zone, std::initializer_list<ecs::Entity> others) {
        // Replace sets the whole event, so a second call for the same zone and event type discards
        // the earlier list instead of extending it. The event stays on the zone across steps until
        // the test deletes it, which is how a lasting contact is played.
        Event event;
        for (ecs::Entity other : others) event.Other.Add(other);
        World().Replace<Event>(zone, std::move(event));
    }
};

// ---- Conveyors ----

ecs::Entity ConveyorOn(ecs::World& world, std::vector<engine::Vector2> samples, float maxVelocity) {
    // The two waypoints take the first and last sample, and they must be read before the samples
    // are moved into the path. The list must not be empty, because front and back need an element.
    // Key 1 files the samples as the segment that leads to waypoint 1.
    auto waypoints = std::make_shared<std::vector<Game::Point>>(2);
    (*waypoints)[0].position = samples.front();
    (*waypoints)[1].position = samples.back();
    auto path = std::make_shared<Game::WaypointsPath>();
    path->Add(1, std::move(samples));
    const ecs::Entity conveyor = world.NewEntity();
    Game::Conveyor settings;
    settings.MaxVelocity = maxVelocity;
    settings.EffectCooldown = 0.5f;
    world.Replace<Game::Conveyor>(conveyor, settings);
    world.Replace<Game::PointRef>(conveyor, Game::PointRef{waypoints, false, path});
    return conveyor;
}

// The speed limit is -4, yet the rider must move at +4 along x: the sign does not turn the
// conveyor round, its path gives the direction. The contact is left in place for all 40 steps so
// the speed has time to ramp up. On exit the rider loses ConveyorMode and gets a PushCooldown with
// the path's direction (1, 0) and the conveyor's EffectCooldown of 0.5.
TEST_F(ZoneMechanisms, ConveyorCarriesAlongItsPathAtItsSpeedAndHandsBackItsDirection) {
    AddFixed<Game::DetectConveyorSystem>();
    AddFixed<Game::ConveyorSystem>();
    Start();
    const ecs::Entity conveyor = ConveyorOn(World(), {{0, 0}, {5, 0}, {10, 0}}, -4.0f);
    engine::Rigidbody2D* body = nullptr;
    const ecs::Entity rider = BodyEntity({0.5f, 0}, &body);
    Touch<Game::TriggerStay2DEvent>(conveyor, {rider});
    for (int step = 0; step < 40; ++step) RunFixedOnce();
    EXPECT_NEAR(body->velocity().x, 4.0f, 1e-4f) << "|MaxVelocity| along the path once ramped up";
    EXPECT_NEAR(body->velocity().y, 0.0f, 1e-4f);

    // Stay is removed before Exit is written, so the step sees the rider leaving and not still
    // inside.
    World().Del<Game::TriggerStay2DEvent>(conveyor);
    Touch<Game::TriggerExit2DEvent>(conveyor, {rider});
    RunFixedOnce();
    EXPECT_FALSE(World().Has<Game::ConveyorMode>(rider));
    ASSERT_TRUE(World().Has<Game::PushCooldown>(rider));
    EXPECT_EQ(World().Get<Game::PushCooldown>(rider)->Direction, engine::Vector2(1, 0));
    EXPECT_FLOAT_EQ(World().Get<Game::PushCooldown>(rider)->Duration, 0.5f);
}

// The exit event still holds the handle of an entity that has died. The new entity is made right
// after the deletion so that it can take over the freed slot; a system that went by the slot alone
// and ignored whether the handle is alive would push this stranger.
TEST_F(ZoneMechanisms, ConveyorReleaseSkipsEntitiesThatDiedInsideTheZone) {
    AddFixed<Game::DetectConveyorSystem>();
    Start();
    const ecs::Entity conveyor = ConveyorOn(World(), {{0, 0}, {10, 0}}, 4.0f);
    const ecs::Entity dead = World().NewEntity();
    World().Replace<Game::ConveyorMode>(dead, Game::ConveyorMode{});
    World().DelEntity(dead);
    const ecs::Entity reused = World().NewEntity();
    Touch<Game::TriggerExit2DEvent>(conveyor, {dead});
    RunFixedOnce();
    EXPECT_FALSE(World().Has<Game::PushCooldown>(reused)) << "a recycled slot is not pushed for the dead entity";
}

// Both riders get their ConveyorMode directly, without the detecting system, to start in states
// that are awkward to reach by contact. A single step then covers both.
TEST_F(ZoneMechanisms, ConveyorEdgePaths) {
    AddFixed<Game::ConveyorSystem>();
    Start();
    // No segment with two samples: nothing to follow, the body keeps its own velocity.
    engine::Rigidbody2D* idleBody = nullptr;
    const ecs::Entity idle = BodyEntity({0, 0}, &idleBody);
    auto single = std::make_shared<Game::WaypointsPath>();
    single->Add(1, std::vector<engine::Vector2>{{3, 0}});
    Game::ConveyorMode idleMode;
    idleMode.MaxVelocity = 4.0f;
    idleMode.WaypointsPath = single;
    // -1 in both indices means no target has been picked. It must still be -1 after the step, as a
    // path whose only segment has one sample offers nothing to pick.
    idleMode.TargetWaypointIndex = idleMode.TargetPointIndex = -1;
    World().Replace<Game::ConveyorMode>(idle, idleMode);
    idleBody->SetVelocity({0, 1});

    // At the last point of a last segment baked to one sample the body heads for that point.
    engine::Rigidbody2D* endBody = nullptr;
    const ecs::Entity end = BodyEntity({9.5f, 1.0f}, &endBody);
    auto path = std::make_shared<Game::WaypointsPath>();
    path->Add(1, std::vector<engine::Vector2>{{0, 0}, {5, 0}});
    path->Add(2, std::vector<engine::Vector2>{{10, 0}});
    Game::ConveyorMode endMode;
    endMode.MaxVelocity = 4.0f;
    // Three waypoints make index 2 the last one, and segment 2 holds a single sample, so there is
    // no next sample to take a direction from.
    endMode.Waypoints = std::make_shared<std::vector<Game::Point>>(3);
    endMode.WaypointsPath = path;
    endMode.TargetWaypointIndex = 2;
    endMode.TargetPointIndex = 0;
    World().Replace<Game::ConveyorMode>(end, endMode);

    RunFixedOnce();
    EXPECT_EQ(idleBody->velocity(), engine::Vector2(0, 1));
    EXPECT_EQ(World().Get<Game::ConveyorMode>(idle)->TargetPointIndex, -1);
    const engine::Vector2 heading = World().Get<Game::ConveyorMode>(end)->Direction;
    EXPECT_TRUE(std::isfinite(heading.x) && std::isfinite(heading.y));
    // The offset from the body to the point is (0.5, -1), about 1.118 long, so the heading is
    // roughly (0.447, -0.894).
    EXPECT_EQ(heading, (engine::Vector2(10, 0) - engine::Vector2(9.5f, 1.0f)).normalized());
}

// The multiplier runs linearly with the slope angle from 1 on the level to 0.5 straight up and 2
// straight down. At 45 degrees up it is halfway between 1 and 0.5, so 0.75; at 45 degrees down it
// is halfway between 1 and 2, so 1.5. The direction's length does not matter, as (1, 1) shows, and
// moving left on the level still gives 1.
TEST_F(ZoneMechanisms, DynamicConveyorSpeedFollowsTheSlope) {
    struct Case {
        engine::Vector2 direction;
        float expected;
    };
    const engine::Vector2 right(1, 0);
    for (const Case& c :
         {Case{{1, 0}, 1.0f}, Case{{1, 1}, 0.75f}, Case{{0, 1}, 0.5f}, Case{{1, -1}, 1.5f}, Case{{-1, 0}, 1.0f}}) {
        EXPECT_NEAR(Game::ConveyorSystem::SlopeMultiplier(c.direction, right, 0.5f, 2.0f), c.expected, 1e-4f)
            << c.direction.x << ", " << c.direction.y;
    }
}

// ---- Force streams ----

TEST_F(ZoneMechanisms, ForceStreamSpeedThresholds) {
    // Along the push the result is 10 * (1 - speed / 4): full at rest, zero at 4, reversed to -10
    // at 8. Against it the result is 10 * (speed / 2 - 1): -5 at 1, zero at 2, 10 at 4. A speed of
    // exactly 0 belongs to the first formula.
    Game::ForceStream stream;
    stream.VelocityUpThreshold = 4.0f;
    stream.VelocityDownThreshold = 2.0f;
    const engine::Vector2 up(0, 1);
    struct Case {
        engine::Vector2 velocity;
        float expected;
    };
    for (const Case& c : {Case{{0, 0}, 10.0f}, Case{{0, 4}, 0.0f}, Case{{0, 8}, -10.0f}, Case{{0, -2}, 0.0f},
                          Case{{0, -4}, 10.0f}, Case{{0, -1}, -5.0f}}) {
        EXPECT_NEAR(Game::ForceStreamSystem::ThresholdScaled(stream, 10.0f, up, c.velocity), c.expected, 1e-4f)
            << c.velocity.y;
    }
    // A threshold of zero would divide by zero: the push stays as it is, finite.
    Game::ForceStream zero;
    for (const engine::Vector2 velocity : {engine::Vector2(0, 3), engine::Vector2(0, -3)})
        EXPECT_FLOAT_EQ(Game::ForceStreamSystem::ThresholdScaled(zero, 10.0f, up, velocity), 10.0f);
}

// ---- Liquids ----

TEST_F(ZoneMechanisms, LiquidJumpGrowsWithDepthBelowTheSurface) {
    // The surface is at y = 10. With a border of 2, y = 9 is half the way down, so the multiplier
    // is 0.5 + 0.5 * (1.5 - 0.5) = 1, and y = 8 reaches the maximum of 1.5. Deeper than the border
    // it is a plain 1, and at or above the surface it is the minimum. With a border of 0 or less
    // there is no range to divide by: 0.5 down to the surface, 1 below it.
    Game::Liquid liquid;
    liquid.JumpZoneBorder = 2.0f;
    liquid.MinJumpMultiplier = 0.5f;
    liquid.MaxJumpMultiplier = 1.5f;
    const engine::Vector2 corner(5, 10);
    struct Case {
        float y;
        float border;
        float expected;
    };
    for (const Case& c : {Case{10.5f, 2, 0.5f}, Case{10, 2, 0.5f}, Case{9, 2, 1.0f}, Case{8, 2, 1.5f}, Case{7, 2, 1.0f},
                          Case{10, 0, 0.5f}, Case{9.5f, 0, 1.0f}, Case{10.5f, -1, 0.5f}, Case{9.5f, -1, 1.0f}}) {
        liquid.JumpZoneBorder = c.border;
        const float q = Game::PlayerLiquidJumpSystem::DepthMultiplier(liquid, {0, c.y}, corner);
        EXPECT_FLOAT_EQ(q, c.expected) << "y " << c.y << ", border " << c.border;
    }
}

// Gravity points along +y here, so a positive y speed is sinking and the jump of 6 must come out
// as -6. Both multipliers are 1, which takes depth out of the result. The input is held through
// both steps, so the velocity is the only thing that differs between the refused jump and the
// accepted one.
TEST_F(ZoneMechanisms, LiquidJumpUnderReversedGravityKeepsTheSidewaysSpeedAndWaitsWhileSinking) {
    Physics(R"({"liquidJumpVelocity": 6})");
    AddFixed<Game::PlayerLiquidJumpSystem>();
    Start();
    root->gravity.SetSign(1.0f);
    engine::Rigidbody2D* body = nullptr;
    const ecs::Entity player = BodyEntity({0, 0}, &body);
    World().Replace<Game::Player>(player, Game::Player{});
    Game::Liquid liquid;
    liquid.JumpZoneBorder = 2.0f;
    liquid.MinJumpMultiplier = 1.0f;
    liquid.MaxJumpMultiplier = 1.0f;
    World().Replace<Game::Liquid>(player, liquid);
    SetInput(0.0f, 1.0f);

    body->SetVelocity({2, 3}); // moving along reversed gravity: sinking
    RunFixedOnce();
    EXPECT_FALSE(World().Has<Game::JumpCooldown>(player)) << "no jump while sinking";
    body->SetVelocity({2, -1}); // rising against it
    RunFixedOnce();
    ASSERT_TRUE(World().Has<Game::JumpCooldown>(player));
    EXPECT_NEAR(body->velocity().x, 2.0f, 1e-4f) << "the sideways speed is kept, not mirrored";
    EXPECT_NEAR(body->velocity().y, -6.0f, 1e-4f) << "the jump goes against gravity";
}

// The water is 4 high around y = 0, so its top is 2 and the damage line lies at 2 - 1 = 1. A
// player exactly on the line is spared and one at 0.9 is damaged, so the comparison is strict. The
// crate has no Player component and shows that other bodies are marked with Liquid too.
TEST_F(ZoneMechanisms, LiquidZoneMarksDamagesBelowTheLineAndHidesTheBubbleWhenEmpty) {
    AddFixed<Game::LiquidZoneSystem>();
    Start();
    engine::GameObject* water = Ground({0, 0}, {10, 4}, 0.0f, "Water");
    water->GetComponent<engine::BoxCollider2D>()->SetIsTrigger(true);
    engine::GameObject* bubble = engine::GameObject::Create("Bubble");
    // The bubble starts inactive, so finding it active after the step proves that the system
    // switched it on.
    bubble->SetActive(false);
    const ecs::Entity zone = World().NewEntity();
    Game::LiquidZone settings;
    settings.BubbleVFX = bubble;
    settings.DamageLineVerticalOffset = -1.0f;
    World().Replace<Game::LiquidZone>(zone, settings);
    World().Replace<Game::BoxCollider2DRef>(zone, Game::BoxCollider2DRef{water->GetComponent<engine::BoxCollider2D>()});

    const ecs::Entity onLine = BodyEntity({0, 1.0f}); // top 2 + offset -1
    const ecs::Entity below = BodyEntity({3, 0.9f});
    for (ecs::Entity e : {onLine, below}) World().Replace<Game::Player>(e, Game::Player{});
    const ecs::Entity crate = BodyEntity({-3, 0});
    Touch<Game::TriggerStay2DEvent>(zone, {onLine, below, crate});
    RunFixedOnce();
    EXPECT_FALSE(World().Has<Game::DamageEvent>(onLine));
    ASSERT_TRUE(World().Has<Game::DamageEvent>(below));
    EXPECT_TRUE(World().Get<Game::DamageEvent>(below)->DestroyEntity);
    EXPECT_TRUE(World().Has<Game::Liquid>(crate));
    EXPECT_TRUE(bubble->activeSelf());

    World().Del<Game::TriggerStay2DEvent>(zone);
    RunFixedOnce();
    EXPECT_FALSE(bubble->activeSelf()) << "nobody left inside: the bubble goes";
}

// ---- Lasers ----

TEST_F(ZoneMechanisms, LaserStopsAtAWallBeyondMoreTriggersThanOneCastReports) {
    AddFixed<Game::LaserSystem>();
    Start();
    // Turning the emitter by -90 degrees lays its up axis along +x, the line on which the sensors
    // and the wall are placed.
    engine::GameObject* emitterObject = Ground({0, 0}, {0.2f, 0.2f}, -90.0f, "Emitter"); // up axis along +x
    emitterObject->GetComponent<engine::BoxCollider2D>()->SetIsTrigger(true);
    auto* line = emitterObject->AddComponent<engine::LineRenderer>();
    // Pass-through triggers are those with an entity and no reflector.
    for (int i = 0; i < 25; ++i) {
        engine::GameObject* sensor = Ground({1.0f + static_cast<float>(i) * 0.5f, 0}, {0.2f, 2}, 0.0f, "Sensor");
        sensor->GetComponent<engine::BoxCollider2D>()->SetIsTrigger(true);
        Convert(sensor);
    }
    Ground({20, 0}, {1, 4}, 0.0f, "Wall");
    const ecs::Entity emitter = World().NewEntity();
    World().Replace<Game::Laser>(emitter, Game::Laser{line, 50.0f, 0, engine::LayerMask(~0)});
    World().Replace<Arvix::ECS::TransformRef>(emitter, Arvix::ECS::TransformRef{emitterObject->transform()});
    World().Replace<Game::BoxCollider2DRef>(emitter, Game::BoxCollider2DRef{
                                                         emitterObject->GetComponent<engine::BoxCollider2D>()});
    RunFixedOnce();
    // Two positions mean one straight beam without a reflection. The wall is 1 wide around x = 20,
    // so its face is at 19.5 and the beam ends 0.1 before it. The count is asserted first because
    // position 1 is read next.
    ASSERT_EQ(line->positionCount(), 2);
    EXPECT_NEAR(line->GetPosition(1).x, 19.4f, 1e-3f) << "the wall's face, less the beam's back-off";
}

// ---- Springs and trampolines ----

TEST_F(ZoneMechanisms, SpringPushesAfterItsReactionTimeAndFreesItselfWhenTheBodyIsGone) {
    AddFixed<Game::SpringPhysicsSystem>();
    Start();
    engine::Time::SetStepDuration(0.02f);
    const ecs::Entity spring = World().NewEntity();
    Game::Spring settings;
    settings.Impulse = 12.0f;
    settings.Direction = {0, 1};
    settings.ReactionTime = 0.09f;
    settings.PushCooldown = 0.3f;
    World().Replace<Game::Spring>(spring, settings);
    engine::Rigidbody2D* body = nullptr;
    const ecs::Entity rider = BodyEntity({0, 0}, &body);
    World().AddIfAbsent<Game::TrampolineProjectile>(rider);
    Touch<Game::TriggerEnter2DEvent>(spring, {rider});
    RunFixedOnce();
    // Entering is an event of one step. Left in place, it would present the same rider as entering
    // again on each step that follows.
    World().Del<Game::TriggerEnter2DEvent>(spring);
    int steps = 0;
    // The limit of 20 turns a spring that never pushes into a failed check instead of an endless
    // loop.
    while (!World().Has<Game::PushCooldown>(rider) && steps < 20) {
        RunFixedOnce();
        ++steps;
    }
    EXPECT_EQ(steps, 5);
    EXPECT_NEAR(body->velocity().y, 12.0f, 1e-4f);
    EXPECT_FALSE(World().Get<Game::Spring>(spring)->Activate);

    // The spring has let go of the first rider, so it can catch a second one, which dies during
    // the wait. Six steps run past the reaction time; a spring that kept waiting for the dead
    // rider would stay activated and catch nobody else.
    const ecs::Entity doomed = BodyEntity({0, 0});
    World().AddIfAbsent<Game::TrampolineProjectile>(doomed);
    Touch<Game::TriggerEnter2DEvent>(spring, {doomed});
    RunFixedOnce();
    World().Del<Game::TriggerEnter2DEvent>(spring);
    World().DelEntity(doomed);
    for (int i = 0; i < 6; ++i) RunFixedOnce();
    EXPECT_FALSE(World().Get<Game::Spring>(spring)->Activate) << "a spring whose body died catches again";
}

// The highest reachable point is 2 + 6 = 8. From y = 2 there are 6 units to climb, for which
// sqrt(2 * 9.81 * 6) alone gives about 10.85; the expected 10.95 is slightly more, and the
// tolerance of 0.01 tells the two apart. From y = 20 the climb would be negative and so would the
// value under the root.
TEST_F(ZoneMechanisms, TrampolineLaunchSpeed) {
    Game::Trampoline trampoline;
    trampoline.JumpPoint = {0, 2};
    trampoline.JumpHeight = 6.0f;
    EXPECT_NEAR(Game::TrampolinePhysicsSystem::LaunchSpeed(trampoline, 2.0f, 9.81f), 10.95f, 0.01f);
    EXPECT_FLOAT_EQ(Game::TrampolinePhysicsSystem::LaunchSpeed(trampoline, 20.0f, 9.81f), 0.0f)
        << "above the reachable height: no launch rather than NaN";
}

// ---- Traps ----

class ZoneTraps : public level_play_test::LevelPlayTest {
protected:
    // A trap holding the player (swallowed through its trigger) with the input turned off, as a
    // push or a conveyor leaves it; the test then asks it to let the player out.
    ecs::Entity SwallowedWithInputOff() {
        AddFixed<Game::TrapSettleSystem>();
        Start();
        engine::GameObject* trapObject = Ball({0, 0}, 0.8f, "Trap");
        trapObject->GetComponent<engine::Rigidbody2D>()->SetGravityScale(0.0f);
        // The trap's own speed of (3, 0), kept constant by the missing gravity, is what a released
        // player is expected to inherit.
        trapObject->GetComponent<engine::Rigidbody2D>()->SetVelocity({3, 0});
        const ecs::Entity trap = World().NewEntity();
        World().Replace<Game::Rigidbody2DRef>(trap,
                                              Game::Rigidbody2DRef{trapObject->GetComponent<engine::Rigidbody2D>()});
        World().Replace<Arvix::ECS::TransformRef>(trap, Arvix::ECS::TransformRef{trapObject->transform()});
        Game::Trap settings;
        // With this flag the trap holds the player until MoveOut is set, so the moment of release
        // is in the test's hands.
        settings.MoveOutByTrigger = true;
        World().Replace<Game::Trap>(trap, settings);
        const ecs::Entity player = World().NewEntity();
        World().Replace<Game::Player>(player, Game::Player{});
        Game::TriggerStay2DEvent stay;
        stay.Other.Add(player);
        World().Replace<Game::TriggerStay2DEvent>(trap, std::move(stay));
        RunFixedOnce();
        // Swallowing deletes the player's entity and puts the Player component on the trap. These
        // are EXPECT checks because the ASSERT macros return without a value and cannot be used in
        // a function that returns an entity.
        EXPECT_FALSE(World().IsAlive(player));
        EXPECT_TRUE(World().Has<Game::Player>(trap));
        // The event still lists the dead player, so it goes before the next step. The input is
        // turned off only after the swallowing step, so that the release is what meets it switched
        // off.
        World().Del<Game::TriggerStay2DEvent>(trap);
        root->input.SetIsActive(false);
        World().Get<Game::Trap>(trap)->MoveOut = true;
        return trap;
    }
};

// One step is enough for the release. The player leaves with the trap's sideways speed of 3 and
// the jump velocity of 7.5 on top of the trap's vertical speed of 0, one unit above the trap at y
// = 0.
TEST_F(ZoneTraps, ReleaseLetsANewPlayerOutWithTheTrapsSpeedAndGivesTheInputBack) {
    Physics(R"({"jumpVelocity": 7.5})");
    Game(R"({"playerPrefab": {"asset": "92e1aa40-46ac-4998-bd2d-0e9a698af25e"}})");
    const ecs::Entity trap = SwallowedWithInputOff();
    RunFixedOnce();
    EXPECT_FALSE(World().Has<Game::Player>(trap));
    EXPECT_FALSE(World().Get<Game::Trap>(trap)->Activate);
    EXPECT_TRUE(root->input.IsActive()) << "nothing else would give back what was off before the swallow";
    engine::GameObject* released = nullptr;
    // Searching only root objects is part of the check: a player still parented to the trap would
    // not be found. Objects already being destroyed are skipped.
    for (engine::GameObject* object : engine::SceneRegistry::LoadedScenes().front().GetRootGameObjects())
        if (object->name() == "Player" && !object->IsDestroying()) released = object;
    ASSERT_NE(released, nullptr) << "a new player came out, detached from the trap";
    const auto* body = released->GetComponent<engine::Rigidbody2D>();
    EXPECT_NEAR(body->velocity().x, 3.0f, 1e-4f);
    EXPECT_NEAR(body->velocity().y, 7.5f, 1e-4f);
    EXPECT_NEAR(released->transform()->position().y, 1.0f, 1e-4f) << "one unit against gravity";
}

// No game settings are given here, so there is no template to build a new player from. MoveOut is
// set, and still the trap must stay activated and keep the Player component through all five
// steps, with one warning in total.
TEST_F(ZoneTraps, WithoutAPlayerTemplateTheTrapKeepsThePlayerRatherThanLoseIt) {
    const ecs::Entity trap = SwallowedWithInputOff();
    for (int step = 0; step < 5; ++step) RunFixedOnce();
    EXPECT_TRUE(World().Has<Game::Player>(trap)) << "the player is still there, inside the trap";
    EXPECT_TRUE(World().Get<Game::Trap>(trap)->Activate);
    EXPECT_EQ(Warnings("GameSettings.playerPrefab"), 1) << "said once, not every step";
}

} // namespace
