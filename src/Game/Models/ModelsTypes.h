#pragma once

namespace Game {

// Registers IBuildVersion, BuildModel and WorldModel in the global type registry, and BuildModel
// with the asset loader. Start-up calls it; calling it again does nothing.
void RegisterModelsTypes();

} // namespace Game
