#pragma once

namespace Game {

// Registers the on-screen control views with the type registry (their injected fields) and with
// the component registry under their class names, so scene files can hold them. Also registers
// the types they are injected with. Start-up calls it; again does nothing.
void RegisterControlsViewTypes();

} // namespace Game
