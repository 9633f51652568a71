/*
 * Runs whole behaviour trees from JSON and compares the exact order of task hooks over a fixed
 * number of frames. The table test gives each case a fresh owner, starts it, ticks it, then checks
 * the trace, the result passed to `finished` and whether the tree still runs. A second test ends
 * an action from outside the tick and checks when the tree reacts. The probe tasks write to one
 * shared trace, so it has to be drained between steps that are compared separately.
 */
#include <gmock/gmock.h>

#include <optional>

#include "Engine/Flow/BehaviourTreeOwner.h"
#include "FlowTestSupport.h"

using engine::BehaviourTreeOwner;
using flow_test::Take;

namespace {

class BehaviourTreeFlow : public flow_test::FlowTest {};

struct TreeCase {
    const char* name;
    const char* root;
    int frames;
    // The complete expected trace, compared element by element, so an extra hook fails the case
    // just as a missing one does.
    std::vector<std::string> trace;
    std::optional<bool> result; // none: still running after the frames
};

TEST_F(BehaviourTreeFlow, NodesWalkTheirChildrenOverTicks) {
    // The frame counts follow from the probes' `ticks`. In the first case c1 is false, so the
    // selector falls through to a, which executes in tick 1 and ends on its one update in tick 2.
    // b executes in that same tick and needs two updates, ticks 3 and 4, after which c2 is checked
    // at once: four frames. Probes without `ticks` end inside OnExecute, and a condition without
    // `value` answers false.
    const TreeCase cases[] = {
        {"sequence over a selector and running actions",
         R"({"node": "Sequence", "children": [
                {"node": "Selector", "children": [
                    {"node": "Condition", "task": {"type": "ProbeCondition", "label": "c1", "value": false}},
                    {"node": "Action", "task": {"type": "ProbeAction", "label": "a", "ticks": 1}}]},
                {"node": "Action", "task": {"type": "ProbeAction", "label": "b", "ticks": 2}},
                {"node": "Condition", "task": {"type": "ProbeCondition", "label": "c2", "value": true}}]})",
         4,
         {"c1.init", "a.init", "b.init", "c2.init", "c1.enable", "c2.enable", "c1.check", "a.execute", // tick 1
          "a.update", "a.stop", "b.execute",                                                           // tick 2
          "b.update",                                                                                  // tick 3
          "b.update", "b.stop", "c2.check", "c1.disable", "c2.disable"},                               // tick 4
         true},
        {"selector moves past a failed action",
         R"({"node": "Selector", "children": [
                {"node": "Action", "task": {"type": "ProbeAction", "label": "x", "ticks": 1, "succeed": false}},
                {"node": "Action", "task": {"type": "ProbeAction", "label": "y"}}]})",
         2,
         {"x.init", "y.init", "x.execute", "x.update", "x.stop", "y.execute", "y.stop"},
         true},
        {"sequence stops at a failed condition",
         R"({"node": "Sequence", "children": [
                {"node": "Action", "task": {"type": "ProbeAction", "label": "p"}},
                {"node": "Condition", "task": {"type": "ProbeCondition", "label": "q"}},
                {"node": "Action", "task": {"type": "ProbeAction", "label": "never"}}]})",
         3,
         {"p.init", "q.init", "never.init", "q.enable", "p.execute", "p.stop", "q.check", "q.disable"},
         false},
        {"parallel fails at the first failure and interrupts the rest",
         R"({"node": "Parallel", "children": [
                {"node": "Action", "task": {"type": "ProbeAction", "label": "long", "ticks": -1}},
                {"node": "Action", "task": {"type": "ProbeAction", "label": "short", "ticks": 1, "succeed": false}}]})",
         3,
         {"long.init", "short.init", "long.execute", "short.execute", "long.update", "short.update", "short.stop",
          "long.interrupt"},
         false},
        {"repeat runs its child once per tick",
         R"({"node": "Repeat", "times": 3, "child": {"node": "Action", "task": {"type": "ProbeAction", "label": "r"}}})",
         3,
         {"r.init", "r.execute", "r.stop", "r.execute", "r.stop", "r.execute", "r.stop"},
         true},
        {"wait holds the sequence for its seconds",
         R"({"node": "Sequence", "children": [
                {"node": "Wait", "seconds": 0.05},
                {"node": "Action", "task": {"type": "ProbeAction", "label": "after"}}]})",
         3,
         {"after.init"},
         std::nullopt},
        {"wait ends after its seconds of frame time",
         R"({"node": "Sequence", "children": [
                {"node": "Wait", "seconds": 0.05},
                {"node": "Action", "task": {"type": "ProbeAction", "label": "after"}}]})",
         4,
         {"after.init", "after.execute", "after.stop"},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* owner =
            MakeOwner<BehaviourTreeOwner>(std::string(R"({"graph": "behaviourTree", "root": )") + c.root + "}");
        std::optional<bool> result;
        // Subscribed before Start, so no end of the tree can go unseen. `result` stays empty until
        // the event fires, which tells a running tree from one that failed.
        auto subscription = owner->finished.Subscribe([&](bool success) { result = success; });
        owner->Start();
        RunFrames(c.frames);
        // Read before Stop, so that hooks run by stopping a tree do not mix with those of the
        // counted frames.
        EXPECT_EQ(Take(), c.trace);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(owner->IsRunning(), !c.result.has_value());
        // The wait case with three frames is still running here. Without the stop its owner would
        // go on ticking during the next case and write into that case's trace.
        owner->Stop();
        // Drops whatever the stop recorded, so the next case starts from an empty trace.
        Take();
    }
}

TEST_F(BehaviourTreeFlow, ARunningActionEndedFromACallbackMovesTheTreeOnAtTheNextTick) {
    auto* owner = MakeOwner<BehaviourTreeOwner>(R"({"graph": "behaviourTree", "root": {"node": "Sequence", "children": [
        {"node": "Action", "task": {"type": "ProbeAction", "label": "waiting", "ticks": -1}},
        {"node": "Action", "task": {"type": "ProbeAction", "label": "next", "ticks": -1}}]}})");
    owner->Start();
    // The first frame executes the action and the second updates it; with `ticks` at -1 it is then
    // still running.
    RunFrames(2);
    // Tasks() hands out general tasks, so the cast is needed to reach End. It gives null for
    // another kind of task, which the next assertion catches before the pointer is used.
    auto* waiting = dynamic_cast<engine::ActionTask*>(owner->Graph()->Tasks()[0].get());
    ASSERT_TRUE(waiting && waiting->IsRunning());
    Take();

    waiting->End(true); // as a service's completion callback would, between ticks
    // End runs the stop hook at once, but the sequence does not advance inside the call: `next`
    // executes only when the following frame ticks the tree.
    EXPECT_THAT(Take(), testing::ElementsAre("waiting.stop"));
    RunFrames(1);
    EXPECT_THAT(Take(), testing::ElementsAre("next.execute"));
}

} // namespace
