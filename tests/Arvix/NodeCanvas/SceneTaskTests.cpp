/*
 * Exercises the scene actions and conditions against FakeScenes, where the test decides when an
 * operation finishes, fails or raises an event. Actions are judged by `result` and the recorded
 * calls, conditions by how often Hits() grows. The frames run before an event is raised matter,
 * because a condition has to be subscribed by then.
 */
#include <gmock/gmock.h>

#include "NodeCanvasFixtures.h"

namespace {

using namespace nc_fixtures;
using testing::HasSubstr;

class SceneTasks : public NodeCanvasTest {
protected:
    void SetUp() override {
        NodeCanvasTest::SetUp();
        MakeRoot();
    }
};

const std::string kScene = Id(kSceneId, "Levels/One");

// The last two tasks name no scene and must pick up the service's active one, hence hasActive. The
// three frames before Complete show that an action keeps waiting and does not succeed merely
// because the call was made.
TEST_F(SceneTasks, ActionsRunUntilTheServiceCallsBackThenSucceed) {
    struct Case {
        std::string task;
        std::string call;
        bool setActive;
        std::string scene;
    };
    const Case cases[] = {
        {R"({"type": "LoadSceneActionTask", "_scene": )" + kScene + R"(, "SetActive": true})", "load", true,
         "Levels/One"},
        {R"({"type": "UnloadSceneActionTask", "_scene": )" + kScene + "}", "unload", false, "Levels/One"},
        {R"({"type": "UnloadActiveSceneActionTask"})", "unload", false, "Levels/Active"},
        {R"({"type": "ReloadSceneActionTask"})", "reload", false, "Levels/Active"},
    };
    scenes.hasActive = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.task);
        result.reset();
        // Each round expects exactly one call. The previous one has been completed by now, so no
        // task still waits on a gate freed here.
        scenes.calls.clear();
        auto* owner = RunAction(c.task);
        RunFrames(3);
        ASSERT_EQ(scenes.calls.size(), 1u);
        EXPECT_EQ(scenes.Last().what, c.call);
        EXPECT_EQ(scenes.Last().scene.ToString(), c.scene);
        EXPECT_EQ(scenes.Last().setActive, c.setActive);
        EXPECT_TRUE(owner->IsRunning()) << "still waiting for the callback";
        scenes.Last().Complete();
        RunFrames(1);
        EXPECT_EQ(result, true);
    }
}

TEST_F(SceneTasks, ReloadHandsTheServiceAnUnloadCallbackThatDoesNothing) {
    scenes.hasActive = true;
    RunAction(R"({"type": "ReloadSceneActionTask"})");
    RunFrames(1);
    ASSERT_EQ(scenes.calls.size(), 1u);
    ASSERT_TRUE(scenes.Last().unload);
    scenes.Last().unload();
    RunFrames(1);
    EXPECT_FALSE(result.has_value()) << "only the load callback ends the reload";
}

// The service finishes without a callback for scenes it does nothing with; the action must not
// hang in that case.
TEST_F(SceneTasks, ActionsFailWhenTheServiceFinishesWithoutCallingBack) {
    const std::string cases[] = {
        R"({"type": "LoadSceneActionTask", "_scene": )" + kScene + "}",
        R"({"type": "UnloadSceneActionTask", "_scene": )" + kScene + "}",
        R"({"type": "ReloadSceneActionTask"})",
    };
    // No active scene is set in this test, yet the reload still reaches the service, whereas
    // unloading the active scene succeeds at once without a call.
    scenes.ignore = true;
    for (const std::string& task : cases) {
        SCOPED_TRACE(task);
        result.reset();
        engine::LogCapture log;
        RunAction(task);
        RunFrames(2);
        EXPECT_EQ(result, false);
        EXPECT_TRUE(log.Contains("finished without calling back", engine::LogLevel::Error)) << log.Joined();
    }
}

// Fail opens the gate with an error text, so the service's task faults without a callback. The
// action must put that text after the scene's name in its own message.
TEST_F(SceneTasks, ActionFailsWithTheServicesErrorWhenItsOperationFails) {
    engine::LogCapture log;
    auto* owner = RunAction(R"({"type": "LoadSceneActionTask", "_scene": )" + kScene + "}");
    RunFrames(2);
    EXPECT_TRUE(owner->IsRunning());
    scenes.Last().Fail("engine could not open the file");
    RunFrames(1);
    EXPECT_EQ(result, false);
    EXPECT_TRUE(log.Contains("scene 'Levels/One' was not loaded: engine could not open the file")) << log.Joined();
}

TEST_F(SceneTasks, UnloadActiveSucceedsAtOnceWhenTheActiveSceneIsNotTheServices) {
    RunAction(R"({"type": "UnloadActiveSceneActionTask"})");
    RunFrames(1);
    EXPECT_EQ(result, true);
    EXPECT_TRUE(scenes.calls.empty());
}

TEST_F(SceneTasks, ALateCallbackOfAnInterruptedRunDoesNotEndTheNextRun) {
    auto* owner = RunAction(R"({"type": "LoadSceneActionTask", "_scene": )" + kScene + "}");
    RunFrames(1);
    ASSERT_EQ(scenes.calls.size(), 1u);
    // Shares ownership of the first call, so that it can be answered after the second run has
    // begun.
    auto first = scenes.calls[0];
    owner->Start(); // a fresh run interrupts the first
    RunFrames(1);
    ASSERT_EQ(scenes.calls.size(), 2u);
    // Clears whatever the interrupted run reported, so that a value seen below can only come from
    // a later event.
    result.reset();
    // Runs the old callback and then ends the old task; neither may finish the run now in
    // progress.
    first->Complete();
    RunFrames(2);
    EXPECT_TRUE(owner->IsRunning());
    EXPECT_FALSE(result.has_value());
    scenes.calls[1]->Complete();
    RunFrames(1);
    EXPECT_EQ(result, true);
}

TEST_F(SceneTasks, LoadConditionYieldsWhenItsSceneOrAnySceneStartsLoading) {
    const ArScene one(kSceneId, "Levels/One");
    const ArScene other("5c0c5b8e-8d0e-4b8a-9a57-0c2c2a6d00ff", "Levels/Other");

    auto* chosen = RunCondition(R"({"type": "LoadSceneConditionTask", "Scene": {"var": "scene"}})");
    RunFrames(1);
    // A different id, so the condition with a chosen scene must ignore it.
    scenes.load.Raise(other);
    RunFrames(3);
    EXPECT_EQ(Hits(), 0);
    scenes.load.Raise(one);
    RunFrames(3);
    EXPECT_EQ(Hits(), 1) << "true for one check only";
    // Hits() is shared by all machines, so the first must stop before the second one is counted.
    chosen->Stop();

    Hits() = 0;
    RunCondition(R"({"type": "LoadSceneConditionTask"})");
    RunFrames(1);
    scenes.load.Raise(other);
    RunFrames(3);
    scenes.load.Raise(one);
    RunFrames(3);
    EXPECT_EQ(Hits(), 2) << "no scene chosen: any scene";
}

TEST_F(SceneTasks, LoadedConditionPollsItsSceneOrYieldsAfterEveryLoad) {
    const ArScene one(kSceneId, "Levels/One");
    auto* chosen = RunCondition(R"({"type": "LoadedSceneConditionTask", "Scene": {"var": "scene"}})");
    RunFrames(4);
    EXPECT_EQ(Hits(), 0);
    scenes.loadedEvent.Raise(one);
    RunFrames(2);
    EXPECT_EQ(Hits(), 0) << "with a scene chosen only its state counts";
    scenes.loaded.push_back(one);
    RunFrames(4);
    // The machine leaves "Wait" after each success and needs a tick to return, so four frames give
    // two passes, not four.
    EXPECT_EQ(Hits(), 2) << "true at every check while loaded";
    chosen->Stop();
    EXPECT_EQ(scenes.loadedEvent.SubscriberCount(), 0u);

    Hits() = 0;
    // Emptied so that the two hits below come from the raised events and not from the scene's
    // state.
    scenes.loaded.clear();
    RunCondition(R"({"type": "LoadedSceneConditionTask"})");
    RunFrames(2);
    scenes.loadedEvent.Raise(one);
    RunFrames(3);
    scenes.loadedEvent.Raise(one);
    RunFrames(3);
    EXPECT_EQ(Hits(), 2);
}

// Stop drops the subscription at once, while destroying the object is checked after a frame. The
// restart in between shows that a subscription is neither lost nor doubled.
TEST_F(SceneTasks, SubscriptionsEndWithTheGraph) {
    auto* owner = RunCondition(R"({"type": "LoadSceneConditionTask"})");
    RunFrames(1);
    EXPECT_EQ(scenes.load.SubscriberCount(), 1u);
    owner->Stop();
    EXPECT_EQ(scenes.load.SubscriberCount(), 0u);
    owner->Start();
    RunFrames(1);
    EXPECT_EQ(scenes.load.SubscriberCount(), 1u) << "a new run subscribes once, not twice";
    engine::Destroy(owner->gameObject());
    RunFrames(1);
    EXPECT_EQ(scenes.load.SubscriberCount(), 0u);
}

TEST_F(SceneTasks, InfoNamesTheScene) {
    auto* owner = RunAction(R"({"type": "LoadSceneActionTask", "_scene": {"var": "level"}})");
    RunFrames(1);
    // The graph built by RunAction has no blackboard, so "level" has no value there; Info shows
    // the variable's name after a dollar sign.
    EXPECT_EQ(owner->Graph()->Tasks()[0]->Info(), "<color=green>Load</color> <color=yellow>$level</color> Scene");
}

} // namespace
