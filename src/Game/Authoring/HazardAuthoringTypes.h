#pragma once

namespace Game {

// Registers the health, damage, contact, hazard, laser, trap, explosion and breakable converters
// with the scene loader, and the trap's scene callback. Start-up calls it; calling it again does
// nothing.
void RegisterHazardAuthoringTypes();

} // namespace Game
