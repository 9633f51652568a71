/*
 * Runs one graph instance from start to teardown. Start only puts it on the runner; the first Tick
 * initialises the tasks and calls BeginRun, and later ticks call TickRun. Stop and EndRun share
 * Teardown and differ only in the `ended` flag that reaches onStopped. The state flags are checked
 * at each step because a task hook may stop the graph in the middle of a tick.
 */
#include "Engine/Flow/FlowGraph.h"

#include "Engine/Core/Log.h"
#include "Engine/Flow/BehaviourTree.h"
#include "Engine/Flow/Blackboard.h"
#include "Engine/Flow/FlowGraphRunner.h"
#include "Engine/Flow/GraphOwner.h"
#include "Engine/Flow/StateMachine.h"

namespace engine {

FlowGraph::FlowGraph(std::shared_ptr<const FlowGraphAsset> asset, GraphOwner* owner, Blackboard& blackboard)
    : _asset(std::move(asset)), _owner(owner), _blackboard(&blackboard) {
    for (const auto& variable : _asset->variables()) _blackboard->AddDefault(variable, _asset->source());
}

FlowGraph::~FlowGraph() {
    // No hooks here: whoever ends a graph on purpose stops it first.
    if (_running) {
        _running = false;
        FlowGraphRunner::Remove(*this);
    }
}

std::unique_ptr<FlowGraph> FlowGraph::Create(std::shared_ptr<const FlowGraphAsset> asset, GraphOwner* owner,
                                             Blackboard& blackboard) {
    if (!asset) return nullptr;
    if (asset->kind() == FlowGraphKind::StateMachine)
        return std::unique_ptr<FlowGraph>(new StateMachine(std::move(asset), owner, blackboard));
    return std::unique_ptr<FlowGraph>(new BehaviourTree(std::move(asset), owner, blackboard));
}

GraphOwner* FlowGraph::owner() const { return _owner.get(); }

std::string FlowGraph::Describe() const { return fmt::format("Flow graph '{}' ({})", Name(), _asset->source()); }

// The order matters: fields are read first, since Bind checks the variable name they hold, and
// Attach comes before Location is used in the messages. The graph owns the task; the returned
// pointer is only borrowed.
Task* FlowGraph::MakeTask(const FlowGraphAsset::TaskSpec& spec, std::string location) {
    std::unique_ptr<Task> task = spec.type->create();
    // The asset reported every field problem when it was loaded.
    ReadContext context(_asset->source());
    context.logErrors = false;
    context.logUnknown = false;
    spec.type->read(*task, *spec.json, context);
    task->Attach(this, spec.type->name, std::move(location));
    const std::string where = fmt::format("{}, {}", Describe(), task->Location());
    spec.type->forEachParam(*task, [&](BlackboardParamBase& param, std::string_view field) {
        param.Bind(_blackboard, fmt::format("{}, field '{}'", where, field));
    });
    _tasks.push_back(std::move(task));
    return _tasks.back().get();
}

void FlowGraph::Start() {
    if (_started) {
        Log::Error("{}: a graph instance runs once; start its owner again instead", Describe());
        return;
    }
    _started = true;
    _running = true;
    FlowGraphRunner::Add(*this);
}

void FlowGraph::Stop(bool success) { Teardown(success, false); }

void FlowGraph::EndRun(bool success) { Teardown(success, true); }

void FlowGraph::Teardown(bool success, bool ended) {
    if (!_running) return;
    // Stopped first, so that a hook that stops the graph again finds nothing left to do.
    _running = false;
    _paused = false;
    // Before the first tick nothing was entered, so there is nothing to interrupt. A stop during
    // task initialisation does get here without BeginRun having been called, so InterruptRun must
    // cope with that.
    if (_begun) InterruptRun();
    for (auto& task : _tasks) task->Scope().Close();
    FlowGraphRunner::Remove(*this);
    // Last, so that the callback sees a graph that is off the runner with its task scopes closed.
    if (onStopped) onStopped(success, ended);
}

void FlowGraph::Pause() {
    if (!_running || _paused) return;
    _paused = true;
    if (_begun) PauseRun();
}

void FlowGraph::Resume() { _paused = false; }

void FlowGraph::Tick() {
    if (!_running || _paused) return;
    ++_ticks;
    if (!_begun) {
        _begun = true;
        for (auto& task : _tasks) {
            task->Initialize();
            // An initialising task may stop the graph; the remaining tasks then stay uninitialised
            // and BeginRun is not called.
            if (!_running) return;
        }
        BeginRun();
        return;
    }
    TickRun();
}

} // namespace engine
