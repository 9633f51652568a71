#pragma once

namespace Arvix::Tags {

// Registers the tags package's classes in the global type registry and its database with the
// asset loader. Start-up calls it; calling it again does nothing.
void RegisterTagsTypes();

} // namespace Arvix::Tags
