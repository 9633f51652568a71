/*
 * Checks how a type's hook mask is worked out, and which behaviours a frame pass runs and in what
 * order. The pass tests share one trace: a probe appends its label when its frame hook runs, so
 * one vector comparison covers who ran, how often and in which order. Pass() empties the trace
 * before it starts the pass, while a probe's action can change the object system or start another
 * pass from inside a running one.
 */
#include "Support/EngineTest.h"

#include <functional>

#include "Engine/Core/Log.h"
#include "Engine/Objects/ObjectSystem.h"

using engine::Behaviour;
using engine::GameObject;
using engine::HooksOf;
using testing_support::EngineTest;
using Trace = std::vector<std::string>;

namespace {

// Runs the given action in its frame hook; overrides only OnFrame.
class FrameProbe : public engine::ComponentOf<FrameProbe> {
public:
    FrameProbe() = default;
    FrameProbe(std::string label_, Trace* trace_, int order_)
        : label(std::move(label_)), trace(trace_), order(order_) {}
    std::string label;
    Trace* trace = nullptr;
    int order = 0;
    std::function<void()> action;
    int ExecutionOrder() const override { return order; }
    void OnFrame() override {
        // The label goes in before the action, so a probe whose action throws still shows in the
        // trace, and a nested pass adds its labels after that of the probe that started it.
        trace->push_back(label);
        if (action) action();
    }
};

// Overrides nothing itself: the hook comes from its base.
class InheritsFrame : public engine::ComponentOf<InheritsFrame, FrameProbe> {
public:
    using ComponentOf::ComponentOf;
    InheritsFrame() = default;
    InheritsFrame(std::string label_, Trace* trace_) {
        // These are FrameProbe's members, which this class's initializer list cannot name, so they
        // are assigned in the body; order stays 0.
        label = std::move(label_);
        trace = trace_;
    }
};

class StepOnly : public engine::ComponentOf<StepOnly> {
public:
    void OnStep() override {}
};

class NoHooks : public engine::ComponentOf<NoHooks> {};

class PrivateLate : public engine::ComponentOf<PrivateLate> {
    // Private by the class default: the mask must find an override that outside code could not
    // name.
    void OnLateFrame() override {}
};

TEST(HookMask, NamesTheHooksTheTypeOverridesAnywhereAboveBehaviour) {
    EXPECT_EQ(HooksOf<NoHooks>(), 0);
    EXPECT_EQ(HooksOf<StepOnly>(), Behaviour::kStepHook);
    EXPECT_EQ(HooksOf<FrameProbe>(), Behaviour::kFrameHook);
    EXPECT_EQ(HooksOf<InheritsFrame>(), Behaviour::kFrameHook);
    EXPECT_EQ(HooksOf<PrivateLate>(), Behaviour::kLateFrameHook);
    // Made without knowing the type, and copies: as known.
    EXPECT_EQ(std::make_unique<StepOnly>()->Hooks(), Behaviour::kAllHooks);
    EXPECT_EQ(engine::MakeComponent<StepOnly>()->Hooks(), Behaviour::kStepHook);
    const auto copy = engine::MakeComponent<StepOnly>()->Clone();
    EXPECT_EQ(static_cast<const Behaviour&>(*copy).Hooks(), Behaviour::kStepHook);
}

class HookPass : public EngineTest {
protected:
    Trace trace;
    FrameProbe* Add(GameObject* object, std::string label, int order = 0) {
        // The order is fixed before the behaviour registers.
        return object->AddComponent<FrameProbe>(std::move(label), &trace, order);
    }
    // Calls the pass directly instead of running a whole frame, so nothing is flushed unless the
    // test does it.
    Trace Pass() {
        trace.clear();
        engine::ObjectSystem::Get().RunFramePass();
        return trace;
    }
};

TEST_F(HookPass, RunsByOrderThenCreationAndKeepsOrderAfterRemovals) {
    GameObject* object = GameObject::Create("A");
    Add(object, "late", 5);
    FrameProbe* first = Add(object, "first");
    Add(object, "early", -5);
    Add(object, "second");
    object->AddComponent<InheritsFrame>("inherited", &trace);
    EXPECT_EQ(Pass(), (Trace{"early", "first", "second", "inherited", "late"}));
    engine::Destroy(first);
    engine::ObjectSystem::Get().FlushDestroys();
    // Ties at -5 fall back to creation order, so this lands after "early" but ahead of everything
    // at 0.
    Add(object, "newest", -5);
    EXPECT_EQ(Pass(), (Trace{"early", "newest", "second", "inherited", "late"}));
}

TEST_F(HookPass, ChangesDuringAPassFollowTheSnapshotRules) {
    GameObject* object = GameObject::Create("A");
    GameObject* other = GameObject::Create("B");
    FrameProbe* a = Add(object, "a");
    FrameProbe* b = Add(object, "b");
    FrameProbe* c = Add(object, "c");
    Add(other, "d");
    FrameProbe* added = nullptr;
    a->action = [&] {
        b->SetEnabled(false);         // disabled: skipped when reached
        engine::Destroy(other);       // marked: skipped
        added = Add(object, "x", -1); // added: waits for the next pass, though it sorts first
    };
    c->action = [] { throw std::runtime_error("boom"); };
    engine::LogCapture log;
    EXPECT_EQ(Pass(), (Trace{"a", "c"}));
    EXPECT_TRUE(log.Contains("boom"));
    // Cleared because a second run would hand Destroy a pointer to an object the flush has
    // destroyed, and would add another "x".
    a->action = nullptr;
    engine::ObjectSystem::Get().FlushDestroys();
    EXPECT_EQ(Pass(), (Trace{"x", "a", "c"}));

    // A behaviour added and destroyed within one pass never runs; a nested pass sees the
    // outer pass's arrivals.
    Trace nested;
    bool once = true;
    a->action = [&] {
        // The nested pass reaches this same probe again; without the one-time guard it would start
        // passes without end.
        if (!std::exchange(once, false)) return;
        FrameProbe* gone = Add(object, "gone");
        engine::Destroy(gone);
        engine::ObjectSystem::Get().FlushDestroys();
        Add(object, "y");
        // Pass() would clear the labels that the outer pass has written so far.
        engine::ObjectSystem::Get().RunFramePass();
        nested = trace;
    };
    // The outer pass writes x, a; the nested one x, a, c, y; then the outer resumes with c. It
    // leaves out y, which arrived after it began.
    EXPECT_EQ(Pass(), (Trace{"x", "a", "x", "a", "c", "y", "c"}));
    EXPECT_EQ(nested, (Trace{"x", "a", "x", "a", "c", "y"}));
    EXPECT_EQ(Pass(), (Trace{"x", "a", "c", "y"}));
    (void)added;
}

} // namespace
