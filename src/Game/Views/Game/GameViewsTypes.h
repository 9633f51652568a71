#pragma once

namespace Game {

// Registers the game-object views (user properties, tutorial hints, level-bound objects and the
// editor markers) in the global type registry and with the scene loader. Start-up calls it;
// calling it again does nothing.
void RegisterGameViewsTypes();

} // namespace Game
