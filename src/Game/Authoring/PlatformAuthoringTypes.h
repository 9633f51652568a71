#pragma once

namespace Game {

// Registers the converters of moving platforms, paths, bouncers, liquids, conveyors, force streams
// and shadows with the scene loader, and their scene-wired operations. Start-up calls it; calling
// it again does nothing.
void RegisterPlatformAuthoringTypes();

} // namespace Game
