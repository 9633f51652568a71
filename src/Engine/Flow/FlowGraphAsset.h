#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <boost/json/value.hpp>

#include "Engine/Flow/Blackboard.h"
#include "Engine/Flow/TaskFactory.h"

namespace engine {

enum class FlowGraphKind { StateMachine, BehaviourTree };

std::string_view ToString(FlowGraphKind kind);

// A checked flow-graph document (format in docs/flowgraph.md): its blackboard defaults and its
// states or nodes, each task slot with its registered type and its entry in the document. Graphs
// are built from it, with fresh tasks, every time an owner starts.
class FlowGraphAsset {
public:
    struct TaskSpec {
        const TaskFactory::Entry* type = nullptr;
        const boost::json::value* json = nullptr;
        std::string path; // JSON path of the task's entry, for messages
    };
    struct Transition {
        std::size_t target = 0;
        std::optional<TaskSpec> condition;
        bool afterActions = false;
    };
    struct State {
        std::string name;
        bool parallel = false;
        // The run ends once this state's actions have ended: with success unless one failed.
        bool end = false;
        std::vector<TaskSpec> actions;
        std::vector<Transition> transitions;
    };
    enum class NodeKind { Sequence, Selector, Parallel, Action, Condition, Repeat, Wait };
    struct Node {
        NodeKind kind = NodeKind::Sequence;
        std::vector<Node> children; // composites: the children; Repeat: its one child
        std::optional<TaskSpec> task;
        int times = 0;        // Repeat: 0 repeats for ever
        float seconds = 0.0f; // Wait
        std::string path;
    };

    // Checks a whole document. A problem that leaves the graph unusable (structure, unknown task
    // types, unknown states) gives null; every problem is logged with `source` and its JSON path.
    // A task field or variable value of the wrong kind is logged and keeps its default.
    static std::shared_ptr<const FlowGraphAsset> Parse(const boost::json::value& document, std::string source);

    const std::string& id() const { return _id; }
    const std::string& name() const { return _name; }
    const std::string& source() const { return _source; }
    FlowGraphKind kind() const { return _kind; }
    const std::vector<BlackboardVariable>& variables() const { return _variables; }
    // State machines.
    const std::vector<State>& states() const { return _states; }
    std::size_t startState() const { return _start; }
    // Behaviour trees.
    const Node& root() const { return _root; }

private:
    friend class FlowGraphParser;
    FlowGraphAsset() = default;

    boost::json::value _document; // every TaskSpec points into it
    std::string _id;
    std::string _name;
    std::string _source;
    FlowGraphKind _kind = FlowGraphKind::StateMachine;
    std::vector<BlackboardVariable> _variables;
    std::vector<State> _states;
    std::size_t _start = 0;
    Node _root;
};

} // namespace engine
