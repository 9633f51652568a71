#pragma once

namespace Game {

// Registers the game's flow-graph tasks by name, and the blackboard types they read.
void RegisterGameTaskTypes();

} // namespace Game
