#pragma once

namespace Game {

// Makes the utility components loadable from scene files ("CoroutineHandler"). Start-up calls it;
// calling it again does nothing.
void RegisterUtilsTypes();

} // namespace Game
