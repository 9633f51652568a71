/*
 * Builds a tree of run-time nodes from an asset and walks it from the root on each tick. Nodes
 * keep their progress between ticks, so a running branch resumes where it left off. A task can
 * stop the graph from inside its own call, so the walk checks IsRunning after ticking a child and
 * unwinds without touching further nodes.
 */
#include "Engine/Flow/BehaviourTree.h"

#include <fmt/format.h>

#include "Engine/Loop/Time.h"

namespace engine {

using Kind = FlowGraphAsset::NodeKind;

BehaviourTree::BehaviourTree(std::shared_ptr<const FlowGraphAsset> asset, GraphOwner* owner, Blackboard& blackboard)
    : FlowGraph(std::move(asset), owner, blackboard) {
    // The parameter has been moved from, so the accessor is needed here. Nodes keep pointers into
    // the asset, which must outlive them.
    _root = Build(this->asset().root());
}

BehaviourTree::Node BehaviourTree::Build(const FlowGraphAsset::Node& spec) {
    Node node;
    node.spec = &spec;
    if (spec.task) {
        const auto& task = *spec.task;
        const bool isAction = spec.kind == Kind::Action;
        Task* made =
            MakeTask(task, fmt::format("{} {} ({})", isAction ? "action" : "condition", task.type->name, task.path));
        // The casts are unchecked: the node's kind must match the task's class. A null task stays
        // null, and Evaluate counts that node as failed.
        if (isAction) node.action = static_cast<ActionTask*>(made);
        else node.condition = static_cast<ConditionTask*>(made);
    }
    for (const auto& child : spec.children) node.children.push_back(Build(child));
    return node;
}

void BehaviourTree::ForEachNode(Node& node, const auto& visit) {
    visit(node);
    for (Node& child : node.children) ForEachNode(child, visit);
}

void BehaviourTree::BeginRun() {
    bool stopped = false;
    ForEachNode(_root, [&](Node& node) {
        if (node.condition && !stopped) {
            node.condition->Enable();
            // Enabling a condition may end the run; the remaining ones then stay disabled and the
            // first tick is skipped.
            stopped = !IsRunning();
        }
    });
    if (!stopped) TickRun();
}

void BehaviourTree::TickRun() {
    const Status status = TickNode(_root);
    if (!IsRunning()) return;
    if (status == Status::Success || status == Status::Failure) EndRun(status == Status::Success);
}

BehaviourTree::Status BehaviourTree::TickNode(Node& node) {
    node.status = Evaluate(node);
    return node.status;
}

BehaviourTree::Status BehaviourTree::Evaluate(Node& node) {
    // Resetting the children interrupts those still running, which is how a failing Parallel stops
    // its siblings, and lets the next entry start afresh.
    auto finished = [&](Status result) {
        for (Node& child : node.children) Reset(child);
        node.current = 0;
        return result;
    };
    switch (node.spec->kind) {
        case Kind::Action: {
            if (!node.action) return Status::Failure;
            // The node's status still holds the previous tick's result here: Running means
            // continue, anything else starts a new run.
            const ActionTask::Status status =
                node.status == Status::Running ? node.action->Update() : node.action->Execute();
            if (status == ActionTask::Status::Running) return Status::Running;
            return status == ActionTask::Status::Success ? Status::Success : Status::Failure;
        }
        case Kind::Condition:
            return node.condition && node.condition->Check() ? Status::Success : Status::Failure;
        case Kind::Sequence:
        case Kind::Selector: {
            // If child 0 succeeds and child 1 is running, a Sequence stores current = 1 and the
            // next tick starts there, without asking child 0 again. With no children, a Sequence
            // succeeds and a Selector fails.
            const Status stopOn = node.spec->kind == Kind::Sequence ? Status::Failure : Status::Success;
            for (std::size_t i = node.current; i < node.children.size(); ++i) {
                const Status status = TickNode(node.children[i]);
                if (!IsRunning()) return Status::Failure;
                if (status == Status::Running) {
                    node.current = i;
                    return Status::Running;
                }
                if (status == stopOn) return finished(stopOn);
            }
            return finished(stopOn == Status::Failure ? Status::Success : Status::Failure);
        }
        case Kind::Parallel: {
            bool running = false;
            for (Node& child : node.children) {
                // A child that has succeeded keeps that status until the whole node finishes, so
                // it is not started again while its siblings run.
                if (child.status == Status::Success) continue;
                const Status status = TickNode(child);
                if (!IsRunning()) return Status::Failure;
                if (status == Status::Failure) return finished(Status::Failure);
                running = running || status == Status::Running;
            }
            return running ? Status::Running : finished(Status::Success);
        }
        case Kind::Repeat: {
            if (node.status != Status::Running) node.count = 0;
            Node& child = node.children.front();
            const Status status = TickNode(child);
            if (!IsRunning()) return Status::Failure;
            if (status == Status::Running) return Status::Running;
            ++node.count;
            // Failed runs count too: with times = 3 the third result is returned, whatever the
            // first two were. Zero or less repeats without end.
            if (node.spec->times > 0 && node.count >= node.spec->times) return finished(status);
            // The next run starts at the next tick, so a child that ends at once cannot spin.
            Reset(child);
            return Status::Running;
        }
        case Kind::Wait: {
            // The entering tick adds no time: waiting 0.5 s with 0.2 s frames gives 0, 0.2, 0.4,
            // 0.6 and succeeds on the fourth tick.
            if (node.status != Status::Running) {
                node.elapsed = 0.0;
                return node.spec->seconds <= 0.0f ? Status::Success : Status::Running;
            }
            node.elapsed += Time::FrameDelta();
            return node.elapsed >= node.spec->seconds ? Status::Success : Status::Running;
        }
    }
    return Status::Failure;
}

// Interrupt ignores actions that are not running, so resetting a resting branch is harmless. The
// elapsed time is left alone because Wait zeroes it on entry.
void BehaviourTree::Reset(Node& node) {
    if (node.action) node.action->Interrupt();
    for (Node& child : node.children) Reset(child);
    node.status = Status::Resting;
    node.current = 0;
    node.count = 0;
}

void BehaviourTree::InterruptRun() {
    Reset(_root);
    ForEachNode(_root, [](Node& node) {
        if (node.condition) node.condition->Disable();
    });
}

void BehaviourTree::PauseRun() {
    ForEachNode(_root, [](Node& node) {
        if (node.action) node.action->Pause();
    });
}

} // namespace engine
