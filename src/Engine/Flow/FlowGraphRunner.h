#pragma once

#include <cstddef>
#include <memory>

#include "Engine/Core/AreaState.h"

namespace engine {

class FlowGraph;

// Ticks every running graph once per frame at the flow-graph stage, in the order they were
// started. A graph started during the pass waits for the next frame; one stopped during it is
// skipped. Graphs let go of while they may still be on the call stack are destroyed after the pass.
class FlowGraphRunner {
public:
    static void Add(FlowGraph& graph);
    static void Remove(FlowGraph& graph);
    // Destroys the graph now, or after the current pass when it is being ticked or in a task hook.
    static void Retire(std::unique_ptr<FlowGraph> graph);
    static void TickAll();
    static std::size_t RunningCount();
    // The running graphs and the loop hook, owned by the engine context.
    static std::unique_ptr<AreaState> NewState();
};

} // namespace engine
