#pragma once

namespace Arvix::ECS {

// Registers the ECS package's classes in the global type registry and ArEntity with the scene
// loader (the core package's types too). Start-up calls it; calling it again does nothing.
void RegisterECSTypes();

} // namespace Arvix::ECS
