#pragma once

namespace Arvix::Scenes {

// Registers the scenes package's classes in the global type registry (so the container can bind
// the service under IArScenesService and inject its Init), together with the identifier package's
// classes and databases it relies on. Start-up calls it; calling it again does nothing.
void RegisterScenesTypes();

} // namespace Arvix::Scenes
