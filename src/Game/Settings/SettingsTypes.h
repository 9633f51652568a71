#pragma once

namespace Game {

// Registers the settings assets (GameSettings, InputSettings, PlayerPhysicsSettings, DebugSettings,
// RemoteSettings, NewPlayerPhysicsSettings) in the global type registry and with the asset loader,
// under their class names. Start-up calls it; calling it again does nothing.
void RegisterSettingsTypes();

} // namespace Game
