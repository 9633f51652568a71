/*
 * Checks two fixed-update systems that act on a player in the air: one steers it sideways, the
 * other slows its sideways drift and pulls it down. Tables of cases run against a single player
 * per test: each case sets gravity, tags, input and velocity, takes one physics step and compares
 * the force or the velocity after it. The fixture supplies round physics numbers, so the expected
 * values can be worked out by hand.
 */
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Log.h"
#include "Game/Components/BottomSidesCollision.h"
#include "Game/Components/BottomWideCollision.h"
#include "Game/Components/ConveyorMode.h"
#include "Game/Components/DisableUnlandedMovement.h"
#include "Game/Components/ExplosionCooldown.h"
#include "Game/Components/Liquid.h"
#include "Game/Components/PlayerMoveInputStart.h"
#include "Game/Components/PlayerMoveInputSwitch.h"
#include "Game/Components/PushCooldown.h"
#include "Game/Components/UnlandedSlowdownEffect.h"
#include "Game/Systems/FixedUpdate/PlayerUnlandedMovePhysicsSystem.h"
#include "Game/Systems/FixedUpdate/PlayerUnlandedSlowdownEffectSystem.h"
#include "PlayerMovementSupport.h"

namespace {

using engine::Vector2;

// One bit per tag, so a case can hold a set of them in one int: Wide | Sides is 3 and 0 means no
// tags.
enum Tag {
    Wide = 1 << 0,
    Sides = 1 << 1,
    InLiquid = 1 << 2,
    Conveyor = 1 << 3,
    Explosion = 1 << 4,
    Disabled = 1 << 5,
    Push = 1 << 6,
    Slowdown = 1 << 7,
};

class AirMovement : public system_test::PlayerMovementTest {
protected:
    void SetUp() override {
        PlayerMovementTest::SetUp();
        Physics(R"({"unlandedAcceleration": 10, "accelerationMaxVelocity": 5, "moveInputStartDuration": 0.1,
                    "unlandedInputFactorRatio": 0.5, "unlandedDeceleration": 20, "jumpVelocity": 8})");
    }
    // Sets or clears every tag of the enum on each call, so nothing is left over from the case
    // before.
    void SetTags(int tags) {
        SetTag<Game::BottomWideCollision>(tags & Wide);
        SetTag<Game::BottomSidesCollision>(tags & Sides);
        SetTag<Game::Liquid>(tags & InLiquid);
        SetTag<Game::ConveyorMode>(tags & Conveyor);
        SetTag<Game::ExplosionCooldown>(tags & Explosion);
        SetTag<Game::DisableUnlandedMovement>(tags & Disabled);
        SetTag<Game::PushCooldown>(tags & Push);
        SetTag<Game::UnlandedSlowdownEffect>(tags & Slowdown);
    }
};

struct SteerCase {
    std::string name;
    float h;
    float vx;
    bool switched;
    float timer;
    int tags;
    bool gravityUp;
    // The expected sideways force, signed along world x whichever way gravity points.
    float force;
};

// Mass 2 and unlandedAcceleration 10: the full force of h = 1 is 20; the cap is 5.
TEST_F(AirMovement, TheAirForceFadesAtTheCapWithTheMotionAndIsFullAgainstIt) {
    AddFixed<Game::PlayerUnlandedMovePhysicsSystem>();
    MakePlayer();
    Start();
    // At half the cap the factor is 1 - 2.5 / 5 = 0.5, so 20 becomes 10. At speed 7 the same
    // formula would turn negative, and the expected 0 rules out a braking force. Against the
    // motion nothing fades. A fresh reversal halves the force through unlandedInputFactorRatio,
    // and the start gate needs a timer above 0.1, not equal to it.
    const std::vector<SteerCase> cases = {
        {"from no sideways speed", 1, 0, false, 0.5f, 0, false, 20},
        {"half the cap", 1, 2.5f, false, 0.5f, 0, false, 10},
        {"at the cap", 1, 5, false, 0.5f, 0, false, 0},
        {"above the cap", 1, 7, false, 0.5f, 0, false, 0},
        {"against the motion at the cap", 1, -5, false, 0.5f, 0, false, 20},
        {"leftwards with the motion", -1, -2.5f, false, 0.5f, 0, false, -10},
        {"leftwards against the motion", -1, 2.5f, false, 0.5f, 0, false, -20},
        {"half stick", 0.5f, 0, false, 0.5f, 0, false, 10},
        {"just reversed", 1, 0, true, 0.5f, 0, false, 10},
        {"the gate stays closed at the start duration", 1, 0, false, 0.1f, 0, false, 0},
        {"the gate opens after it", 1, 0, false, 0.12f, 0, false, 20},
        {"world right under reversed gravity", 1, 0, false, 0.5f, 0, true, 20},
        {"standing on a wide contact", 1, 0, false, 0.5f, Wide, false, 0},
        {"wedged in a groove", 1, 0, false, 0.5f, Wide | Sides, false, 20},
        {"side contacts alone", 1, 0, false, 0.5f, Sides, false, 20},
        {"in a liquid", 1, 0, false, 0.5f, InLiquid, false, 0},
        {"on a conveyor", 1, 0, false, 0.5f, Conveyor, false, 0},
        {"thrown by an explosion", 1, 0, false, 0.5f, Explosion, false, 0},
        {"air control disabled", 1, 0, false, 0.5f, Disabled, false, 0},
        {"pushed, with the input active", 1, 0, false, 0.5f, Push, false, 20},
    };
    // All cases share one player, so each must set gravity, tags, phases and input anew, even
    // where it wants the plain values.
    for (const SteerCase& c : cases) {
        SCOPED_TRACE(c.name);
        FlipGravity(c.gravityUp);
        SetTags(c.tags);
        Phases(c.switched, c.timer);
        SetInput(c.h);
        const Vector2 force = ForceOfOneStep({c.vx, 3});
        EXPECT_NEAR(force.x, c.force, 2e-3f);
        // The body rises at 3 in every case, yet the system may add no vertical force.
        EXPECT_NEAR(force.y, 0.0f, 2e-3f);
    }
}

TEST_F(AirMovement, NoAirForceWhilePushedWithTheInputInactive) {
    AddFixed<Game::PlayerUnlandedMovePhysicsSystem>();
    MakePlayer();
    Start();
    Phases(false, 0.5f);
    SetInput(1.0f);
    // The axis keeps its value until the service's next update: only the activity gate stops it.
    root->input.SetIsActive(false);
    // The table above has the same push with active input and expects the full 20, so it takes
    // both the push and the inactive input to stop the force.
    SetTags(Push);
    EXPECT_NEAR(ForceOfOneStep({0, 0}).x, 0.0f, 1e-4f);
    // With the push gone the force is back although the input is still inactive: inactivity alone
    // does not stop it.
    SetTags(0);
    EXPECT_NEAR(ForceOfOneStep({0, 0}).x, 20.0f, 2e-3f);
}

struct SlowdownCase {
    std::string name;
    float h;
    int tags;
    bool gravityUp;
    Vector2 velocity;
    Vector2 after; // after one step: the bleed at once, the pull through the simulation
};

// r = |v.x| / 5; the bleed takes r * 20 * dt = 0.4 r off |v.x|; the pull adds
// r * (1 - |v.y| / 8) * 20 * dt = 0.4 r (1 - |v.y| / 8) along gravity while falling.
TEST_F(AirMovement, TheSlowdownBleedsSidewaysSpeedAndPullsDownOnlyWhileFalling) {
    AddFixed<Game::PlayerUnlandedSlowdownEffectSystem>();
    MakePlayer();
    Start();
    // First row: r = 5 / 5 = 1, so x loses 0.4 and becomes 4.6; the pull is 0.4 * (1 - 2 / 8) =
    // 0.3, so y goes from -2 to -2.3. At half the cap both effects halve: 2.3 and -2.15. When
    // falling at 10 the bracket would be negative, and the unchanged -10 shows that the pull never
    // turns into a lift.
    const std::vector<SlowdownCase> cases = {
        {"fast sideways, falling slowly", 0, Slowdown, false, {5, -2}, {4.6f, -2.3f}},
        {"falling at the jump velocity", 0, Slowdown, false, {5, -8}, {4.6f, -8}},
        {"falling faster", 0, Slowdown, false, {5, -10}, {4.6f, -10}},
        {"rising", 0, Slowdown, false, {5, 3}, {4.6f, 3}},
        {"half the cap", 0, Slowdown, false, {2.5f, -2}, {2.3f, -2.15f}},
        {"leftwards", 0, Slowdown, false, {-2.5f, -2}, {-2.3f, -2.15f}},
        {"no sideways speed", 0, Slowdown, false, {0, -2}, {0, -2}},
        {"falling under reversed gravity", 0, Slowdown, true, {5, 2}, {4.6f, 2.3f}},
        {"rising under reversed gravity", 0, Slowdown, true, {5, -2}, {4.6f, -2}},
        {"wedged in a groove", 0, Slowdown | Wide | Sides, false, {5, -2}, {4.6f, -2.3f}},
        {"in a liquid", 0, Slowdown | InLiquid, false, {5, -2}, {4.6f, -2.3f}},
        {"input held", 1, Slowdown, false, {5, -2}, {5, -2}},
        {"standing on a wide contact", 0, Slowdown | Wide, false, {5, -2}, {5, -2}},
        {"on a conveyor", 0, Slowdown | Conveyor, false, {5, -2}, {5, -2}},
        {"pushed", 0, Slowdown | Push, false, {5, -2}, {5, -2}},
        {"air control disabled", 0, Slowdown | Disabled, false, {5, -2}, {5, -2}},
        {"a player without the slowdown", 0, 0, false, {5, -2}, {5, -2}},
    };
    for (const SlowdownCase& c : cases) {
        SCOPED_TRACE(c.name);
        FlipGravity(c.gravityUp);
        SetTags(c.tags);
        SetInput(c.h);
        // Velocity carries over from the step before, so it is set again for each case.
        body->SetVelocity(c.velocity);
        StepOnce();
        EXPECT_NEAR(body->velocity().x, c.after.x, 1e-4f);
        EXPECT_NEAR(body->velocity().y, c.after.y, 1e-4f);
    }
}

TEST_F(AirMovement, WithNoSpeedCapSetTheSlowdownStaysFiniteAndLeavesAStillBodyAlone) {
    // accelerationMaxVelocity 0 (the asset's default): no sideways speed must not read as 0 / 0.
    Physics(R"({"accelerationMaxVelocity": 0})");
    AddFixed<Game::PlayerUnlandedSlowdownEffectSystem>();
    MakePlayer();
    Start();
    std::vector<std::string> errors;
    // Gathers warnings and errors while the still body is stepped. The sink refers to the local
    // vector, so it must be removed before that vector goes out of scope.
    const int sink = engine::Log::AddSink([&](engine::LogLevel level, std::string_view line) {
        if (level >= engine::LogLevel::Warning) errors.emplace_back(line);
    });
    SetTags(Slowdown);
    SetInput(0.0f);
    body->SetVelocity({0, -2});
    StepOnce();
    engine::Log::RemoveSink(sink);
    // The message is only built when the check fails, so front is not called on an empty vector.
    EXPECT_TRUE(errors.empty()) << "a non-finite force was offered: " << errors.front();
    EXPECT_NEAR(body->velocity().x, 0.0f, 1e-6f);
    EXPECT_NEAR(body->velocity().y, -2.0f, 1e-6f) << "no pull without sideways speed";
    // With a cap of 0 any sideways motion counts as r = 1: 3 - 0.4 = 2.6, and -2 - 0.3 = -2.3, as
    // for a body at the cap in the table above.
    body->SetVelocity({3, -2});
    StepOnce();
    EXPECT_NEAR(body->velocity().x, 2.6f, 1e-4f) << "any sideways speed is at the cap";
    EXPECT_NEAR(body->velocity().y, -2.3f, 1e-4f);
}

} // namespace
