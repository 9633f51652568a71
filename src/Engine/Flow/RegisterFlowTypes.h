#pragma once

namespace engine {

// Registers the graph owner components, the engine's generic tasks and the task bases with the
// type registry. Start-up calls it once, before any scene or graph loads; later calls do nothing.
void RegisterFlowTypes();

} // namespace engine
