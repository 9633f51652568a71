/*
 * Enters the analytics interfaces and their implementations in the type registry, each with its
 * direct base, so that a chain such as ArAnalyticsService, IArAnalyticsService, IArService can be
 * followed.
 */
#include "Arvix/Analytics/AnalyticsTypes.h"

#include "Arvix/Analytics/ArAnalyticsProvider.h"
#include "Arvix/Analytics/ArAnalyticsService.h"
#include "Arvix/Core/CoreTypes.h"
#include "Arvix/Core/IArProvider.h"
#include "Arvix/Core/IArService.h"

namespace Arvix::Analytics {

void RegisterAnalyticsTypes() {
    static bool done = false;
    if (done) return;
    // Set before the work, so a nested call would return at once.
    done = true;
    // Core types go first because the entries below name them as bases.
    Core::RegisterCoreTypes();
    Core::RegisterTypeOnce<IArAnalyticsProvider>("IArAnalyticsProvider",
                                                 [](auto& type) { type.template Bases<Core::IArProvider>(); });
    Core::RegisterTypeOnce<IArAnalyticsService>("IArAnalyticsService",
                                                [](auto& type) { type.template Bases<Core::IArService>(); });
    Core::RegisterTypeOnce<ArAnalyticsService>("ArAnalyticsService",
                                               [](auto& type) { type.template Bases<IArAnalyticsService>(); });
    Core::RegisterTypeOnce<ArAnalyticsProvider>("ArAnalyticsProvider",
                                                [](auto& type) { type.template Bases<IArAnalyticsProvider>(); });
}

} // namespace Arvix::Analytics
