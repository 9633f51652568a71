#pragma once

namespace Game {

// Registers the level-design records: the generators with the scene loader, the brushes, palette
// databases and sprite converter settings as data assets. Start-up calls it; calling it again
// does nothing.
void RegisterLevelDesignTypes();

} // namespace Game
