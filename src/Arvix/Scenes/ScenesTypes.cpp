/*
 * Puts the scenes service and its interface in the type registry, after the core and identifier
 * types they build on.
 */
#include "Arvix/Scenes/ScenesTypes.h"

#include "Arvix/Core/CoreTypes.h"
#include "Arvix/Core/IArService.h"
#include "Arvix/Scenes/ArScenesService.h"
#include "Arvix/Scenes/IArScenesService.h"
#include "Arvix/Types/TypesTypes.h"

namespace Arvix::Scenes {

void RegisterScenesTypes() {
    static bool done = false;
    if (done) return;
    // Set before the calls below, so a nested call returns at once instead of recursing.
    done = true;
    Core::RegisterCoreTypes();
    Types::RegisterTypesTypes();
    Core::RegisterTypeOnce<IArScenesService>("IArScenesService",
                                             [](auto& type) { type.template Bases<Core::IArService>(); });
    Core::RegisterTypeOnce<ArScenesService>("ArScenesService");
}

} // namespace Arvix::Scenes
