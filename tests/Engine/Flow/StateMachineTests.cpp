/*
 * Runs JSON-described state machines frame by frame and compares the exact order of the calls
 * their probe actions and conditions record. An owner takes its graph from an asset id or from
 * inline JSON, Start() makes it run, and the states move only when RunFrames ticks them. Take()
 * hands over the calls recorded since the last Take(), so each expectation covers just the frames
 * run in between. The tests therefore depend on exact frame counts: an extra tick shifts every
 * later expectation.
 */
#include <gmock/gmock.h>

#include "Engine/Flow/StateMachine.h"
#include "Engine/Flow/StateMachineOwner.h"
#include "FlowTestSupport.h"

using engine::GameObject;
using engine::StateMachine;
using engine::StateMachineOwner;
using flow_test::Take;
using testing::ElementsAre;

namespace {

class StateMachineFlow : public flow_test::FlowTest {
protected:
    // Goes through dynamic_cast because the owner exposes its graph as a more general type. A null
    // graph or one of another kind gives the marker text, so a failed comparison prints it instead
    // of crashing. The owner itself must not be null.
    static std::string_view State(StateMachineOwner* owner) {
        auto* machine = dynamic_cast<StateMachine*>(owner->Graph());
        return machine ? machine->CurrentState() : std::string_view("<no machine>");
    }
};

TEST_F(StateMachineFlow, RunsItsAssetOverFramesEnteringAndLeavingStatesInOrder) {
    auto* owner = GameObject::Create("Flow")->AddComponent<StateMachineOwner>();
    // The graph comes from a stored asset here, so the labels and state names expected below must
    // match that asset's content.
    owner->graph.id = "6f1d2c3a-0b4e-4f5a-9c6d-7e8f9a0b1c2d";
    owner->Start();
    EXPECT_TRUE(owner->IsRunning());
    EXPECT_TRUE(Take().empty()) << "nothing runs before the flow-graph tick";
    EXPECT_EQ(owner->blackboard.Get<bool>("play"), false) << "the asset's blackboard defaults reach the owner";

    RunFrames(1);
    // The first tick initialises the actions and conditions of the whole graph, including states
    // not yet entered, and only then executes the start state's action. No init appears again
    // later, even when Menu is entered a second time.
    EXPECT_THAT(Take(), ElementsAre("intro.init", "spin.init", "once.init", "play.init", "a.init", "b.init",
                                    "back.init", "intro.execute"));
    EXPECT_EQ(State(owner), "Intro");
    RunFrames(1);
    EXPECT_THAT(Take(), ElementsAre("intro.update"));
    RunFrames(1);
    // The last update and the stop share a tick, but the state is not left in it: the transition
    // follows one tick later.
    EXPECT_THAT(Take(), ElementsAre("intro.update", "intro.stop"));

    // A transition without a condition fires once the actions have ended; parallel actions all start.
    RunFrames(1);
    // The action "once" ends in the tick it starts, while "spin" goes on. Menu's condition is
    // enabled on entry but first checked on the next tick.
    EXPECT_THAT(Take(), ElementsAre("play.enable", "spin.execute", "once.execute", "once.stop"));
    EXPECT_EQ(State(owner), "Menu");
    RunFrames(1);
    EXPECT_THAT(Take(), ElementsAre("play.check", "spin.update"));

    // Leaving: running actions are interrupted, then the conditions disabled; entering the next
    // state enables its conditions before its first action starts.
    owner->blackboard.Set("play", true);
    RunFrames(1);
    // Only "spin" is interrupted, since "once" had already stopped in the tick that entered Menu.
    EXPECT_THAT(Take(), ElementsAre("play.check", "spin.interrupt", "play.disable", "back.enable", "a.execute"));
    EXPECT_EQ(State(owner), "Game");

    // "back" waits for the actions; the sequence moves on to b within the same tick.
    RunFrames(1);
    EXPECT_THAT(Take(), ElementsAre("a.update", "a.stop", "b.execute", "b.stop"));
    RunFrames(1);
    EXPECT_THAT(Take(),
                ElementsAre("back.check", "back.disable", "play.enable", "spin.execute", "once.execute", "once.stop"));
    EXPECT_EQ(State(owner), "Menu");
}

// Both "yes" and "also" would pass, so the listed order decides between B and C.
TEST_F(StateMachineFlow, FirstPassingTransitionWins) {
    auto* owner = MakeOwner<StateMachineOwner>(R"({"graph": "stateMachine", "start": "S", "states": [
        {"name": "S", "transitions": [
            {"to": "A", "condition": {"type": "ProbeCondition", "label": "no", "value": false}},
            {"to": "B", "condition": {"type": "ProbeCondition", "label": "yes", "value": true}},
            {"to": "C", "condition": {"type": "ProbeCondition", "label": "also", "value": true}}]},
        {"name": "A"}, {"name": "B"}, {"name": "C"}]})");
    owner->Start();
    // Frame 1 enters S and frame 2 checks its transitions. The check of "no" fails, "yes" passes,
    // and the search ends there.
    RunFrames(2);
    EXPECT_EQ(State(owner), "B");
    const auto trace = Take();
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "also.check"), 0) << "later transitions are not checked";
}

// The action with 2 ticks executes in frame 1, updates in frame 2, and updates and stops in frame
// 3. The first check of the condition therefore comes in frame 4, by which time a signal raised
// after frame 1 is too old.
TEST_F(StateMachineFlow, AYieldAnswersOnlyTheNextTicksCheck) {
    auto* owner = MakeOwner<StateMachineOwner>(R"({"graph": "stateMachine", "start": "Wait", "states": [
        {"name": "Wait", "actions": [{"type": "ProbeAction", "label": "w", "ticks": 2}],
         "transitions": [{"to": "Done", "afterActions": true, "condition": {"type": "SignalCondition"}}]},
        {"name": "Done"}]})");
    owner->Start();
    RunFrames(1);
    // Raised while the transition waits for the actions: no check comes within the next tick,
    // so the yield is dropped rather than firing late.
    flow_test::Signal().Raise();
    RunFrames(3);
    EXPECT_EQ(State(owner), "Wait");

    // The actions have ended by now, so the condition is checked in the very next frame and sees
    // this signal.
    flow_test::Signal().Raise();
    RunFrames(1);
    EXPECT_EQ(State(owner), "Done");
}

// Two failures are compared: an action that throws in init is never executed, while one that
// throws in execute still gets its stop call. Neither keeps the third action from running or the
// state from being left.
TEST_F(StateMachineFlow, AThrowingHookFailsItsTaskAndTheGraphGoesOn) {
    engine::LogCapture log;
    auto* owner = MakeOwner<StateMachineOwner>(R"({"name": "Fragile", "graph": "stateMachine", "start": "S", "states": [
        {"name": "S", "run": "parallel", "actions": [
            {"type": "ProbeAction", "label": "broken", "throwIn": "init"},
            {"type": "ProbeAction", "label": "boom", "throwIn": "execute"},
            {"type": "ProbeAction", "label": "fine", "ticks": 1}],
         "transitions": [{"to": "T"}]},
        {"name": "T", "actions": [{"type": "ProbeAction", "label": "t", "ticks": -1}]}]})");
    owner->Start();
    RunFrames(1);
    EXPECT_THAT(Take(), ElementsAre("broken.init", "boom.init", "fine.init", "t.init", "boom.execute", "boom.stop",
                                    "fine.execute"));
    // The message names the graph, its source, the state, the action type and the action's index
    // path, so an author can find the entry in the JSON. The index counts from 0: "boom" is the
    // second action, hence actions[1].
    EXPECT_TRUE(
        log.Contains("Flow graph 'Fragile' (test-graph.json), state 'S', action ProbeAction "
                     "(states[0].actions[1]): OnExecute failed: execute exploded"))
        << log.Joined();
    EXPECT_TRUE(log.Contains("state 'S', action ProbeAction (states[0].actions[0]): OnInit failed: init exploded"))
        << log.Joined();

    // In the first of these frames "fine" uses up its single tick and stops; in the second the
    // transition enters T. The -1 ticks keep "t" from stopping in the frame that starts it.
    RunFrames(2);
    EXPECT_THAT(Take(), ElementsAre("fine.update", "fine.stop", "t.execute"));
    EXPECT_EQ(State(owner), "T");
}

TEST_F(StateMachineFlow, ASequenceStopsAtAFailedAction) {
    auto* owner = MakeOwner<StateMachineOwner>(R"({"graph": "stateMachine", "start": "S", "states": [
        {"name": "S", "actions": [
            {"type": "ProbeAction", "label": "first", "succeed": false},
            {"type": "ProbeAction", "label": "second"}],
         "transitions": [{"to": "T"}]},
        {"name": "T"}]})");
    owner->Start();
    RunFrames(2);
    // "second" is initialised with the rest of the graph but never executed, because the failure
    // of "first" ends the sequence before it.
    EXPECT_THAT(Take(), ElementsAre("first.init", "second.init", "first.execute", "first.stop"));
    EXPECT_EQ(State(owner), "T") << "a failed sequence still counts as ended";
}

TEST_F(StateMachineFlow, AnEndStateEndsTheRunOnceItsActionsHaveEnded) {
    struct Case {
        const char* run;
        // Held as text because it is spliced unquoted into the JSON, where it must read as a
        // boolean literal.
        const char* secondSucceeds;
        bool success;
    };
    // The last two cases expect the same failure by different routes: in sequence "quick" fails
    // last, in parallel it fails first and the result must survive until "slow" ends.
    const Case cases[] = {{"sequence", "true", true}, {"sequence", "false", false}, {"parallel", "false", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.run) + ", second succeeds: " + c.secondSucceeds);
        auto* owner = MakeOwner<StateMachineOwner>(std::string(R"({"graph": "stateMachine", "start": "S", "states": [
            {"name": "S", "transitions": [{"to": "Done"}]},
            {"name": "Done", "end": true, "run": ")") +
                                                   c.run + R"(", "actions": [
                {"type": "ProbeAction", "label": "slow", "ticks": 2},
                {"type": "ProbeAction", "label": "quick", "succeed": )" +
                                                   c.secondSucceeds + "}]}]}");
        // Declared before the subscription so that it outlives the callback that writes to it. An
        // empty optional equals neither true nor false, so the later comparison also fails if the
        // event never came.
        std::optional<bool> result;
        auto subscription = owner->finished.Subscribe([&](bool success) { result = success; });
        owner->Start();
        // Frame 1 enters S, frame 2 enters Done and executes "slow", and frame 3 is its first
        // update. Its second update comes in frame 4, which ends the run; in the sequence cases
        // "quick" also starts and ends in that frame.
        RunFrames(3);
        EXPECT_TRUE(owner->IsRunning()) << "the slow action still runs";
        RunFrames(1);
        EXPECT_FALSE(owner->IsRunning());
        EXPECT_EQ(result, c.success);
        // Drops this case's recorded calls so they do not pile up in the next one.
        Take();
    }
}

TEST_F(StateMachineFlow, AnEndStateWithoutActionsEndsAtOnceAndANonBoolFlagRefusesTheFile) {
    auto* owner = MakeOwner<StateMachineOwner>(R"({"graph": "stateMachine", "start": "Done",
        "states": [{"name": "Done", "end": true}]})");
    std::optional<bool> result;
    auto subscription = owner->finished.Subscribe([&](bool success) { result = success; });
    owner->Start();
    // One frame is enough: the start state is itself the end state and has nothing to wait for,
    // and having no actions counts as success.
    RunFrames(1);
    EXPECT_EQ(result, true);

    engine::LogCapture log;
    // The text "yes" is not converted to true. Parsing gives no graph at all, and the log names
    // the path of the wrong value.
    EXPECT_EQ(Parse(R"({"graph": "stateMachine", "start": "S", "states": [{"name": "S", "end": "yes"}]})"), nullptr);
    EXPECT_TRUE(log.Contains("states[0].end: expected true or false, got a string")) << log.Joined();
}

} // namespace
