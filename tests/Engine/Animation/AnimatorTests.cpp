/*
 * Drives Animator components with a controller from the test data, and reads faulty controllers
 * from inline JSON. The component tests create an animator, call Play, step the virtual clock with
 * RunFrames and read the result back through CurrentState. Time in a state is normalised to its
 * length, so 0.5 is half way through.
 */
#include "AnimationTest.h"

#include <limits>
#include <string>

#include "Engine/Animation/Animator.h"
#include "Engine/Reflection/Json.h"

namespace {

using animation_test::AnimationTest;
using engine::Animator;

// Id of the controller asset, looked up under the content root that the fixture sets. The tests
// use its states Idle, Show and Close.
constexpr const char* Popup = "c5ed519b-3037-409a-aa3a-e2b1826c742b";

class AnimatorTests : public AnimationTest {
protected:
    // Fills in the fields while the component is still detached, since attaching it runs the hooks
    // that read them. The game object takes ownership, and the returned pointer is only borrowed.
    static Animator* MakeAnimator(bool unscaled = false) {
        auto* object = engine::GameObject::Create("Popup");
        // Before the component's creation hooks, as a scene file would set it.
        auto component = std::make_unique<Animator>();
        component->controller.id = Popup;
        component->unscaledTime = unscaled;
        return static_cast<Animator*>(object->AddComponentInstance(std::move(component)));
    }
};

TEST_F(AnimatorTests, StartsInTheFirstStateAndPlaySwitchesAtOnce) {
    Animator* animator = MakeAnimator();
    // Read before any frame has run, so the first state must be entered on creation.
    EXPECT_EQ(animator->CurrentState().name, "Idle");
    RunFrames(3);

    animator->Play("Show");
    const engine::AnimatorStateInfo show = animator->CurrentState(0);
    EXPECT_TRUE(show.IsName("Show"));
    EXPECT_FLOAT_EQ(show.length, 0.5f);
    // The three frames spent in Idle are not carried over, and Play itself adds no time.
    EXPECT_EQ(show.normalizedTime, 0.0f);

    animator->Play("Close", 0, 0.25f);
    EXPECT_EQ(animator->CurrentState().name, "Close");
    EXPECT_FLOAT_EQ(animator->CurrentState().normalizedTime, 0.25f);
    // A start offset that is not finite counts as 0, but the state is still switched.
    for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        animator->Play("Show", 0, bad);
        EXPECT_EQ(animator->CurrentState().normalizedTime, 0.0f);
    }
}

TEST_F(AnimatorTests, AdvancesOnItsOwnClockAtItsStateSpeed) {
    struct Case {
        const char* name;
        bool unscaled;
        float timeScale;
        const char* state;
        float expected; // normalised time after 15 frames
    };
    // Fifteen frames are about 0.25 s. Show lasts 0.5 s, which gives 0.5. Close lasts 0.25 s at
    // speed 2, which gives 0.25 * 2 / 0.25 = 2, so the normalised time runs on past 1.
    const Case cases[] = {
        {"scaled", false, 1.0f, "Show", 15.0f / 30.0f},
        {"scaled at time scale 0 holds", false, 0.0f, "Show", 0.0f},
        {"unscaled at time scale 0 runs", true, 0.0f, "Show", 15.0f / 30.0f},
        {"speed 2 over a quarter second", false, 1.0f, "Close", 15.0f * 2.0f / 15.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Animator* animator = MakeAnimator(c.unscaled);
        animator->Play(c.state);
        engine::Time::SetScale(c.timeScale);
        RunFrames(15);
        EXPECT_NEAR(animator->CurrentState().normalizedTime, c.expected, 1e-4f);
        // The scale is global, so it is put back before the next case creates its animator.
        engine::Time::SetScale(1.0f);
    }
}

TEST_F(AnimatorTests, BadPlayRequestsLogAndKeepTheState) {
    struct Case {
        const char* state;
        int layer;
        const char* controller;
        const char* logged;
    };
    // Layers run from 0 to MaxLayers - 1, so MaxLayers itself is the first one refused.
    const Case cases[] = {
        {"Hide", 0, Popup, "no such state"},
        {"Show", -1, Popup, "layer -1"},
        {"Show", Animator::MaxLayers, Popup, "outside"},
        {"Show", 0, "", "no controller"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        Animator* animator = MakeAnimator();
        animator->Play("Close", 0, 0.5f);
        // Changed only after the valid Play, so there is a known state, Close at 0.5, for the bad
        // request to leave alone.
        animator->controller.id = c.controller;
        engine::LogCapture log;
        animator->Play(c.state, c.layer);
        EXPECT_TRUE(log.Contains(c.logged, engine::LogLevel::Error)) << log.Joined();
        EXPECT_EQ(animator->CurrentState().name, "Close");
        // Exact, because no frame runs between the two Play calls.
        EXPECT_EQ(animator->CurrentState().normalizedTime, 0.5f);
    }
}

TEST_F(AnimatorTests, FaultyControllersAreReportedAndKeepNoStates) {
    struct Case {
        const char* json;
        const char* path;
    };
    const Case cases[] = {
        {R"({"states": [{"name": "Show"}]})", "states[0].length"},
        {R"({"states": [{"name": "Show", "length": 1, "speed": "nan"}]})", "states[0].speed"},
        {R"({"states": [{"name": "Show", "length": 1, "loop": 1}]})", "states[0].loop"},
        {R"({"states": [{"name": "Show", "length": 1}, {"name": "Show", "length": 2}]})", "states[1].name"},
        {R"({"states": 3})", "states"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        std::string error;
        auto json = engine::ParseJson(c.json, "popup.json", error);
        // The texts are well-formed JSON; their faults are found only when they are read as a
        // controller.
        ASSERT_TRUE(json) << error;
        engine::AnimatorController controller;
        engine::ReadContext context("popup.json");
        engine::LogCapture log;
        engine::Read(*json, controller, context);
        ASSERT_FALSE(context.errors.empty());
        EXPECT_EQ(context.errors[0].path, c.path);
        // One bad state discards them all. In the duplicate name case states[0] is sound and still
        // isn't kept.
        EXPECT_TRUE(controller.States().empty());
    }
}

} // namespace
