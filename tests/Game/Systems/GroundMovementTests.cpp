/*
 * Checks the ground movement systems by giving the player contacts, input and a velocity, running
 * one fixed step and comparing the force or the new velocity with hand-worked numbers. Contacts
 * are written straight to the player's components and do not come from a real floor. The drive
 * pushes along the ground, the soft cap slows a player who is too fast under input, and two brakes
 * act without input, one on the step of landing and one while resting. Steps last 0.02 s.
 */
#include <limits>
#include <string>
#include <vector>

#include "Engine/Math/AnimationCurve.h"
#include "Game/Components/BottomCollision.h"
#include "Game/Components/BottomWideCollision.h"
#include "Game/Components/BottomWideSavedCollision.h"
#include "Game/Components/ConveyorMode.h"
#include "Game/Components/ExplosionCooldown.h"
#include "Game/Components/ForceStreamInfluence.h"
#include "Game/Components/JumpCooldown.h"
#include "Game/Components/MostStableCollision.h"
#include "Game/Components/PlayerLandedStopEffect.h"
#include "Game/Components/PlayerMoveInputStart.h"
#include "Game/Components/PlayerMoveInputSwitch.h"
#include "Game/Components/PushCooldown.h"
#include "Game/Components/RaycastBottomCollision.h"
#include "Game/Components/TopLeftCollision.h"
#include "Game/Components/TopRightCollision.h"
#include "Game/Systems/FixedUpdate/PlayerInputCancelEffectPhysicsSystem.h"
#include "Game/Systems/FixedUpdate/PlayerInputStartEffectPhysicsSystem.h"
#include "Game/Systems/FixedUpdate/PlayerInputSwitchEffectPhysicsSystem.h"
#include "Game/Systems/FixedUpdate/PlayerJustLandedStopEffectPhysicsSystem.h"
#include "Game/Systems/FixedUpdate/PlayerLandedDecelerationEffectPhysicsSystem.h"
#include "Game/Systems/FixedUpdate/PlayerLandedMovePhysicsSystem.h"
#include "Game/Systems/FixedUpdate/PlayerLandedStopEffectPhysicsSystem.h"
#include "Game/Systems/FixedUpdate/PlayerMoveInputSwitchSystem.h"
#include "PlayerMovementSupport.h"

namespace {

using engine::Vector2;

constexpr float kHalf = 0.70710678f; // sine and cosine of 45 degrees

// landedAccelerationCurve: 1 - |v| / 10; landedAccelerationNotPushingCurve: 0.25 + 0.05 |v|;
// justLandedStopCurve: 0.5 - 0.3 t.
constexpr const char* kSettings = R"({
    "landedAcceleration": 10, "moveInputStartDuration": 0.1, "accelerationMaxVelocity": 5,
    "landedDeceleration": 50,
    "landedAccelerationCurve": {"keys": [{"time": 0, "value": 1, "inTangent": -0.1, "outTangent": -0.1},
                                         {"time": 10, "value": 0, "inTangent": -0.1, "outTangent": -0.1}]},
    "landedAccelerationNotPushingCurve": {"keys": [{"time": 0, "value": 0.25, "inTangent": 0.05, "outTangent": 0.05},
                                                   {"time": 10, "value": 0.75, "inTangent": 0.05, "outTangent": 0.05}]},
    "justLandedStopCurve": {"keys": [{"time": -1, "value": 0.8, "inTangent": -0.3, "outTangent": -0.3},
                                     {"time": 1, "value": 0.2, "inTangent": -0.3, "outTangent": -0.3}]}
})";

// Each tag is one bit, and the enum is unscoped so that a table row can join several with | and
// keep them in a plain int.
enum Tag {
    TopRight = 1 << 0,
    TopLeft = 1 << 1,
    Explosion = 1 << 2,
    Push = 1 << 3,
    Wide = 1 << 4,
    Saved = 1 << 5,
    Ray = 1 << 6,
    Jumping = 1 << 7,
    Stream = 1 << 8,
    Conveyor = 1 << 9,
};

class GroundMovement : public system_test::PlayerMovementTest {
protected:
    void SetUp() override {
        PlayerMovementTest::SetUp();
        Physics(kSettings);
    }
    // Writes all ten tags on every call, removing those whose bit is clear. A row therefore starts
    // from exactly its own tags and keeps none from the row before.
    void SetTags(int tags) {
        SetTag<Game::TopRightCollision>(tags & TopRight);
        SetTag<Game::TopLeftCollision>(tags & TopLeft);
        SetTag<Game::ExplosionCooldown>(tags & Explosion);
        SetTag<Game::PushCooldown>(tags & Push);
        SetTag<Game::BottomWideCollision>(tags & Wide);
        SetTag<Game::BottomWideSavedCollision>(tags & Saved);
        SetTag<Game::RaycastBottomCollision>(tags & Ray);
        SetTag<Game::JumpCooldown>(tags & Jumping);
        SetTag<Game::ForceStreamInfluence>(tags & Stream);
        SetTag<Game::ConveyorMode>(tags & Conveyor);
    }
    // The direction is the ground's normal: {0, 1} is flat, and {-kHalf, kHalf} is a slope rising
    // to the right, where input 1 drives along {kHalf, kHalf}. The second vector matters to the
    // brake tests, which work out their strength from it.
    void Ground(Vector2 positiveDirection, Vector2 landedFrictionVelocity = {}) {
        World().Replace<Game::BottomCollision>(player, {});
        World().Replace<Game::MostStableCollision>(player, {positiveDirection, landedFrictionVelocity});
    }
};

struct DriveCase {
    std::string name;
    float h;
    Vector2 velocity;
    Vector2 ground; // PositiveDirection
    int tags;
    bool switched;
    float timer;
    Vector2 force;
};

// Mass 2 and landedAcceleration 10: the full force of h = 1 is 20.
TEST_F(GroundMovement, TheDriveIsAForceAlongTheGroundShapedBySpeedPushingAndTheHoldGate) {
    AddFixed<Game::PlayerLandedMovePhysicsSystem>();
    MakePlayer();
    Start();
    const Vector2 flat{0, 1};
    const Vector2 risingRight{-kHalf, kHalf};
    const Vector2 risingLeft{kHalf, kHalf};
    // Force = 20 * h * speed factor * push factor. Moving at 4 with the input gives 20 * 0.6 *
    // 0.45 = 5.4; pushing a box, or after a reversal, the last factor is 1 and the result 12. On a
    // slope the push factor doubles: at speed 2 it is 20 * 0.8 * 0.7 = 11.2. At speed 8 the
    // doubled 0.65 would be 1.3 and is held at 1, which leaves 20 * 0.2 = 4.
    const std::vector<DriveCase> cases = {
        {"from rest both factors are 1", 1, {0, 0}, flat, 0, false, 0.5f, {20, 0}},
        {"half stick", 0.5f, {0, 0}, flat, 0, false, 0.5f, {10, 0}},
        {"with the motion: speed curve and not-pushing curve", 1, {4, 0}, flat, 0, false, 0.5f, {5.4f, 0}},
        {"pushing a box on the moving side", 1, {4, 0}, flat, TopRight, false, 0.5f, {12, 0}},
        {"a contact on the other side is no push", 1, {4, 0}, flat, TopLeft, false, 0.5f, {5.4f, 0}},
        {"leftwards with the motion", -1, {-4, 0}, flat, 0, false, 0.5f, {-5.4f, 0}},
        {"leftwards pushing on the left", -1, {-4, 0}, flat, TopLeft, false, 0.5f, {-12, 0}},
        {"leftwards, a contact on the right is no push", -1, {-4, 0}, flat, TopRight, false, 0.5f, {-5.4f, 0}},
        {"reversal: against the motion both factors are 1", -1, {4, 0}, flat, 0, true, 0.5f, {-20, 0}},
        {"against the motion after a release", -1, {4, 0}, flat, 0, false, 0.5f, {-20, 0}},
        {"after a reversal, with the new motion the push factor stays 1", 1, {4, 0}, flat, 0, true, 0.5f, {12, 0}},
        {"on a slope the not-pushing share doubles",
         1,
         {1.4142136f, 1.4142136f},
         risingRight,
         0,
         false,
         0.5f,
         {11.2f * kHalf, 11.2f * kHalf}},
        {"the not-pushing share is at most 1",
         1,
         {5.6568542f, 5.6568542f},
         risingRight,
         0,
         false,
         0.5f,
         {4 * kHalf, 4 * kHalf}},
        {"leftwards up a slope",
         -1,
         {-1.4142136f, 1.4142136f},
         risingLeft,
         0,
         false,
         0.5f,
         {-11.2f * kHalf, 11.2f * kHalf}},
        {"no contact facing up", 1, {0, 0}, {0, 0}, 0, false, 0.5f, {0, 0}},
        {"the gate opens when the timer equals the start duration", 1, {0, 0}, flat, 0, false, 0.1f, {20, 0}},
        {"the gate is closed before", 1, {0, 0}, flat, 0, false, 0.08f, {0, 0}},
        {"thrown by an explosion", 1, {0, 0}, flat, Explosion, false, 0.5f, {0, 0}},
        {"pushed, with the input active", 1, {0, 0}, flat, Push, false, 0.5f, {20, 0}},
    };
    for (const DriveCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetTags(c.tags);
        Ground(c.ground);
        Phases(c.switched, c.timer);
        SetInput(c.h);
        const Vector2 force = ForceOfOneStep(c.velocity);
        EXPECT_NEAR(force.x, c.force.x, 2e-3f);
        EXPECT_NEAR(force.y, c.force.y, 2e-3f);
    }
}

// The middle check is the control: with the input still inactive but no push, the full 20 comes
// back. So the first zero needs the push and the inactive input together, and the last zero is due
// to the conveyor alone.
TEST_F(GroundMovement, NoDriveWhilePushedWithTheInputInactiveOrOnAConveyor) {
    AddFixed<Game::PlayerLandedMovePhysicsSystem>();
    MakePlayer();
    Start();
    Ground({0, 1});
    Phases(false, 0.5f);
    SetInput(1.0f);
    // The axis keeps its value until the service's next update: only the activity gate stops it.
    root->input.SetIsActive(false);
    SetTags(Push);
    EXPECT_NEAR(ForceOfOneStep({0, 0}).x, 0.0f, 1e-4f);
    SetTags(0);
    EXPECT_NEAR(ForceOfOneStep({0, 0}).x, 20.0f, 2e-3f) << "without a push the activity does not matter";
    SetTags(Conveyor);
    EXPECT_NEAR(ForceOfOneStep({0, 0}).x, 0.0f, 1e-4f);
}

// Here the phase systems produce the timer instead of a call to Phases. They are added ahead of
// the drive, which therefore reads a timer already advanced in the same step. With a duration of
// 0.05 the timer goes 0.02, 0.04, 0.06, so the third step is the first to drive.
TEST_F(GroundMovement, HoldingFromRestDrivesFromTheStepTheTimerReachesTheStartDuration) {
    Physics(R"({"moveInputStartDuration": 0.05})");
    AddFixed<Game::PlayerMoveInputSwitchSystem>();
    AddFixed<Game::PlayerInputStartEffectPhysicsSystem>();
    AddFixed<Game::PlayerInputSwitchEffectPhysicsSystem>();
    AddFixed<Game::PlayerInputCancelEffectPhysicsSystem>();
    AddFixed<Game::PlayerLandedMovePhysicsSystem>();
    MakePlayer();
    Start();
    Ground({0, 1});
    SetInput(1.0f);
    EXPECT_NEAR(ForceOfOneStep({0, 0}).x, 0.0f, 1e-4f) << "timer 0.02";
    EXPECT_NEAR(ForceOfOneStep({0, 0}).x, 0.0f, 1e-4f) << "timer 0.04";
    EXPECT_NEAR(ForceOfOneStep({0, 0}).x, 20.0f, 2e-3f) << "timer 0.06";
    EXPECT_NEAR(ForceOfOneStep({4, 0}).x, 5.4f, 2e-3f) << "once moving, the curves shape it";
}

struct CapCase {
    std::string name;
    float h;
    int tags;
    Vector2 velocity;
    Vector2 expected;
};

// accelerationMaxVelocity 5, landedDeceleration 50: one step takes 1 off the speed.
TEST_F(GroundMovement, TheSoftCapTakesTheDecelerationOffTheSpeedAboveTheLimit) {
    AddFixed<Game::PlayerLandedDecelerationEffectPhysicsSystem>();
    MakePlayer();
    Start();
    // A few times the smallest positive float: practically nothing, but not equal to zero. The cap
    // must treat it as input, while an exact 0 turns the cap off.
    const float tiny = 4.0f * std::numeric_limits<float>::denorm_min();
    // The horizontal speed decides whether the cap acts, but the whole vector is then shortened.
    // {6, 8} has length 10 and becomes 9, which scales both parts by 0.9 to {5.4, 7.2}. {0.5, 10}
    // is faster still, yet stays untouched because its horizontal part is below 5.
    const std::vector<CapCase> cases = {
        {"above the limit", 1, Wide, {6, 0}, {5, 0}},
        {"the whole velocity is shortened", 1, Wide, {6, 8}, {5.4f, 7.2f}},
        {"leftwards, input either way", -1, Wide, {-6, 0}, {-5, 0}},
        {"input against the motion", -1, Wide, {6, 0}, {5, 0}},
        {"at the limit", 1, Wide, {5, 0}, {5, 0}},
        {"only the horizontal speed is compared", 1, Wide, {0.5f, 10}, {0.5f, 10}},
        {"no input exactly", 0, Wide, {6, 0}, {6, 0}},
        {"a subnormal stick value is input here", tiny, Wide, {6, 0}, {5, 0}},
        {"in a force stream", 1, Wide | Stream, {6, 0}, {6, 0}},
        {"on a conveyor", 1, Wide | Conveyor, {6, 0}, {6, 0}},
        {"pushed", 1, Wide | Push, {6, 0}, {6, 0}},
        {"without a wide bottom contact", 1, 0, {6, 0}, {6, 0}},
    };
    for (const CapCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetTags(c.tags);
        SetInput(c.h);
        body->SetVelocity(c.velocity);
        RunFixedOnce();
        EXPECT_NEAR(body->velocity().x, c.expected.x, 1e-4f);
        EXPECT_NEAR(body->velocity().y, c.expected.y, 1e-4f);
    }

    SCOPED_TRACE("step by step down to the limit");
    SetTags(Wide);
    SetInput(1.0f);
    body->SetVelocity({6.5f, 0});
    // The step is not cut short at the limit: 5.5 is above 5 and loses a full 1, ending at 4.5.
    // After that the cap no longer acts.
    for (const float expected : {5.5f, 4.5f, 4.5f}) {
        RunFixedOnce();
        EXPECT_NEAR(body->velocity().x, expected, 1e-4f);
    }
}

TEST_F(GroundMovement, ADecelerationLargerThanTheSpeedStopsTheBodyInsteadOfTurningIt) {
    Physics(R"({"landedDeceleration": 500})"); // 10 per step
    AddFixed<Game::PlayerLandedDecelerationEffectPhysicsSystem>();
    MakePlayer();
    Start();
    SetTags(Wide);
    SetInput(1.0f);
    // All three have a horizontal speed above 5, so the cap applies. Taking 10 from a speed of 5.5
    // would give -4.5 and reverse the body, hence the floor at zero. {-6, 8} has length 10 and
    // tests the exact boundary.
    for (const Vector2 velocity : {Vector2{5.5f, 0}, Vector2{-6, 8}, Vector2{-7, 0}}) {
        SCOPED_TRACE(velocity.x);
        body->SetVelocity(velocity);
        RunFixedOnce();
        EXPECT_NEAR(body->velocity().x, 0.0f, 1e-5f);
        EXPECT_NEAR(body->velocity().y, 0.0f, 1e-5f);
    }
}

struct BrakeCase {
    std::string name;
    bool gravityUp;
    float h;
    int tags;
    Vector2 landedFrictionVelocity;
    Vector2 velocity;
    Vector2 expected;
};

class GroundBrakes : public GroundMovement {
protected:
    // Each case on flat ground with its landed friction velocity: the velocity after one run.
    void CheckBrakes(const std::vector<BrakeCase>& cases) {
        for (const BrakeCase& c : cases) {
            SCOPED_TRACE(c.name);
            // Set for every row, true or false, so reversed gravity does not leak into the next
            // one.
            FlipGravity(c.gravityUp);
            SetTags(c.tags);
            Ground({0, 1}, c.landedFrictionVelocity);
            SetInput(c.h);
            body->SetVelocity(c.velocity);
            RunFixedOnce();
            EXPECT_NEAR(body->velocity().x, c.expected.x, 1e-4f);
            EXPECT_NEAR(body->velocity().y, c.expected.y, 1e-4f);
        }
    }
};

// The just-landed curve gives 0.5 - 0.3 t at t = normalized(LFV).y * Sign.
TEST_F(GroundBrakes, LandingWithoutInputBrakesOnceByTheJustLandedCurve) {
    AddFixed<Game::PlayerJustLandedStopEffectPhysicsSystem>();
    MakePlayer();
    Start();
    // A landing is a wide contact in this step without a saved one from the step before; the
    // ground ray must hit as well. The Saved tag is what keeps the brake from acting again on the
    // following steps.
    const int landing = Wide | Ray;
    // The curve value is the share of velocity that is kept. A flat skid has t = 0 and keeps 0.5,
    // so 2 becomes 1. {-3, 4} has length 5, so t = 0.8 and 0.5 - 0.24 = 0.26 is kept: {0.78,
    // -1.04}. Reversed gravity flips t to -0.8 and keeps 0.74.
    const std::vector<BrakeCase> cases = {
        {"flat skid", false, 0, landing, {-2, 0}, {2, 0}, {1, 0}},
        {"skid with a vertical part", false, 0, landing, {-3, 4}, {3, -4}, {0.78f, -1.04f}},
        {"the same under reversed gravity", true, 0, landing, {-3, 4}, {3, -4}, {2.22f, -2.96f}},
        {"no skid", false, 0, landing, {0, 0}, {2, 0}, {2, 0}},
        {"input held", false, 1, landing, {-2, 0}, {2, 0}, {2, 0}},
        {"pushed", false, 0, landing | Push, {-2, 0}, {2, 0}, {2, 0}},
        {"on the ground since the step before", false, 0, landing | Saved, {-2, 0}, {2, 0}, {2, 0}},
        {"in the jump cooldown", false, 0, landing | Jumping, {-2, 0}, {2, 0}, {2, 0}},
        {"the ground ray misses", false, 0, Wide, {-2, 0}, {2, 0}, {2, 0}},
    };
    CheckBrakes(cases);
}

// The player's curves: x share |LFV.x| / 10, y share |normalized(LFV).y|.
TEST_F(GroundBrakes, RestingWithoutInputBrakesTheSkidByThePlayersCurves) {
    AddFixed<Game::PlayerLandedStopEffectPhysicsSystem>();
    MakePlayer();
    World().Replace<Game::PlayerLandedStopEffect>(player, {engine::AnimationCurve::Linear(0, 0, 10, 1),
                                                           engine::AnimationCurve::Linear(0, 0, 1, 1)});
    Start();
    // Contact both in this step and in the one before means resting. Either tag alone must not
    // brake, as two rows below check.
    const int resting = Wide | Saved;
    // Here the shares are taken away, not kept. A skid of 4 on the flat has x share 0.4, so 4 *
    // 0.6 = 2.4. Downhill the larger share wins: 0.8 against 0.3 leaves 0.2 of {3, -4}. Uphill the
    // y share is ignored and 0.7 remains. Reversed gravity swaps what counts as downhill, so {3,
    // 4} then loses 0.8.
    const std::vector<BrakeCase> cases = {
        {"flat skid: the x share", false, 0, resting, {-4, 0}, {4, 0}, {2.4f, 0}},
        {"downhill: the larger share", false, 0, resting, {-3, 4}, {3, -4}, {0.6f, -0.8f}},
        {"uphill: the x share", false, 0, resting, {-3, -4}, {3, 4}, {2.1f, 2.8f}},
        {"downhill under reversed gravity", true, 0, resting, {-3, -4}, {3, 4}, {0.6f, 0.8f}},
        {"rolling without skidding", false, 0, resting, {0, 0}, {4, 0}, {4, 0}},
        {"the step of landing", false, 0, Wide, {-4, 0}, {4, 0}, {4, 0}},
        {"a saved contact alone", false, 0, Saved, {-4, 0}, {4, 0}, {4, 0}},
        {"input held", false, -1, resting, {-4, 0}, {4, 0}, {4, 0}},
        {"pushed", false, 0, resting | Push, {-4, 0}, {4, 0}, {4, 0}},
        {"in a force stream", false, 0, resting | Stream, {-4, 0}, {4, 0}, {4, 0}},
        {"on a conveyor", false, 0, resting | Conveyor, {-4, 0}, {4, 0}, {4, 0}},
    };
    CheckBrakes(cases);
}

} // namespace
