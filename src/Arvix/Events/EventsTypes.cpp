/*
 * Registers the events interface, its implementation and the database, after the core and types
 * packages have registered theirs.
 */
#include "Arvix/Events/EventsTypes.h"

#include "Arvix/Core/CoreTypes.h"
#include "Arvix/Core/IArService.h"
#include "Arvix/Events/ArEventsDatabase.h"
#include "Arvix/Events/ArEventsService.h"
#include "Arvix/Types/TypesTypes.h"

namespace Arvix::Events {

void RegisterEventsTypes() {
    static bool done = false;
    if (done) return;
    // Set before the calls below, so a nested call returns at once instead of recursing; a failed
    // registration is therefore not retried.
    done = true;
    Core::RegisterCoreTypes();
    Types::RegisterTypesTypes();
    Core::RegisterTypeOnce<IArEventsService>("IArEventsService",
                                             [](auto& type) { type.template Bases<Core::IArService>(); });
    Core::RegisterTypeOnce<ArEventsService>("ArEventsService",
                                            [](auto& type) { type.template Bases<IArEventsService>(); });
    Core::RegisterAssetTypeOnce<ArEventsDatabase>("ArEventsDatabase");
}

} // namespace Arvix::Events
