#pragma once

namespace Game {

// Registers the player's converters and the camera rig reference converters with the scene
// loader. Start-up calls it; calling it again does nothing.
void RegisterPlayerAuthoringTypes();

} // namespace Game
