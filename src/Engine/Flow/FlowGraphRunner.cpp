/*
 * Keeps the list of running graphs and ticks them from a main-loop hook. While a pass runs,
 * removal only blanks a slot and destruction is put off through the retired list, so indexes and
 * call stacks stay valid. The end of the pass drops the blank slots first and then destroys the
 * retired graphs.
 */
#include "Engine/Flow/FlowGraphRunner.h"

#include <algorithm>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Flow/FlowGraph.h"
#include "Engine/Loop/MainLoop.h"

namespace engine {
namespace {

struct RunnerState : CurrentState<RunnerState> {
    static constexpr const char* AreaName = "the flow-graph runner";
    std::vector<FlowGraph*> graphs; // start order; null where one left during a pass
    std::vector<std::unique_ptr<FlowGraph>> retired;
    Subscription hook;
    bool ticking = false;
};

RunnerState& State() {
    RunnerState& state = RunnerState::Get();
    // Checked on each access, so the first use of the runner hooks it into the loop.
    if (!state.hook.Active())
        state.hook = MainLoop::Get().AddHook(LoopStage::FlowGraph, 0, [] { FlowGraphRunner::TickAll(); });
    return state;
}

} // namespace

void FlowGraphRunner::Add(FlowGraph& graph) {
    auto& graphs = State().graphs;
    if (std::find(graphs.begin(), graphs.end(), &graph) == graphs.end()) graphs.push_back(&graph);
}

void FlowGraphRunner::Remove(FlowGraph& graph) {
    auto& state = State();
    auto it = std::find(state.graphs.begin(), state.graphs.end(), &graph);
    if (it == state.graphs.end()) return;
    if (state.ticking) *it = nullptr;
    else state.graphs.erase(it);
}

void FlowGraphRunner::Retire(std::unique_ptr<FlowGraph> graph) {
    if (!graph) return;
    auto& state = State();
    Remove(*graph); // a graph let go of is never ticked again, even while it waits here
    // Outside a pass and a task hook the graph isn't stored, so the parameter destroys it on
    // return.
    if (state.ticking || graph->InHook()) state.retired.push_back(std::move(graph));
}

void FlowGraphRunner::TickAll() {
    auto& state = State();
    if (state.ticking) return;
    state.ticking = true;
    // The count is fixed up front: with 3 graphs, one added during the pass lands at index 3 and
    // isn't reached. Indexing also survives the vector growing, which would invalidate iterators.
    const std::size_t count = state.graphs.size();
    for (std::size_t i = 0; i < count; ++i) {
        FlowGraph* graph = state.graphs[i];
        if (!graph) continue;
        try {
            graph->Tick();
        } catch (const std::exception& error) {
            Log::Exception(error, graph->Describe());
        }
    }
    std::erase(state.graphs, nullptr);
    state.ticking = false;
    state.retired.clear();
}

std::unique_ptr<AreaState> FlowGraphRunner::NewState() { return std::make_unique<RunnerState>(); }

std::size_t FlowGraphRunner::RunningCount() {
    const auto& graphs = State().graphs;
    return static_cast<std::size_t>(std::count_if(graphs.begin(), graphs.end(), [](FlowGraph* g) { return g; }));
}

} // namespace engine
