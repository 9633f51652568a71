#pragma once

namespace Game {

// Registers ContextRoot with the scene loader, and the services it binds that start-up does not
// register otherwise. Start-up calls it; calling it
// again does nothing.
void RegisterContextTypes();

} // namespace Game
