#pragma once

namespace Arvix::Types {

// Registers the identifier package's classes (database, model and data bases, the scenes and UI
// databases) in the global type registry and its databases with the asset loader. Start-up calls
// it; calling it again does nothing.
void RegisterTypesTypes();

} // namespace Arvix::Types
