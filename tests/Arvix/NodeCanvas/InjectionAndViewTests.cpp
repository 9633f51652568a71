/*
 * Checks how graph tasks get their services and how ArNodeCanvasOwnerView starts and stops the
 * graph owners on its object. The injection tests vary the context root: complete, absent, or
 * without the scenes service. The view tests attach owners that do not end by themselves and read
 * `trace` to see which ones ended and in what order.
 */
#include <gmock/gmock.h>

#include "Arvix/NodeCanvas/ArActionTaskOf.h"
#include "Arvix/NodeCanvas/ArNodeCanvasOwnerView.h"
#include "Engine/Objects/Transform.h"
#include "NodeCanvasFixtures.h"

namespace {

using namespace nc_fixtures;
using Arvix::NodeCanvas::ArNodeCanvasOwnerView;
using testing::ElementsAre;

// A game task on an agent: succeeds when it has both its agent and its injected service.
class AgentTask final : public Arvix::NodeCanvas::ArActionTaskOf<engine::Transform> {
public:
    void Init(Arvix::Core::IArContainer* container) override { ui = container->Resolve<Arvix::UI::IArUIService>(); }

protected:
    // Either pointer missing ends the task as failed, so one result covers both the agent and the
    // injection.
    void OnExecute() override { End(agent() != nullptr && ui != nullptr); }

private:
    Arvix::UI::IArUIService* ui = nullptr;
    BOOST_DESCRIBE_CLASS(AgentTask, (Arvix::NodeCanvas::ArActionTaskOf<engine::Transform>), (), (), ())
};

class Injection : public NodeCanvasTest {
protected:
    static void SetUpTestSuite() {
        // A static function of this name hides the base one, so the base registration has to be
        // called by hand.
        NodeCanvasTest::SetUpTestSuite();
        Arvix::NodeCanvas::ArActionTaskOf<engine::Transform>::RegisterType(engine::TypeRegistry::Global());
        // The factory outlives the suite; the lookup avoids a second registration when the suite
        // is set up again in one process, as with repeated runs.
        if (!engine::TaskFactory::Find("AgentTask")) engine::TaskFactory::Register<AgentTask>("AgentTask");
    }
};

TEST_F(Injection, AgentTasksAreInjectedToo) {
    MakeRoot();
    RunAction(R"({"type": "AgentTask"})");
    RunFrames(1);
    EXPECT_EQ(result, true);
}

TEST_F(Injection, WithoutAContextTheTaskFailsInsteadOfRunningWithoutServices) {
    engine::LogCapture log;
    RunAction(R"({"type": "ShowScreenActionTask"})");
    RunFrames(1);
    EXPECT_EQ(result, false);
    EXPECT_TRUE(log.Contains("no context root", engine::LogLevel::Error)) << log.Joined();
}

TEST_F(Injection, AServiceMissingFromTheContainerFailsTheTask) {
    // The root exists here, so the failure comes from the one missing binding and not from a
    // missing context.
    MakeRoot(/*bindScenes=*/false);
    engine::LogCapture log;
    RunAction(R"({"type": "UnloadActiveSceneActionTask"})");
    RunFrames(1);
    EXPECT_EQ(result, false);
    EXPECT_TRUE(log.Contains("no IArScenesService is bound")) << log.Joined();
}

class OwnerView : public NodeCanvasTest {
protected:
    void SetUp() override {
        NodeCanvasTest::SetUp();
        MakeRoot();
    }
    // An owner that runs until stopped, noting when it ends.
    template <class Owner>
    Owner* AddOwner(engine::GameObject* object, const std::string& label) {
        // The owner gets a graph but is not started; that is left to the view. Neither graph ends
        // during a test: the tree waits 1000 seconds, and the machine has one state with no
        // transitions.
        auto* owner = object->AddComponent<Owner>();
        const bool tree = std::is_same_v<Owner, engine::BehaviourTreeOwner>;
        owner->SetGraphAsset(Parse(tree ? R"({"id": "5c0c5b8e-8d0e-4b8a-9a57-0c2c2a6d00b0", "kind": "flowgraph",
                "graph": "behaviourTree", "root": {"node": "Wait", "seconds": 1000}})"
                                        : R"({"id": "5c0c5b8e-8d0e-4b8a-9a57-0c2c2a6d00b1", "kind": "flowgraph",
                "graph": "stateMachine", "start": "Idle", "states": [{"name": "Idle"}]})"));
        // The label is captured by value because the handler outlives this call.
        subscriptions.push_back(owner->finished.Subscribe(
            [this, label](bool success) { trace.push_back(label + (success ? " ok" : " failed")); }));
        return owner;
    }
    std::vector<std::string> trace;
};

// The tree is added first yet ends last, so the order comes from the kind of owner, and among
// machines from the order they were added. The trace notes ends, not starts. Being stopped counts
// as success, hence "ok".
TEST_F(OwnerView, StartsStateMachinesThenTreesOnInjectionAndStopsThemOnDestruction) {
    auto* object = engine::GameObject::Create("Flow");
    auto* tree = AddOwner<engine::BehaviourTreeOwner>(object, "tree");
    auto* first = AddOwner<engine::StateMachineOwner>(object, "machine 1");
    auto* second = AddOwner<engine::StateMachineOwner>(object, "machine 2");
    object->AddComponent<ArNodeCanvasOwnerView>();
    EXPECT_FALSE(first->IsRunning());
    RunFrames(1);
    EXPECT_TRUE(first->IsRunning() && second->IsRunning() && tree->IsRunning());
    EXPECT_TRUE(trace.empty());
    engine::Destroy(object->GetComponent<ArNodeCanvasOwnerView>());
    RunFrames(1);
    EXPECT_THAT(trace, ElementsAre("machine 1 ok", "machine 2 ok", "tree ok"));
}

TEST_F(OwnerView, ASecondViewOnTheObjectLeavesTheOwnersAlone) {
    auto* object = engine::GameObject::Create("Flow");
    auto* machine = AddOwner<engine::StateMachineOwner>(object, "machine");
    object->AddComponent<ArNodeCanvasOwnerView>();
    auto* extra = object->AddComponent<ArNodeCanvasOwnerView>();
    // Capture starts after both views are added, so the expected error has to be logged while the
    // frames run.
    engine::LogCapture log;
    RunFrames(2);
    EXPECT_TRUE(machine->IsRunning());
    EXPECT_TRUE(log.Contains("already has one", engine::LogLevel::Error)) << log.Joined();
    // Destroying the refused view must not stop graphs that the first view started.
    engine::Destroy(extra);
    RunFrames(1);
    EXPECT_TRUE(machine->IsRunning());
    EXPECT_TRUE(trace.empty()) << "the second view neither restarted nor stopped the graph";
}

} // namespace
