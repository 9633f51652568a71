#pragma once

namespace Arvix::Events {

// Registers the events package's classes in the global type registry and its database with the
// asset loader. Start-up calls it; calling it again does nothing.
void RegisterEventsTypes();

} // namespace Arvix::Events
