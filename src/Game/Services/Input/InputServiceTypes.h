#pragma once

namespace Game {

// Registers IInputService and InputService with the type registry, so the container injects the
// service and resolves views' fields of the interface. Start-up calls it; again does nothing.
void RegisterInputServiceTypes();

} // namespace Game
