#pragma once

namespace Game {

// Registers the converters of enemies, bosses, shooters and bullets with the scene loader, and the
// boss's and shooter's scene-wired operations. Start-up calls it; calling it again does nothing.
void RegisterEnemyAuthoringTypes();

} // namespace Game
