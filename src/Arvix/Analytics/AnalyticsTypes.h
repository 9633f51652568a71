#pragma once

namespace Arvix::Analytics {

// Registers the analytics package's classes in the global type registry. Start-up calls it;
// calling it again does nothing.
void RegisterAnalyticsTypes();

} // namespace Arvix::Analytics
