/*
 * Checks which mistakes in graph data stop a graph from loading or running and how each is
 * reported. Structural mistakes make Parse return null, while a bad task field is logged and the
 * graph stays usable. Owners given a graph id meet their errors later, in Start, where the id is
 * resolved through the content index. The last test confirms that registering a task with the
 * factory also makes it known to the type registry.
 */
#include <gmock/gmock.h>

#include "Engine/Flow/BehaviourTreeOwner.h"
#include "Engine/Flow/StateMachineOwner.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "FlowTestSupport.h"

using engine::LogCapture;

namespace {

class GraphAssets : public flow_test::FlowTest {};

TEST_F(GraphAssets, UnusableGraphsAreRefusedNamingFileAndPath) {
    struct Case {
        const char* document;
        const char* message;
    };
    // Each message is the source name, the JSON path of the culprit and the reason. For instance,
    // `states[0].actions[0].type` points at the type of the first action in the first state. The
    // documents cover unknown or misplaced task types, state names that do not resolve or are
    // repeated, and values outside what a field accepts.
    const Case cases[] = {
        {R"({"graph": "stateMachine", "start": "S", "states": [{"name": "S", "actions": [{"type": "Nope"}]}]})",
         "graphs/bad.json: states[0].actions[0].type: unknown task type 'Nope'"},
        {R"({"graph": "behaviourTree", "root": {"node": "Sequence", "children": [
              {"node": "Action", "task": {"type": "Missing", "x": 1}}]}})",
         "graphs/bad.json: root.children[0].task.type: unknown task type 'Missing'"},
        {R"({"graph": "stateMachine", "start": "S", "states": [{"name": "S", "actions": [{"type": "ProbeCondition"}]}]})",
         "graphs/bad.json: states[0].actions[0].type: 'ProbeCondition' is a condition task; an action task is needed "
         "here"},
        {R"({"graph": "stateMachine", "start": "S", "states": [{"name": "S", "transitions": [{"to": "Elsewhere"}]}]})",
         "graphs/bad.json: states[0].transitions[0].to: no state is named 'Elsewhere'"},
        {R"({"graph": "stateMachine", "start": "Nowhere", "states": [{"name": "S"}]})",
         "graphs/bad.json: start: no state is named 'Nowhere'"},
        {R"({"graph": "stateMachine", "start": "S", "states": [{"name": "S"}, {"name": "S"}]})",
         "graphs/bad.json: states[1].name: state 'S' is declared twice"},
        {R"({"graph": "behaviourTree", "root": {"node": "Loop"}})",
         "graphs/bad.json: root.node: expected \"Sequence\", \"Selector\", \"Parallel\", \"Action\", \"Condition\", "
         "\"Repeat\" or \"Wait\", got \"Loop\""},
        {R"({"graph": "behaviourTree", "root": {"node": "Wait", "seconds": -1}})",
         "graphs/bad.json: root.seconds: -1 must be a finite number of at least 0"},
        {R"({"graph": "behaviourTree", "blackboard": [{"name": "v", "type": "Quux"}],
             "root": {"node": "Wait", "seconds": 1}})",
         "graphs/bad.json: blackboard[0].type: unknown blackboard type 'Quux'"},
        {R"({"graph": "flowchart"})",
         "graphs/bad.json: graph: expected \"stateMachine\" or \"behaviourTree\", got \"flowchart\""},
        {R"({"kind": "scene", "graph": "behaviourTree", "root": {"node": "Wait", "seconds": 1}})",
         "graphs/bad.json: kind: expected \"flowgraph\", got \"scene\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.document);
        // A new capture for each case, so that a message logged by an earlier document cannot
        // satisfy a later check.
        LogCapture log;
        // Every document must be well-formed JSON, because Parse itself fails the test otherwise.
        // The null comes from the graph parser's refusal.
        EXPECT_EQ(Parse(c.document, "graphs/bad.json"), nullptr);
        EXPECT_TRUE(log.Contains(c.message, engine::LogLevel::Error)) << log.Joined();
        // A refusal logs two errors: the exact reason, and this line saying that the graph was not
        // loaded.
        EXPECT_TRUE(log.Contains("graphs/bad.json: the flow graph was not loaded")) << log.Joined();
    }
}

TEST_F(GraphAssets, FieldProblemsAreReportedOnceAndTheFieldKeepsItsDefault) {
    LogCapture log;
    // Two different mistakes in one task: `ticks` exists but gets a string, and `speed` is not a
    // field of ProbeAction at all. Neither makes the graph unusable.
    auto asset = Parse(R"({"graph": "behaviourTree", "root": {"node": "Action",
        "task": {"type": "ProbeAction", "label": "p", "ticks": "soon", "speed": 4}}})",
                       "graphs/fields.json");
    ASSERT_NE(asset, nullptr) << log.Joined();
    EXPECT_TRUE(log.Contains("graphs/fields.json: root.task.ticks: expected an integer, got a string")) << log.Joined();
    EXPECT_TRUE(log.Contains("graphs/fields.json: root.task.speed: ProbeAction has no field 'speed'")) << log.Joined();
    // Taken before any owner exists, so the comparison at the end isolates errors logged while
    // graphs are built and run.
    const std::size_t reported = log.Count(engine::LogLevel::Error);

    // Both owners share the one parsed asset, yet each run gets its own init, so tasks are built
    // per run. One frame is enough because the default of 0 ticks ends the action inside
    // OnExecute.
    for (int run = 0; run < 2; ++run) {
        auto* owner = engine::GameObject::Create("Tree")->AddComponent<engine::BehaviourTreeOwner>();
        owner->SetGraphAsset(asset);
        owner->Start();
        RunFrames(1);
    }
    EXPECT_THAT(flow_test::Take(),
                testing::ElementsAre("p.init", "p.execute", "p.stop", "p.init", "p.execute", "p.stop"))
        << "ticks kept its default: the action ends at once";
    EXPECT_EQ(log.Count(engine::LogLevel::Error), reported) << "building graphs reports nothing again";
}

TEST_F(GraphAssets, OwnersReportGraphsTheyCannotRun) {
    struct Case {
        const char* id;
        bool tree;
        const char* message;
    };
    // Besides an owner without a graph, the ids lead to nothing in the index, to an asset that is
    // no graph, and to a graph of the other kind, tried once for each owner type. The ids must
    // match the test content under ContentDir.
    const Case cases[] = {
        {"", false, "Object 'Owner': StateMachineOwner has no graph to run"},
        {"11111111-2222-4333-8444-555555555555", false,
         "Flow graph 11111111-2222-4333-8444-555555555555 is not in the content index"},
        {"0c9d8e7f-6a5b-4c3d-8e2f-1a0b9c8d7e6f", false, "not-a-graph.json: is a asset, not a flow graph"},
        {"6f1d2c3a-0b4e-4f5a-9c6d-7e8f9a0b1c2d", true, "BehaviourTreeOwner cannot run"},
        {"3b2a1c0d-9e8f-4a7b-8c6d-5e4f3a2b1c0d", false, "which is a behaviourTree"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        LogCapture log;
        auto* object = engine::GameObject::Create("Owner");
        engine::GraphOwner* owner =
            c.tree ? static_cast<engine::GraphOwner*>(object->AddComponent<engine::BehaviourTreeOwner>())
                   : object->AddComponent<engine::StateMachineOwner>();
        // Sets the id instead of handing over a parsed asset, so Start has to find the graph
        // through the content root set in FlowTest::SetUp.
        owner->graph.id = c.id;
        owner->Start();
        // A failed Start only logs and leaves the owner idle; it does not throw.
        EXPECT_FALSE(owner->IsRunning());
        EXPECT_TRUE(log.Contains(c.message, engine::LogLevel::Error)) << log.Joined();
    }
}

TEST_F(GraphAssets, TasksMadeByNameAreKnownToTheTypeRegistry) {
    const auto& types = engine::TypeRegistry::Global();
    ASSERT_NE(types.Find("ProbeAction"), nullptr);
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's argument.
    EXPECT_TRUE((types.IsA<flow_test::ProbeAction, engine::ActionTask>()));
    // ProbeCondition names only ConditionTask as its base, so this also checks that the registry
    // follows bases through more than one step.
    EXPECT_TRUE((types.IsA<flow_test::ProbeCondition, engine::Task>()));
    // front() on an empty list would be undefined, but the streamed message is evaluated only when
    // the expectation fails, and then the list has an entry.
    EXPECT_TRUE(types.MissingBases().empty()) << types.MissingBases().front();
}

} // namespace
