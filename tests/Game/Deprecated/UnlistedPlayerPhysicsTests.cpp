/*
 * Runs the player, gravity and camera systems in isolation and checks what each writes to
 * components, bodies or the global gravity. Apart from the asset check, each test adds a single
 * system, so state that another system would have produced is set by hand before the step. Results
 * that are plain component values are read right after a fixed run; results that are velocities
 * need a physics step as well. Table-driven tests reuse their entities or world between cases, so
 * some cases depend on what the earlier ones left behind.
 */
#include <cmath>
#include <string>

#include "Arvix/ECS/TransformRef.h"
#include "Engine/Animation/AnimationTypes.h"
#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/CameraRig/CameraRig.h"
#include "Engine/Loop/Time.h"
#include "Engine/Physics/PhysicsMaterial2D.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Scenes/Assets.h"
#include "Game/Components/BottomCollision.h"
#include "Game/Components/BottomWideCollision.h"
#include "Game/Components/FacingDirection.h"
#include "Game/Components/JumpCooldown.h"
#include "Game/Components/NewPlayer.h"
#include "Game/Components/ProCamera2DRef.h"
#include "Game/Components/RaycastLeftCollision.h"
#include "Game/Components/RaycastRightCollision.h"
#include "Game/Components/RotateTo.h"
#include "Game/Components/SkeletonAnimationRef.h"
#include "Game/Components/SwitchGravityDirection.h"
#include "Game/Components/TriggerEnter2DEvent.h"
#include "Game/Deprecated/PhysicsUpdate/CameraRotationSystem.h"
#include "Game/Deprecated/PhysicsUpdate/GravitySwitchSystem.h"
#include "Game/Deprecated/PhysicsUpdate/NewPlayerFrictionSystem.h"
#include "Game/Deprecated/PhysicsUpdate/NewPlayerGroundCheckSystem.h"
#include "Game/Deprecated/PhysicsUpdate/NewPlayerJumpSystem.h"
#include "Game/Deprecated/PhysicsUpdate/NewPlayerMovementSystem.h"
#include "Game/Deprecated/PhysicsUpdate/NewPlayerRotationSystem.h"
#include "Game/Deprecated/PhysicsUpdate/NewPlayerSlopesCheckSystem.h"
#include "Game/Deprecated/PhysicsUpdate/NewPlayerStateSystem.h"
#include "Game/Settings/SettingsTypes.h"
#include "Game/Systems/PlayerBallFixture.h"
#include "Support/ContentTest.h"

namespace {

using Game::NewPlayer;

// The tuning asset in content: speeds 3..6 (air 2..5), slopes 10..50 degrees, walkable to 50,
// rays 1 long, jumps 2.5..1.5 high, frictions 0.6 flat, 0.4 default ground, 0.8..2 on slopes.
constexpr const char* Settings = "ed14d072-cf85-4221-9cea-f114e1015e7a";

// Shared ground for the tests: loaded content, registered settings and animation types, and a
// known gravity. Balls made here carry the tuning asset's id, so the expected speeds, angles and
// frictions below follow from that asset and change with it.
class UnlistedPlayerPhysics : public testing_support::ContentTestOf<system_test::PlayerBallTest> {
protected:
    void SetUp() override {
        ContentTestOf::SetUp();
        Game::RegisterSettingsTypes();
        engine::RegisterAnimationTypes();
        // Gravity is global engine state and several tests change it, so it is set again before
        // each test.
        engine::Physics2D::SetGravity({0, -9.81f});
    }

    // The fresh component replaces whatever the ball was built with, so every field except the
    // settings id starts at its default. A test can therefore rely on a new ball not being
    // grounded.
    ecs::Entity NewBall(engine::Vector2 position = {0, 0}) {
        const ecs::Entity entity = PlayerBall(position);
        NewPlayer player;
        player.Settings.id = Settings;
        World().Replace<NewPlayer>(entity, player);
        return entity;
    }
    NewPlayer& State(ecs::Entity entity) { return *World().Get<NewPlayer>(entity); }
    const Game::NewPlayerPhysicsSettings& Tuning() {
        return *engine::Assets::Load<Game::NewPlayerPhysicsSettings>(Settings);
    }
    // Systems run first and physics second, so a force added by a system already shows in the
    // body's velocity on return. With the order reversed, the velocity checks would read the state
    // before the force.
    void Step() {
        RunFixedOnce();
        engine::PhysicsWorld::Get().Step();
    }
};

TEST_F(UnlistedPlayerPhysics, TheTuningAssetLoadsWithEveryField) {
    const auto* settings = engine::Assets::Load<Game::NewPlayerPhysicsSettings>(Settings);
    ASSERT_NE(settings, nullptr);
    EXPECT_FLOAT_EQ(settings->MaxSpeed(), 6.0f);
    EXPECT_EQ(settings->MaxSlopeAngle(), 50);
    EXPECT_FLOAT_EQ(settings->MaxSlopeFriction(), 2.0f);
}

// Speeds split along the body's own axes; the states follow them with a 0.1 dead band.
TEST_F(UnlistedPlayerPhysics, StateSplitsVelocityAlongTheBodyAndClassifiesIt) {
    // The velocity is given in world axes, while horizontal and vertical are the expected speeds
    // along the body's own right and up.
    struct Case {
        const char* name;
        float bodyAngle;
        engine::Vector2 velocity;
        bool grounded, onSlope;
        float horizontal, vertical;
        Game::AirState air;
        Game::SlopeState slope;
        Game::MovementState movement;
    };
    using A = Game::AirState;
    using S = Game::SlopeState;
    using M = Game::MovementState;
    // At 90 degrees the body's right is (0, 1) and its up is (-1, 0), so velocity (2, 0) gives 0
    // along right and -2 along up, which counts as falling. At 180 degrees right is (-1, 0), so
    // the same velocity gives -2 and 0. For the dead band, 0.2 on a slope is ascending, but 0.05
    // stays neutral.
    const Case cases[] = {
        {"up a slope at 0.2", 0, {0, 0.2f}, true, true, 0, 0.2f, A::Neutral, S::Ascending, M::Idle},
        {"up a slope at 0.05", 0, {0, 0.05f}, true, true, 0, 0.05f, A::Neutral, S::Neutral, M::Idle},
        {"down a slope", 0, {1, -0.5f}, true, true, 1, -0.5f, A::Neutral, S::Descending, M::Moving},
        {"flat ground ignores vertical speed", 0, {0, 3}, true, false, 0, 3, A::Neutral, S::Neutral, M::Idle},
        {"rising", 0, {-2, 1}, false, true, -2, 1, A::Rising, S::Neutral, M::Moving},
        {"falling", 0, {0.05f, -1}, false, false, 0.05f, -1, A::Falling, S::Neutral, M::Idle},
        {"turned body: world x is its down", 90, {2, 0}, false, false, 0, -2, A::Falling, S::Neutral, M::Idle},
        {"upside down", 180, {2, 0}, true, false, -2, 0, A::Neutral, S::Neutral, M::Moving},
        {"at rest", 0, {0, 0}, false, false, 0, 0, A::Neutral, S::Neutral, M::Idle},
    };
    AddFixed<Game::NewPlayerStateSystem>();
    Start();
    const ecs::Entity ball = NewBall();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World().Get<Arvix::ECS::TransformRef>(ball)->Transform->SetEulerAngles({0, 0, c.bodyAngle});
        Body(ball).SetVelocity(c.velocity);
        State(ball).IsGrounded = c.grounded;
        State(ball).IsOnSlope = c.onSlope;
        // Each case starts from a stale value, so a system that skipped writing the slope state
        // would fail wherever Neutral or Ascending is expected.
        State(ball).SlopeState = S::Descending;
        RunFixedOnce();
        EXPECT_NEAR(State(ball).HorizontalSpeed, c.horizontal, 1e-4f);
        EXPECT_NEAR(State(ball).VerticalSpeed, c.vertical, 1e-4f);
        EXPECT_EQ(State(ball).AirState, c.air);
        EXPECT_EQ(State(ball).SlopeState, c.slope);
        EXPECT_EQ(State(ball).MovementState, c.movement);
    }
}

// Being grounded depends on the contact components, while the ray below only supplies the
// friction. The ball over ice reads 0.05, the one over a slab without a material reads the default
// 0.4, and the wide contact at x = 30, with no slab beneath it, is grounded with 0.4 as well.
TEST_F(UnlistedPlayerPhysics, GroundBelowGivesItsFrictionOrTheDefault) {
    AddFixed<Game::NewPlayerGroundCheckSystem>();
    Start();
    engine::GameObject* icy = Ground({0, -0.6f}, {4, 0.1f});
    icy->GetComponent<engine::BoxCollider2D>()->SetSharedMaterial(engine::PhysicsMaterial2D::Create("ice", 0.05f, 0));
    Ground({10, -0.6f}, {4, 0.1f}); // no material
    const ecs::Entity onIce = NewBall({0, 0});
    const ecs::Entity onPlain = NewBall({10, 0});
    const ecs::Entity inAir = NewBall({20, 0});
    const ecs::Entity wide = NewBall({30, 0});
    const ecs::Entity untouched = NewBall({0.0f, 0});
    // The wide ball is left out of this loop, so each of the two contact kinds is shown to be
    // enough by itself.
    for (ecs::Entity e : {onIce, onPlain, inAir}) World().Replace<Game::BottomCollision>(e, {});
    World().Replace<Game::BottomWideCollision>(wide, {});
    Body(untouched).SetPosition({-1.2f, 0}); // over the ice, but no contact below
    // A leftover friction shows that losing the ground resets the value to 0 instead of keeping
    // the last surface's.
    State(inAir).SurfaceFriction = 5;

    RunFixedOnce();

    EXPECT_TRUE(State(onIce).IsGrounded);
    EXPECT_FLOAT_EQ(State(onIce).SurfaceFriction, 0.05f);
    EXPECT_TRUE(State(onPlain).IsGrounded);
    EXPECT_FLOAT_EQ(State(onPlain).SurfaceFriction, 0.4f) << "default ground friction";
    EXPECT_FALSE(State(inAir).IsGrounded);
    EXPECT_FLOAT_EQ(State(inAir).SurfaceFriction, 0.0f);
    EXPECT_TRUE(State(wide).IsGrounded) << "a wide bottom contact is ground without a ray hit";
    EXPECT_FLOAT_EQ(State(wide).SurfaceFriction, 0.4f);
    EXPECT_FALSE(State(untouched).IsGrounded) << "a ray hit alone is not ground";
}

TEST_F(UnlistedPlayerPhysics, SlopesBelowAreMeasuredAndSteepOnesAreNotWalkable) {
    struct Case {
        const char* name;
        float angle;
        bool onSlope, canWalk;
    };
    // With slopes counted from 10 degrees and walkable to 50, 30 passes both tests and 60 only the
    // first. Flat ground also reports CanWalkOnSlope as false, so that flag means something only
    // together with IsOnSlope.
    const Case cases[] = {
        {"flat", 0, false, false},
        {"gentle", 30, true, true},
        {"steep", 60, true, false},
    };
    AddFixed<Game::NewPlayerSlopesCheckSystem>();
    Start();
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A ball resting on the slope's surface: its centre one radius along the normal.
        const float rad = c.angle * engine::Mathf::Deg2Rad;
        // This is straight up turned counter-clockwise by the angle: 30 degrees gives about (-0.5,
        // 0.866), and the tangent's x checked below is then about -0.866.
        const engine::Vector2 normal{-std::sin(rad), std::cos(rad)};
        Ground({x, 0}, {6, 0.2f}, c.angle);
        // The distance runs from the slab's own position, not from its surface, so it has to cover
        // part of the slab's thickness besides the ball's radius.
        const ecs::Entity ball = NewBall(engine::Vector2{x, 0} + normal * 0.62f);
        RunFixedOnce();
        EXPECT_EQ(State(ball).IsOnSlope, c.onSlope);
        EXPECT_EQ(State(ball).CanWalkOnSlope, c.canWalk);
        EXPECT_NEAR(State(ball).SlopeDownAngle, c.angle, 0.01f);
        EXPECT_NEAR(State(ball).SlopeHitNormal.x, normal.x, 1e-3f);
        EXPECT_NEAR(State(ball).SlopeForceVector.x, -normal.y, 1e-3f) << "the tangent, a quarter turn from the normal";
        // Earlier slabs stay in the world. Spacing of 20 for slabs 6 wide keeps a ray 1 long from
        // hitting a neighbour's slab.
        x += 20;
    }
}

// Friction is zero while input is pressed, while rising, without ground and on an unwalkable
// slope. Otherwise it is the flat value or a value scaled by the slope's angle.
TEST_F(UnlistedPlayerPhysics, FrictionFollowsStateAndReusesOneMaterialPerValue) {
    struct Case {
        const char* name;
        Game::AirState air;
        bool grounded, onSlope, canWalk, pressed;
        float slopeAngle;
        float friction;
    };
    using A = Game::AirState;
    // Slopes of 10 to 50 degrees map linearly to frictions of 0.8 to 2. At 30 degrees the fraction
    // is (30 - 10) / 40 = 0.5, so the friction is 0.8 + 0.5 * 1.2 = 1.4. At 5 degrees the fraction
    // is held at 0, which gives 0.8 rather than something lower.
    const Case cases[] = {
        {"flat at rest", A::Neutral, true, false, false, false, 0, 0.6f},
        {"pressed", A::Neutral, true, false, false, true, 0, 0},
        {"rising", A::Rising, true, false, false, false, 0, 0},
        {"not grounded", A::Neutral, false, false, false, false, 0, 0},
        {"unwalkable slope", A::Neutral, true, true, false, false, 60, 0},
        {"walkable slope halfway", A::Neutral, true, true, true, false, 30, 1.4f},
        {"below the slope range", A::Neutral, true, true, true, false, 5, 0.8f},
    };
    auto& system = AddFixed<Game::NewPlayerFrictionSystem>();
    Start();
    const ecs::Entity ball = NewBall();
    // The twin gets the same state as the ball in every case, so both must end up with the same
    // material.
    const ecs::Entity twin = NewBall({5, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (ecs::Entity e : {ball, twin}) {
            NewPlayer& p = State(e);
            p.AirState = c.air;
            p.IsGrounded = c.grounded;
            p.IsOnSlope = c.onSlope;
            p.CanWalkOnSlope = c.canWalk;
            p.SlopeDownAngle = c.slopeAngle;
        }
        SetInput(c.pressed ? 1.0f : 0.0f);
        RunFixedOnce();
        // Kept across the second run, so a replacement with an equal friction would still be
        // noticed.
        const auto material = Body(ball).sharedMaterial();
        ASSERT_TRUE(material);
        EXPECT_NEAR(material->friction(), c.friction, 1e-5f);
        RunFixedOnce();
        EXPECT_EQ(Body(ball).sharedMaterial(), material) << "no new material per step";
        EXPECT_EQ(Body(twin).sharedMaterial(), material) << "one material per value";
        // The lookup uses the friction read back from the material, not c.friction, because an
        // interpolated value such as 1.4 may differ from the literal in its last bits.
        EXPECT_EQ(system.Material(material->friction()), material);
    }
}

TEST_F(UnlistedPlayerPhysics, MovementReachesTargetSpeedInTheSetTimeUnlessPressingIntoAWall) {
    AddFixed<Game::NewPlayerMovementSystem>();
    Start();
    const ecs::Entity ball = NewBall();
    Body(ball).SetGravityScale(0); // no weight: the force is the acceleration alone
    // Grounded selects the ground speeds, whose maximum is 6; the air maximum is 5.
    State(ball).IsGrounded = true;
    SetInput(1);
    Step();
    // Idle start: 0.3 s to 6 units/s, one step (0.02 s) used: a = 6 / 0.28.
    const float dt = engine::Time::StepDuration();
    EXPECT_NEAR(State(ball).T, 0.3f - dt, 1e-6f);
    EXPECT_FLOAT_EQ(State(ball).V1, 6.0f);
    // With dt = 0.02 the acceleration is 6 / 0.28, about 21.43, so one step adds about 0.43 to the
    // speed.
    EXPECT_NEAR(Body(ball).velocity().x, 6.0f / (0.3f - dt) * dt, 1e-3f);

    // Pressing into a wall on the right adds nothing.
    const engine::Vector2 before = Body(ball).velocity();
    // The contact component alone stands for the wall; there is no collider that could stop the
    // ball, so an unchanged velocity must come from the system adding no force.
    World().Replace<Game::RaycastRightCollision>(ball, {0.52f});
    Step();
    EXPECT_NEAR(Body(ball).velocity().x, before.x, 1e-5f);

    // The same wall does not stop a push to the left.
    SetInput(-1);
    // The state system is not running here, so the movement state and speed it would write are set
    // by hand. Moving right with input to the left is what makes this a turn.
    State(ball).MovementState = Game::MovementState::Moving;
    State(ball).HorizontalSpeed = before.x;
    Step();
    EXPECT_LT(Body(ball).velocity().x, before.x);
    EXPECT_FLOAT_EQ(State(ball).V1, -6.0f);
    EXPECT_NEAR(State(ball).T, 0.15f - dt, 1e-6f) << "turning uses the opposite-direction time";
}

TEST_F(UnlistedPlayerPhysics, MovementOnFlatGroundMakesUpForFriction) {
    AddFixed<Game::NewPlayerMovementSystem>();
    Start();
    engine::PhysicsWorld::Get();
    const ecs::Entity ball = NewBall();
    // The body's 0.25 and the surface's 1.0 are the two factors under the square root in the
    // expected value below.
    Body(ball).SetSharedMaterial(engine::PhysicsMaterial2D::Create("b", 0.25f, 0));
    NewPlayer& p = State(ball);
    p.IsGrounded = true;
    p.SurfaceFriction = 1.0f;
    p.MovementState = Game::MovementState::Moving;
    p.HorizontalSpeed = 6;
    p.V1 = 6;
    p.T = 0; // already at target: no acceleration, only the compensation
    SetInput(1);
    Step();
    // c = 9.81 * sqrt(1 * 0.25) against gravity's pull along the way down: x gains c * dt.
    EXPECT_NEAR(Body(ball).velocity().x, 9.81f * 0.5f * engine::Time::StepDuration(), 1e-3f);
}

// A jump needs ground and a gravity scale that is not negative. The cooldown component is the sign
// that one took place, so its absence proves a refusal.
TEST_F(UnlistedPlayerPhysics, JumpReachesItsHeightAndANegativeGravityScaleCannotJump) {
    AddFixed<Game::NewPlayerJumpSystem>();
    Start();
    const ecs::Entity ball = NewBall();
    const ecs::Entity inverted = NewBall({5, 0});
    const ecs::Entity airborne = NewBall({10, 0});
    State(ball).IsGrounded = true;
    State(inverted).IsGrounded = true;
    // A scale of -1 would make the term under the root 2 * -9.81 * 2.5 = -49.05 and the take-off
    // speed NaN, which is why the velocity is checked for being finite.
    Body(inverted).SetGravityScale(-1);
    // The second argument is the jump input; the first, horizontal one stays at 0.
    SetInput(0, 1);
    RunFixedOnce();
    engine::PhysicsWorld::Get().Step();

    // v = sqrt(2 * 9.81 * 2.5) on flat ground, less one step of gravity.
    const float takeOff = std::sqrt(2.0f * 9.81f * 2.5f);
    // The take-off speed is about 7.0, and one step of gravity takes off 9.81 * 0.02, about 0.2.
    EXPECT_NEAR(Body(ball).velocity().y, takeOff - 9.81f * engine::Time::StepDuration(), 0.02f);
    ASSERT_TRUE(World().Has<Game::JumpCooldown>(ball));
    EXPECT_FLOAT_EQ(World().Get<Game::JumpCooldown>(ball)->Duration, 0.2f);
    EXPECT_TRUE(std::isfinite(Body(inverted).velocity().y));
    EXPECT_FALSE(World().Has<Game::JumpCooldown>(inverted)) << "no jump under a negative gravity scale";
    EXPECT_FALSE(World().Has<Game::JumpCooldown>(airborne));
}

TEST_F(UnlistedPlayerPhysics, RotationFacesTheStickAndStandsAgainstGravityUnlessThereIsNone) {
    AddFixed<Game::NewPlayerRotationSystem>();
    Start();
    const ecs::Entity ball = NewBall();
    engine::GameObject* graphics = engine::GameObject::Create("Graphics");
    auto* skeleton = graphics->AddComponent<engine::SkeletonAnimation>();
    World().Replace<Game::SkeletonAnimationRef>(ball, {skeleton, nullptr});
    // Facing starts opposite to what the first case expects, so that case has to turn the ball.
    World().Replace<Game::FacingDirection>(ball, {Game::Direction::Right});

    struct Case {
        engine::Vector2 gravity;
        float input;
        float rotation;
        Game::Direction facing;
        float scaleX;
    };
    // The order of the cases matters, because facing and rotation carry over. Cases with input 0
    // keep the previous facing: Left from the first to the second, Right from the third to the
    // fourth. The rotation points the body's down along gravity, so a pull towards +x gives 90
    // degrees. Without gravity there is no direction to take, and the last case keeps the 270 of
    // the one before it.
    const Case cases[] = {
        {{0, -9.81f}, -1, 0, Game::Direction::Left, -1},    {{9.81f, 0}, 0, 90, Game::Direction::Left, -1},
        {{0, 9.81f}, 0.5f, 180, Game::Direction::Right, 1}, {{-9.81f, 0}, 0, 270, Game::Direction::Right, 1},
        {{0, 0}, -1, 270, Game::Direction::Left, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rotation);
        engine::Physics2D::SetGravity(c.gravity);
        SetInput(c.input);
        RunFixedOnce();
        EXPECT_NEAR(Body(ball).rotation(), c.rotation, 1e-3f);
        EXPECT_TRUE(std::isfinite(Body(ball).rotation()));
        EXPECT_EQ(World().Get<Game::FacingDirection>(ball)->Direction, c.facing);
        EXPECT_FLOAT_EQ(graphics->transform()->localScale().x, c.scaleX);
    }
}

TEST_F(UnlistedPlayerPhysics, GravitySwitchesOnTriggerEntry) {
    AddFixed<Game::GravitySwitchSystem>();
    Start();
    const ecs::Entity idle = World().NewEntity();
    // A switch nobody has entered must have no effect, and its distinct value of 20 would show up
    // in either check if it did.
    World().Replace<Game::SwitchGravityDirection>(idle, {{0, 20}});
    RunFixedOnce();
    EXPECT_FLOAT_EQ(engine::Physics2D::gravity().y, -9.81f);

    const ecs::Entity entered = World().NewEntity();
    World().Replace<Game::SwitchGravityDirection>(entered, {{3, 0}});
    // The event on the switch's own entity is what sets it off. The idle switch is still present
    // in this run and must not compete.
    World().Replace<Game::TriggerEnter2DEvent>(entered, {});
    RunFixedOnce();
    EXPECT_FLOAT_EQ(engine::Physics2D::gravity().x, 3.0f) << "the switch's vector, length included";
    EXPECT_FLOAT_EQ(engine::Physics2D::gravity().y, 0.0f);
}

TEST_F(UnlistedPlayerPhysics, CameraTurnsWithGravityOnceEachTurnIsDone) {
    // Downward gravity is expressed as 360 degrees instead of 0, so code comparing these angles
    // must treat the two as the same orientation.
    EXPECT_FLOAT_EQ(Game::CameraRotationSystem::TargetAngle({0, -1}), 360.0f);
    EXPECT_FLOAT_EQ(Game::CameraRotationSystem::TargetAngle({1, 0}), 90.0f);
    EXPECT_FLOAT_EQ(Game::CameraRotationSystem::TargetAngle({0, 1}), 180.0f);
    EXPECT_FLOAT_EQ(Game::CameraRotationSystem::TargetAngle({-1, 0}), 270.0f);

    AddFixed<Game::CameraRotationSystem>();
    auto* rig = engine::GameObject::Create("Camera")->AddComponent<engine::CameraRig>();
    const ecs::Entity camera = World().NewEntity();
    World().Replace<Game::ProCamera2DRef>(camera, {rig, false, nullptr});
    Start();
    RunFixedOnce();
    EXPECT_FALSE(World().Has<Game::RotateTo>(camera)) << "no change of gravity, no turn";

    engine::Physics2D::SetGravity({9.81f, 0});
    RunFixedOnce();
    ASSERT_TRUE(World().Has<Game::RotateTo>(camera));
    EXPECT_FLOAT_EQ(World().Get<Game::RotateTo>(camera)->EndValue.z, 90.0f);
    EXPECT_FLOAT_EQ(World().Get<Game::RotateTo>(camera)->RotationTime, 0.5f);

    // A change during the turn waits for it to end.
    engine::Physics2D::SetGravity({0, 9.81f});
    RunFixedOnce();
    EXPECT_FLOAT_EQ(World().Get<Game::RotateTo>(camera)->EndValue.z, 90.0f);
    // No other system is running to finish the turn, so removing the component by hand plays that
    // part. The next run must still notice that gravity differs from the finished turn's target
    // and start the one to 180.
    World().Del<Game::RotateTo>(camera);
    RunFixedOnce();
    ASSERT_TRUE(World().Has<Game::RotateTo>(camera));
    EXPECT_FLOAT_EQ(World().Get<Game::RotateTo>(camera)->EndValue.z, 180.0f);
}

} // namespace
