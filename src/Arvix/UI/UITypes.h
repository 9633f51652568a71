#pragma once

namespace Arvix::UI {

// Registers the screens package's classes (the service, its interface and the screen view base)
// in the global type registry, after the core and identifier packages. Start-up calls it; calling
// it again does nothing.
void RegisterUITypes();

} // namespace Arvix::UI
