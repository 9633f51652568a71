#pragma once

namespace Game {

class SystemRegistry;

// Registers the constructor of every system the game has built under its schedule name; names
// already registered (a test's stand-in, say) are left as they are.
void RegisterGameSystems(SystemRegistry& registry);

} // namespace Game
