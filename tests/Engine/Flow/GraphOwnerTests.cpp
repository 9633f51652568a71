/*
 * Follows a graph owner through its life: starting, restarting, disabling, pausing, stopping,
 * destruction and copying. Start builds a run, the tasks get their init hook on the first tick
 * after it, and each later start makes fresh tasks. Most tests use the kWaiting graph, which never
 * ends by itself, and read the shared trace to see when hooks ran, while Signal's subscriber count
 * shows whether task subscriptions were released. Since the trace is shared, tests drain it with
 * Take before the step they want to observe.
 */
#include <gmock/gmock.h>

#include "Engine/Flow/BehaviourTreeOwner.h"
#include "Engine/Flow/StateMachineOwner.h"
#include "Engine/Scenes/SceneManager.h"
#include "FlowTestSupport.h"

using engine::BehaviourTreeOwner;
using engine::GameObject;
using engine::StateMachineOwner;
using flow_test::Signal;
using flow_test::Take;
using testing::ElementsAre;

namespace {

// Restarts its own owner from inside OnExecute on its first run, and stops it from OnUpdate on the next.
class SelfRestartAction final : public engine::ActionTask {
public:
    // Static because the restart replaces the task object: a member would start at 0 again in the
    // new run, which would then restart forever. The test has to reset it before use.
    static inline int runs = 0;

protected:
    void OnExecute() override {
        flow_test::Trace().push_back("self.execute");
        // This interrupts the run whose hook is still on the stack. The next run's task sees the
        // counter at 2 and carries on normally.
        if (++runs == 1) owner()->Start();
    }
    void OnUpdate() override {
        flow_test::Trace().push_back("self.update");
        owner()->Stop(true);
        // The Stop above has already interrupted the task, so this End must have no effect; the
        // trace shows an interrupt and no second stop hook.
        End(true);
    }
    void OnStop(bool interrupted) override {
        flow_test::Trace().push_back(interrupted ? "self.interrupt" : "self.stop");
    }
};

class GraphOwners : public flow_test::FlowTest {
protected:
    static void SetUpTestSuite() {
        // This static function hides the base version instead of overriding it, so the shared
        // types are registered only because of this explicit call.
        FlowTest::SetUpTestSuite();
        static bool registered = false;
        if (!registered) engine::TaskFactory::Register<SelfRestartAction>("SelfRestartAction");
        registered = true;
    }

    // A state whose action runs until interrupted, with an event-driven and a polled condition.
    static constexpr const char* kWaiting = R"({"graph": "stateMachine", "start": "S", "states": [
        {"name": "S", "actions": [{"type": "ProbeAction", "label": "spin", "ticks": -1}],
         "transitions": [{"to": "S", "condition": {"type": "SignalCondition"}},
                         {"to": "S", "condition": {"type": "ProbeCondition", "label": "poll"}}]}]})";

    static engine::ActionTask* FirstAction(engine::GraphOwner* owner) {
        // Relies on the state's action coming before its conditions in the task list, as in
        // kWaiting. The result is null if the first task is not an action.
        return dynamic_cast<engine::ActionTask*>(owner->Graph()->Tasks().front().get());
    }
};

TEST_F(GraphOwners, NeverStartByThemselvesAndStartOnceLive) {
    auto* object = GameObject::Create("Later");
    object->SetActive(false);
    auto* owner = object->AddComponent<StateMachineOwner>();
    owner->SetGraphAsset(Parse(kWaiting));
    RunFrames(2);
    EXPECT_TRUE(Take().empty());

    owner->Start(); // asked while inactive: begins once the owner is enabled
    RunFrames(1);
    EXPECT_FALSE(owner->IsRunning());
    EXPECT_TRUE(Take().empty());

    object->SetActive(true);
    // Activation starts the pending run at once, without a frame in between, but the init hooks
    // still wait for the next tick.
    EXPECT_TRUE(owner->IsRunning());
    RunFrames(1);
    EXPECT_THAT(Take(), ElementsAre("spin.init", "poll.init", "poll.enable", "spin.execute"));
}

TEST_F(GraphOwners, DisablingStopsTheRunAndItsTasksAndEnablingStartsAFreshOne) {
    auto* owner = MakeOwner<StateMachineOwner>(kWaiting);
    std::vector<bool> results;
    auto subscription = owner->finished.Subscribe([&](bool success) { results.push_back(success); });
    owner->Start();
    RunFrames(1);
    Take();
    // The one subscriber is kWaiting's SignalCondition, which subscribed in its init hook. It
    // writes no trace, so this count is the way to see it.
    EXPECT_EQ(Signal().SubscriberCount(), 1u);

    owner->SetEnabled(false);
    // No frame runs between disabling and this check, so the tasks have to be stopped inside
    // SetEnabled.
    EXPECT_THAT(Take(), ElementsAre("spin.interrupt", "poll.disable"));
    EXPECT_EQ(Signal().SubscriberCount(), 0u) << "task subscriptions end with the run";
    EXPECT_FALSE(owner->IsRunning());
    // A run cut off by disabling counts as a failure, unlike Stop(true).
    EXPECT_THAT(results, ElementsAre(false));
    RunFrames(2);
    EXPECT_TRUE(Take().empty()) << "a stopped graph is not ticked";

    owner->SetEnabled(true);
    RunFrames(1);
    EXPECT_THAT(Take(), ElementsAre("spin.init", "poll.init", "poll.enable", "spin.execute")) << "fresh tasks";
    EXPECT_EQ(Signal().SubscriberCount(), 1u);
}

TEST_F(GraphOwners, DestroyingStopsTheRunForGoodAndDeadensTaskCallbacks) {
    auto* owner = MakeOwner<StateMachineOwner>(kWaiting);
    owner->Start();
    RunFrames(1);
    // A raw pointer that dangles once the owner is destroyed; after that, only the bound callbacks
    // may stand in for it.
    engine::ActionTask* spin = FirstAction(owner);
    // What a task hands to a service: a callback that ends the action later.
    auto late = spin->RunScope().Bind([spin] { spin->End(true); });
    // The same lambda bound to the task's other scope, since both kinds of callback have to go
    // dead with the task.
    auto lateForRun = spin->Scope().Bind([spin] { spin->End(true); });
    Take();

    engine::Destroy(owner->gameObject());
    RunFrames(1);
    EXPECT_THAT(Take(), ElementsAre("spin.interrupt", "poll.disable"));
    EXPECT_EQ(Signal().SubscriberCount(), 0u);
    late(); // the task is gone: both callbacks must do nothing
    lateForRun();
    // With no subscribers left this must reach nothing, and the empty trace below confirms it.
    Signal().Raise();
    RunFrames(1);
    EXPECT_TRUE(Take().empty());
}

TEST_F(GraphOwners, StopAndTheEndOfATreeReportTheirResult) {
    auto* machine = MakeOwner<StateMachineOwner>(kWaiting);
    std::vector<bool> results;
    auto onMachine = machine->finished.Subscribe([&](bool success) { results.push_back(success); });
    machine->Start();
    RunFrames(1);
    // The argument becomes the reported result. kWaiting has no end of its own, so the first true
    // in `results` can only come from here.
    machine->Stop(true);
    EXPECT_FALSE(machine->IsRunning());

    auto* tree = MakeOwner<BehaviourTreeOwner>(
        R"({"graph": "behaviourTree", "root": {"node": "Action", "task": {"type": "ProbeAction", "label": "quick"}}})");
    auto onTree = tree->finished.Subscribe([&](bool success) { results.push_back(success); });
    tree->Start();
    EXPECT_TRUE(tree->IsRunning()) << "running from Start until the root ends";
    RunFrames(1);
    EXPECT_FALSE(tree->IsRunning());
    EXPECT_THAT(results, ElementsAre(true, true));

    // An ended tree is not started again by re-enabling its owner.
    Take();
    // Unlike a run that was cut off by disabling, this one had already ended, so there is nothing
    // for re-enabling to begin again.
    tree->SetEnabled(false);
    tree->SetEnabled(true);
    RunFrames(1);
    EXPECT_TRUE(Take().empty());
}

TEST_F(GraphOwners, StartRestartsARunAndGraphsTickInStartOrder) {
    auto* first = MakeOwner<BehaviourTreeOwner>(
        R"({"graph": "behaviourTree", "root": {"node": "Action", "task": {"type": "ProbeAction", "label": "one", "ticks": -1}}})");
    auto* second = MakeOwner<BehaviourTreeOwner>(
        R"({"graph": "behaviourTree", "root": {"node": "Action", "task": {"type": "ProbeAction", "label": "two", "ticks": -1}}})");
    // Started in the reverse of the creation order, so the trace shows that ticking follows Start
    // and not creation.
    second->Start();
    first->Start();
    RunFrames(1);
    EXPECT_THAT(Take(), ElementsAre("two.init", "two.execute", "one.init", "one.execute"));

    // Restarting interrupts the old run immediately, while the new run's init waits for the next
    // tick. That is why the interrupt appears alone before the frame and the init after it.
    second->Start();
    EXPECT_THAT(Take(), ElementsAre("two.interrupt"));
    RunFrames(1);
    EXPECT_THAT(Take(), ElementsAre("one.update", "two.init", "two.execute")) << "a restart goes to the back";
}

TEST_F(GraphOwners, ATaskMayRestartOrStopItsOwnGraphFromInsideAHook) {
    SelfRestartAction::runs = 0;
    auto* owner = MakeOwner<BehaviourTreeOwner>(
        R"({"graph": "behaviourTree", "root": {"node": "Action", "task": {"type": "SelfRestartAction"}}})");
    owner->Start();
    RunFrames(1); // the first run restarts the owner while its own OnExecute is on the stack
    // A single execute shows that the new run, started in the middle of this tick, does not get a
    // tick of its own until the next frame.
    EXPECT_THAT(Take(), ElementsAre("self.execute", "self.interrupt"));
    EXPECT_TRUE(owner->IsRunning());
    // The first of these frames executes the second run's action; the next one updates it, and
    // that update stops the owner.
    RunFrames(2);
    EXPECT_THAT(Take(), ElementsAre("self.execute", "self.update", "self.interrupt"));
    EXPECT_FALSE(owner->IsRunning());
}

TEST_F(GraphOwners, PausingHoldsTheRunWithoutEndingIt) {
    auto* owner = MakeOwner<StateMachineOwner>(kWaiting);
    owner->Start();
    // Two frames bring the action past its execute and into updates, so the pause hits a run in
    // progress.
    RunFrames(2);
    Take();
    owner->Pause();
    EXPECT_THAT(Take(), ElementsAre("spin.pause"));
    RunFrames(2);
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(owner->IsRunning());
    owner->Resume();
    RunFrames(1);
    // No init, enable or execute appears again, so the same run goes on. The state's condition is
    // checked before its action is updated.
    EXPECT_THAT(Take(), ElementsAre("poll.check", "spin.update"));
}

TEST_F(GraphOwners, OwnersFromASceneBindTheirGraphAndBlackboardAndCopiesPointAtTheirOwnObjects) {
    // The scene is found by id in the test content, so its hierarchy must keep a root with the
    // owner and, as its first child, the door.
    auto load = engine::SceneManager::LoadSceneAsync(engine::SceneRef{"5d4c3b2a-1908-4776-8655-443322110099"});
    RunFrames(1);
    ASSERT_TRUE(load->isDone() && !load->failed()) << load->error();
    GameObject* root = load->result().scene.GetRootGameObjects().front();
    GameObject* door = root->transform()->GetChild(0)->gameObject();
    auto* owner = root->GetComponent<StateMachineOwner>();
    ASSERT_NE(owner, nullptr);
    EXPECT_EQ(owner->blackboard.Get<engine::Ref<GameObject>>("target"), engine::Ref<GameObject>(door));

    GameObject* copy = engine::Instantiate(root);
    GameObject* copiedDoor = copy->transform()->GetChild(0)->gameObject();
    auto* copiedOwner = copy->GetComponent<StateMachineOwner>();
    EXPECT_FALSE(copiedOwner->IsRunning()) << "a copy does not start by itself";
    // The copied variable must refer to the copy's own child. Had the reference been copied as it
    // stands, it would still name the original door.
    EXPECT_EQ(copiedOwner->blackboard.Get<engine::Ref<GameObject>>("target"), engine::Ref<GameObject>(copiedDoor));

    copiedOwner->Start();
    RunFrames(1);
    // The graph deactivates its target. Only the copy was started, so its door goes inactive while
    // the original stays active, which shows that the running graph uses the copy's blackboard.
    EXPECT_FALSE(copiedDoor->activeSelf());
    EXPECT_TRUE(door->activeSelf());
}

} // namespace
