#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>

#include "Engine/Input/Input.h"
#include "Game/Services/Input/InputService.h"
#include "Support/EngineTest.h"

namespace {

using Game::InputAxis;
using Game::InputService;

// An input service over engine axes the test sets by hand.
struct Rig {
    std::map<std::string, float, std::less<>> engineAxes{{"Horizontal", 0.0f}, {"Vertical", 0.0f}};
    InputService service{[this](std::string_view name) {
        auto found = engineAxes.find(name);
        return found == engineAxes.end() ? 0.0f : found->second;
    }};
};

std::string Describe(const InputAxis& a) {
    return "value " + std::to_string(a.Value) + " int " + std::to_string(a.ValueInt) + " pressed " +
           std::to_string(a.IsPressed) + " down " + std::to_string(a.WasPressedThisFrame) + " up " +
           std::to_string(a.WasReleasedThisFrame);
}

TEST(InputServiceMerge, OnScreenAndEngineValuesAddAndClamp) {
    struct Case {
        float onScreen, engineAxis, value;
        int valueInt;
        bool pressed;
    };
    const Case cases[] = {
        {1.0f, 1.0f, 1.0f, 1, true},   {-1.0f, 1.0f, 0.0f, 0, false}, {-1.0f, -1.0f, -1.0f, -1, true},
        {0.0f, -0.5f, -0.5f, 0, true}, {0.0f, 0.25f, 0.25f, 1, true}, {1.0f, -0.5f, 0.5f, 1, true},
        {0.0f, 0.0f, 0.0f, 0, false},
    };
    for (const Case& c : cases) {
        for (bool horizontal : {true, false}) {
            Rig rig;
            rig.engineAxes[horizontal ? "Horizontal" : "Vertical"] = c.engineAxis;
            if (horizontal) rig.service.SetHorizontalAxis(c.onScreen);
            else rig.service.SetVerticalAxis(c.onScreen);
            rig.service.Update();
            const InputAxis axis = horizontal ? rig.service.Horizontal() : rig.service.Vertical();
            const InputAxis other = horizontal ? rig.service.Vertical() : rig.service.Horizontal();
            SCOPED_TRACE(std::to_string(c.onScreen) + " + " + std::to_string(c.engineAxis) +
                         (horizontal ? " horizontal" : " vertical"));
            EXPECT_FLOAT_EQ(axis.Value, c.value);
            EXPECT_EQ(axis.ValueInt, c.valueInt);
            EXPECT_EQ(axis.IsPressed, c.pressed);
            EXPECT_EQ(Describe(other), Describe(InputAxis{})) << "the axes are independent";
        }
    }
}

TEST(InputServiceMerge, PushedValuesTakeEffectAtTheNextUpdate) {
    Rig rig;
    rig.service.Update();
    rig.service.SetHorizontalAxis(-1.0f);
    EXPECT_FALSE(rig.service.Horizontal().IsPressed);
    rig.service.Update();
    EXPECT_EQ(rig.service.Horizontal().Value, -1.0f);
    rig.service.SetHorizontalAxis(0.0f);
    EXPECT_EQ(rig.service.Horizontal().Value, -1.0f) << "a copy of the last update's result";
}

TEST(InputServiceMerge, ANaNPushCountsAsNoInput) {
    Rig rig;
    rig.service.SetVerticalAxis(std::numeric_limits<float>::quiet_NaN());
    rig.service.Update();
    EXPECT_EQ(rig.service.Vertical().Value, 0.0f);
    EXPECT_FALSE(rig.service.Vertical().IsPressed);
}

TEST(InputServiceMerge, ReadsTheEngineAxesByDefault) {
    testing_support::ScopedEngine engine;
    engine::Input::SetAxisOverride("Horizontal", -1.0f);
    engine::Input::SetAxisOverride("Vertical", 0.5f);
    InputService service;
    service.Update();
    EXPECT_EQ(service.Horizontal().Value, -1.0f);
    EXPECT_EQ(service.Vertical().Value, 0.5f);
}

// One frame of a scripted hold: the pushed value, then what readers should see.
struct Step {
    float push;
    bool active;
    float value;
    bool pressed, down, up;
};

void RunSteps(const std::vector<Step>& steps) {
    Rig rig;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& s = steps[i];
        rig.service.SetIsActive(s.active);
        rig.service.SetVerticalAxis(s.push);
        rig.service.Update();
        const InputAxis axis = rig.service.Vertical();
        SCOPED_TRACE("update " + std::to_string(i) + ": " + Describe(axis));
        EXPECT_FLOAT_EQ(axis.Value, s.value);
        EXPECT_EQ(axis.IsPressed, s.pressed);
        EXPECT_EQ(axis.WasPressedThisFrame, s.down);
        EXPECT_EQ(axis.WasReleasedThisFrame, s.up);
    }
}

TEST(InputServiceFrames, PressedAndReleasedHoldForOneUpdateOnly) {
    RunSteps({
        {0, true, 0, false, false, false},
        {1, true, 1, true, true, false},
        {1, true, 1, true, false, false},
        {0, true, 0, false, false, true},
        {0, true, 0, false, false, false},
        // A partial deflection is pressed but its end is no release.
        {0.5f, true, 0.5f, true, true, false},
        {0, true, 0, false, false, false},
    });
}

TEST(InputServiceFrames, InactiveReadsNothingAndReactivationUsesTheHeldValueAtOnce) {
    RunSteps({
        {1, true, 1, true, true, false},
        // Turned off while held: readers see the release once, then nothing.
        {1, false, 0, false, false, true},
        {1, false, 0, false, false, false},
        {1, false, 0, false, false, false},
        // Back on with the finger still down: pressed at once, but not freshly.
        {1, true, 1, true, false, false},
        {0, true, 0, false, false, true},
    });
}

TEST(InputServiceFrames, ReleasingDuringAnInactiveSpellIsNoReleaseAfterIt) {
    RunSteps({
        {1, true, 1, true, true, false},
        {1, false, 0, false, false, true},
        {0, false, 0, false, false, false},
        {0, true, 0, false, false, false},
        {1, true, 1, true, true, false},
    });
}

TEST(InputServiceFrames, WholeValueFollowsTheValueWhileInactive) {
    Rig rig;
    rig.service.SetHorizontalAxis(1.0f);
    rig.service.Update();
    ASSERT_EQ(rig.service.Horizontal().ValueInt, 1);
    rig.service.SetIsActive(false);
    rig.service.Update();
    EXPECT_EQ(rig.service.Horizontal().Value, 0.0f);
    EXPECT_EQ(rig.service.Horizontal().ValueInt, 0);
}

} // namespace
