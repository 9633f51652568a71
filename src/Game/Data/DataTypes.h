#pragma once

namespace Game {

// Registers the game's data records (ButtonData) with the asset loader. Start-up calls it;
// calling it again does nothing.
void RegisterDataTypes();

} // namespace Game
