/*
 * Connects a task to its graph and runs its one-time setup. Attach supplies the graph and the
 * names used in messages; before it, the accessors give null and messages fall back to a generic
 * graph name.
 */
#include "Engine/Flow/Task.h"

#include "Engine/Core/Log.h"
#include "Engine/Flow/FlowGraph.h"
#include "Engine/Flow/GraphOwner.h"

namespace engine {

Task::~Task() = default;

GraphOwner* Task::owner() const { return _graph ? _graph->owner() : nullptr; }

GameObject* Task::ownerObject() const {
    GraphOwner* graphOwner = owner();
    return graphOwner ? graphOwner->gameObject() : nullptr;
}

Blackboard* Task::blackboard() const { return _graph ? &_graph->blackboard() : nullptr; }

void Task::Attach(FlowGraph* graph, std::string typeName, std::string location) {
    _graph = graph;
    _typeName = std::move(typeName);
    _location = std::move(location);
}

void Task::Initialize() {
    if (_initialized) return;
    // Set before the hooks run, so setup is not repeated even when it fails or calls back into
    // here.
    _initialized = true;
    std::optional<std::string> error;
    const bool ok = Guard("OnInit", [&] {
        // OnInit runs only once the agent is bound, so it can rely on it.
        error = BindAgent();
        if (!error) error = OnInit();
    });
    // Guard has already logged the throw, so this branch just records the failure.
    if (!ok) {
        _initFailed = true;
    } else if (error) {
        _initFailed = true;
        ReportProblem(fmt::format("could not start: {}", *error));
    }
}

void Task::ReportFailure(std::string_view hook, std::string_view what) const {
    Log::Write(LogLevel::Exception, fmt::format("{}, {}: {} failed: {}", _graph ? _graph->Describe() : "Flow graph",
                                                _location.empty() ? _typeName : _location, hook, what));
}

void Task::ReportProblem(std::string_view problem) const {
    Log::Error("{}, {}: {}", _graph ? _graph->Describe() : "Flow graph", _location.empty() ? _typeName : _location,
               problem);
}

// Paired with HookLeft by Guard, which catches throws, so the count stays balanced; a hook that
// sets off another raises it to 2.
void Task::HookEntered() {
    if (_graph) ++_graph->_hookDepth;
}

void Task::HookLeft() {
    if (_graph) --_graph->_hookDepth;
}

} // namespace engine
