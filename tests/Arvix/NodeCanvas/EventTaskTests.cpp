/*
 * Runs the broadcast action and the event-received condition in small graphs against FakeEvents,
 * and checks the run's result, the recorded broadcasts and the listener list. Events are matched
 * by id, so the `death` member and the JSON in kEvent mean the same event.
 */
#include <gmock/gmock.h>

#include "NodeCanvasFixtures.h"

namespace {

using namespace nc_fixtures;
using testing::ElementsAre;

class EventTasks : public NodeCanvasTest {
protected:
    void SetUp() override {
        NodeCanvasTest::SetUp();
        MakeRoot();
    }
    const ArEvent death{kEventId, "Game/Death"};
};

const std::string kEvent = Id(kEventId, "Game/Death");

TEST_F(EventTasks, BroadcastSendsTheEventAndSucceeds) {
    RunAction(R"({"type": "BroadcastEventActionTask", "Event": )" + kEvent + "}");
    RunFrames(1);
    EXPECT_EQ(result, true);
    EXPECT_THAT(events.broadcasts, ElementsAre("Game/Death"));
}

// The fake throws from its broadcast, and the task has to turn that into a logged message and a
// failed run.
TEST_F(EventTasks, ARefusedBroadcastFailsTheTask) {
    events.refuseBroadcasts = true;
    engine::LogCapture log;
    RunAction(R"({"type": "BroadcastEventActionTask", "Event": )" + kEvent + "}");
    RunFrames(1);
    EXPECT_EQ(result, false);
    EXPECT_TRUE(log.Contains("broadcast refused")) << log.Joined();
}

// The first frame lets the condition add its listener before anything is broadcast. The three
// frames after each broadcast let the machine pass through "Hit" and return to "Wait", so two
// broadcasts give two hits.
TEST_F(EventTasks, ReceivedYieldsOncePerBroadcastAndStopsListeningWithTheGraph) {
    auto* owner = RunCondition(R"({"type": "EventReceivedConditionTask", "Event": )" + kEvent + "}");
    RunFrames(1);
    EXPECT_EQ(events.ListenerCount(death), 1u);
    events.Broadcast(death);
    RunFrames(3);
    events.Broadcast(death);
    RunFrames(3);
    EXPECT_EQ(Hits(), 2);
    owner->Stop();
    EXPECT_EQ(events.ListenerCount(death), 0u) << "the listener does not outlive its graph";
}

TEST_F(EventTasks, ReceivedWithoutAnEventAddsNoListener) {
    RunCondition(R"({"type": "EventReceivedConditionTask"})");
    RunFrames(1);
    EXPECT_TRUE(events.listeners.empty());
}

// The int listener comes first and fixes the event's signature, so the fake throws when the
// condition adds its own. The count stays at 1 because the throw comes before the list is changed.
TEST_F(EventTasks, AListenerOfAnotherSignatureFailsTheTaskAtInit) {
    events.AddListener(death, Arvix::Events::ArCallback<int>([](const ArEvent&, int) {}));
    engine::LogCapture log;
    RunCondition(R"({"type": "EventReceivedConditionTask", "Event": )" + kEvent + "}");
    RunFrames(1);
    EXPECT_TRUE(log.Contains("listener of another signature", engine::LogLevel::Error)) << log.Joined();
    EXPECT_EQ(events.ListenerCount(death), 1u);
}

} // namespace
