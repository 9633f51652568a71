/*
 * Checks how fixed steps turn the horizontal input into a phase timer and a reversal flag, and how
 * a start, a switch and a release change the player's velocity. MoveInputPhases builds a player
 * with the four systems together and reads timer and flag. MoveInputEffects reuses that set-up for
 * a table of velocity cases, each in its own fixture. The systems remember the direction seen
 * before, so the order of steps within a case is part of what it tests.
 */
#include <limits>
#include <string>
#include <vector>

#include "Game/Components/BottomCollision.h"
#include "Game/Components/BottomWideCollision.h"
#include "Game/Components/ConveyorMode.h"
#include "Game/Components/JumpCooldown.h"
#include "Game/Components/PlayerMoveInputStart.h"
#include "Game/Components/PlayerMoveInputSwitch.h"
#include "Game/Components/PushCooldown.h"
#include "Game/Systems/FixedUpdate/PlayerInputCancelEffectPhysicsSystem.h"
#include "Game/Systems/FixedUpdate/PlayerInputStartEffectPhysicsSystem.h"
#include "Game/Systems/FixedUpdate/PlayerInputSwitchEffectPhysicsSystem.h"
#include "Game/Systems/FixedUpdate/PlayerMoveInputSwitchSystem.h"
#include "PlayerMovementSupport.h"

namespace {

using engine::Vector2;

// Must equal the moveInputStartDuration in the JSON of SetUp, as a reversal is expected to set the
// timer to exactly this value.
constexpr float kStart = 0.3f; // moveInputStartDuration
constexpr float kDt = 0.02f;

class MoveInputPhases : public system_test::PlayerMovementTest {
protected:
    void SetUp() override {
        PlayerMovementTest::SetUp();
        Physics(R"({"moveInputStartDuration": 0.3, "landedTurnVelocity": 3, "unlandedTurnVelocity": 3,
                    "landedStopVelocityRatio": 0.5})");
        AddFixed<Game::PlayerMoveInputSwitchSystem>();
        AddFixed<Game::PlayerInputStartEffectPhysicsSystem>();
        AddFixed<Game::PlayerInputSwitchEffectPhysicsSystem>();
        AddFixed<Game::PlayerInputCancelEffectPhysicsSystem>();
        MakePlayer();
        Start();
    }
    bool Switched() { return World().Get<Game::PlayerMoveInputSwitch>(player)->MoveInputSwitched; }
    float Timer() { return World().Get<Game::PlayerMoveInputStart>(player)->MoveInputTimer; }
};

// 25 steps reach 0.5 s, past the 0.3 s of the start phase, so the test also shows that the timer
// runs on and is not capped or reset there.
TEST_F(MoveInputPhases, HoldingOneDirectionCountsUpFromTheFirstStepWithoutASwitch) {
    SetInput(1.0f);
    for (int step = 1; step <= 25; ++step) {
        RunFixedOnce();
        ASSERT_NEAR(Timer(), step * kDt, 1e-5f) << "step " << step;
        ASSERT_FALSE(Switched()) << "step " << step;
    }
}

struct PhaseStep {
    float h;
    bool switched;
    float timer;
};
struct PhaseCase {
    std::string name;
    std::vector<PhaseStep> steps;
};

TEST_F(MoveInputPhases, SwitchRisesOnADirectReversalAndTheTimerSkipsTheWait) {
    // Above zero but far below the smallest normal float, so a plain comparison with zero would
    // take it for input; -1e-30f in the table is small yet still normal.
    const float tiny = 4.0f * std::numeric_limits<float>::denorm_min(); // no input by the rule
    // In the first case 1, 1 counts 0.02, 0.04; the jump to -1 raises the flag and sets the timer
    // to 0.3 at once, and holding gives 0.32 with the flag still up. The zero clears both, so the
    // next -1 is a fresh press and starts at 0.02.
    const std::vector<PhaseCase> cases = {
        {"reverse without zero, hold, release, press again",
         {{1, false, kDt},
          {1, false, 2 * kDt},
          {-1, true, kStart},
          {-1, true, kStart + kDt},
          {0, false, 0},
          {-1, false, kDt}}},
        {"release for one step, then the other direction",
         {{1, false, kDt}, {0, false, 0}, {-1, false, kDt}, {-1, false, 2 * kDt}}},
        {"reverse twice", {{1, false, kDt}, {-1, true, kStart}, {1, true, kStart}, {1, true, kStart + kDt}}},
        {"partial stick values", {{0.2f, false, kDt}, {-0.1f, true, kStart}, {-0.9f, true, kStart + kDt}}},
        {"values of subnormal size count as released, small normal ones as input",
         {{1, false, kDt}, {tiny, false, 0}, {-tiny, false, 0}, {-1e-30f, false, kDt}, {1, true, kStart}}},
        {"negative zero is no input", {{-1, false, kDt}, {-0.0f, false, 0}, {-1, false, kDt}}},
    };
    for (const PhaseCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a released stick; the systems' own state carries over.
        SetInput(0.0f);
        // Without this step the first case, which ends on -1, would run into the 1 that opens the
        // second and read as a reversal with timer 0.3 instead of 0.02.
        RunFixedOnce();
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            SetInput(c.steps[i].h);
            RunFixedOnce();
            EXPECT_EQ(Switched(), c.steps[i].switched) << "step " << i;
            EXPECT_NEAR(Timer(), c.steps[i].timer, 1e-5f) << "step " << i;
        }
    }
}

TEST_F(MoveInputPhases, AConveyorOrAPushFreezesThePhasesAndTheirMemory) {
    for (const bool conveyor : {true, false}) {
        SCOPED_TRACE(conveyor ? "ConveyorMode" : "PushCooldown");
        SetInput(0.0f);
        // The first pass ends holding left, so a released step is needed before the second pass
        // can press right as a fresh start.
        RunFixedOnce();
        SetInput(1.0f);
        RunFixedOnce();
        RunFixedOnce();
        conveyor ? SetTag<Game::ConveyorMode>(true) : SetTag<Game::PushCooldown>(true);
        SetInput(-1.0f);
        // Seen by the systems, this would be a reversal with timer 0.3; frozen, the timer stays at
        // the 0.04 of the two steps to the right.
        RunFixedOnce();
        EXPECT_FALSE(Switched());
        EXPECT_NEAR(Timer(), 2 * kDt, 1e-5f) << "the components keep their last values";
        SetInput(0.0f);
        RunFixedOnce();
        conveyor ? SetTag<Game::ConveyorMode>(false) : SetTag<Game::PushCooldown>(false);
        SetInput(-1.0f);
        RunFixedOnce();
        EXPECT_TRUE(Switched())
            << "the release and the left press while frozen went unseen: right to left is a reversal";
        EXPECT_NEAR(Timer(), kStart, 1e-5f);
    }
}

// Which contact tags the player has in a step.
enum Tags { None = 0, Bottom = 1, Wide = 2, Jumping = 4 };

struct VelocityStep {
    int tags;
    float h;
    Vector2 before;
    Vector2 after;
};
struct VelocityCase {
    std::string name;
    std::vector<VelocityStep> steps;
};
// Names the case in failure output and in the listing, so ctest names stay stable.
void PrintTo(const VelocityCase& c, std::ostream* os) { *os << c.name; }

// One case per fixture, so that every case begins with no direction seen by any of the systems.
class MoveInputEffects : public MoveInputPhases, public testing::WithParamInterface<VelocityCase> {};

// On the ground a turn scales the whole vector to length 3: (8, 6) has length 10, so the factor
// 0.3 gives (2.4, 1.8). In the air just x is cut, to (3, 6). A release on the ground halves both
// parts, (8, 6) to (4, 3). (2, 1) is already shorter than 3 and stays.
TEST_P(MoveInputEffects, VelocityPerStep) {
    const std::vector<VelocityStep>& steps = GetParam().steps;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const VelocityStep& s = steps[i];
        // All three tags are written in each step, so a contact left from the step before is
        // removed when its bit is not set.
        SetTag<Game::BottomCollision>(s.tags & Bottom);
        SetTag<Game::BottomWideCollision>(s.tags & Wide);
        SetTag<Game::JumpCooldown>(s.tags & Jumping);
        SetInput(s.h);
        // The velocity is set anew each step, so results do not build up; what carries over is the
        // direction the systems remember.
        body->SetVelocity(s.before);
        RunFixedOnce();
        EXPECT_NEAR(body->velocity().x, s.after.x, 1e-4f) << "step " << i;
        EXPECT_NEAR(body->velocity().y, s.after.y, 1e-4f) << "step " << i;
    }
}

// GoogleTest accepts only letters, digits and underscores here and needs each name to be unique
// within its suite, so a case name must be one word.
std::string CaseName(const testing::TestParamInfo<VelocityCase>& info) { return info.param.name; }

// A new direction against the motion clamps the speed once.
INSTANTIATE_TEST_SUITE_P(
    Turn, MoveInputEffects,
    testing::Values(
        VelocityCase{"OnTheGroundTheWholeVelocityIsScaled", {{Bottom, -1, {8, 6}, {2.4f, 1.8f}}}},
        VelocityCase{"OnlyInTheStepOfTheChangeAndNotForTheSameDirectionAfterARelease",
                     {{Bottom, -1, {8, 6}, {2.4f, 1.8f}},
                      {Bottom, -1, {8, 6}, {8, 6}},
                      {Bottom, 0, {8, 6}, {4, 3}}, // the release brake of the cancel effect
                      {Bottom, -1, {8, 6}, {8, 6}},
                      {Bottom, 0, {-8, 6}, {-4, 3}},
                      {Bottom, 1, {-8, 6}, {-2.4f, 1.8f}}}},
        VelocityCase{"InTheAirOnlyVxIsClamped", {{None, -1, {8, 6}, {3, 6}}, {None, 1, {-8, -6}, {-3, -6}}}},
        VelocityCase{"InTheJumpCooldownOnABottomContactTheAirRuleApplies", {{Bottom | Jumping, -1, {8, 6}, {3, 6}}}},
        VelocityCase{"AWideContactWithoutABottomContactKeepsTheVelocity", {{Wide, -1, {8, 6}, {8, 6}}}},
        VelocityCase{"JumpingOffAWideContactKeepsTheVelocity", {{Bottom | Wide | Jumping, -1, {8, 6}, {8, 6}}}},
        VelocityCase{"PressingTheWayTheBodyMovesDoesNothing",
                     {{Bottom, -1, {-8, 6}, {-8, 6}}, {None, 1, {8, 6}, {8, 6}}}},
        VelocityCase{"ZeroVxCountsAsMovingRight", {{Bottom, -1, {0, 10}, {0, 3}}}},
        VelocityCase{"ZeroVxAndPressingRight", {{Bottom, 1, {0, 10}, {0, 10}}}},
        VelocityCase{"BelowTheTurnSpeedNothingChanges", {{Bottom, -1, {2, 1}, {2, 1}}, {None, 1, {-2, 1}, {-2, 1}}}}),
    CaseName);

// Releasing the stick on the ground cuts the velocity once.
INSTANTIATE_TEST_SUITE_P(
    Release, MoveInputEffects,
    testing::Values(
        VelocityCase{"OnTheGroundOnceThenStayReleased",
                     {{Bottom, 1, {4, 2}, {4, 2}}, {Bottom, 0, {4, 2}, {2, 1}}, {Bottom, 0, {4, 2}, {4, 2}}}},
        VelocityCase{"NeverPressed", {{Bottom, 0, {4, 2}, {4, 2}}}},
        VelocityCase{"InTheJumpCooldown",
                     {{Bottom | Jumping, 1, {4, 2}, {4, 2}}, {Bottom | Jumping, 0, {4, 2}, {4, 2}}}},
        VelocityCase{"InTheAirThenLandingStillReleased",
                     {{None, 1, {4, 2}, {4, 2}}, {None, 0, {4, 2}, {4, 2}}, {Bottom, 0, {4, 2}, {4, 2}}}},
        VelocityCase{"AWideContactAloneIsNotGroundHere", {{Wide, 1, {4, 2}, {4, 2}}, {Wide, 0, {4, 2}, {4, 2}}}}),
    CaseName);

} // namespace
