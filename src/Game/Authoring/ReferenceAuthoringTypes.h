#pragma once

namespace Game {

// Registers the engine-reference, physics-default, tag, sound, visibility and tween converters with
// the scene loader. Start-up calls it; calling it again does nothing.
void RegisterReferenceAuthoringTypes();

} // namespace Game
