#pragma once

namespace Game {

// Registers the path components (PointAuthoring, PointView) with the scene loader. Start-up calls
// it; calling it again does nothing.
void RegisterPointsTypes();

} // namespace Game
