#pragma once

namespace Game {

// Makes every engine, framework and game type known to the type registry, the scene loader, the
// asset loader and the flow graph. Start-up calls it before the first scene loads; calling it
// again does nothing.
void RegisterGameTypes();

// Records the main thread and creates the async task loop. Start-up calls it once, on the main
// thread, before the first scene loads.
void StartAsyncLoops();

} // namespace Game
