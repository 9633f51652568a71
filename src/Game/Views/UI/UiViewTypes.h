#pragma once

namespace Game {

// Registers the screens, their bases and the widgets with the type and component registries.
void RegisterUiViewTypes();

} // namespace Game
