#pragma once

namespace Game {

// Registers the levels, inventory and bag services and the levels database in the global type
// registry (bases and marked members, for binding and injection) and the database with the asset
// loader. Start-up calls it; calling it again does nothing.
void RegisterLevelsTypes();

} // namespace Game
