#pragma once

#include <cstddef>
#include <vector>

#include "Engine/Flow/ActionTask.h"
#include "Engine/Flow/ConditionTask.h"
#include "Engine/Flow/FlowGraph.h"

namespace engine {

// A tree walked from its root once per tick; the run ends when the root succeeds or fails.
// Sequence: children in order until one fails. Selector: until one succeeds. Parallel: every
// child each tick; fails as soon as one fails (the others are interrupted), succeeds when all
// have. Action: runs its task until it ends. Condition: its task's answer. Repeat: runs its child
// `times` times (for ever without), one run per tick at most, and ends with the last result.
// Wait: succeeds once `seconds` of scaled time have passed. Conditions are enabled while the tree
// runs.
class BehaviourTree final : public FlowGraph {
public:
    enum class Status { Resting, Running, Success, Failure };

    BehaviourTree(std::shared_ptr<const FlowGraphAsset> asset, GraphOwner* owner, Blackboard& blackboard);

    Status RootStatus() const { return _root.status; }

private:
    struct Node {
        const FlowGraphAsset::Node* spec = nullptr;
        std::vector<Node> children;
        ActionTask* action = nullptr;
        ConditionTask* condition = nullptr;
        Status status = Status::Resting;
        std::size_t current = 0;
        int count = 0;
        double elapsed = 0.0;
    };

    Node Build(const FlowGraphAsset::Node& spec);
    void BeginRun() override;
    void TickRun() override;
    void InterruptRun() override;
    void PauseRun() override;
    Status TickNode(Node& node);
    Status Evaluate(Node& node);
    // Back to resting, interrupting the actions still running below.
    void Reset(Node& node);
    void ForEachNode(Node& node, const auto& visit);

    Node _root;
};

} // namespace engine
