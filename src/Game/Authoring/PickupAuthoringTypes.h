#pragma once

namespace Game {

// Makes the converters of collectables, checkpoints, the finish, triggers and the spawn point
// loadable from scene files. Safe to call more than once.
void RegisterPickupAuthoringTypes();

} // namespace Game
