/*
 * Registers the general game services, their interfaces and the analytics providers, so that they
 * can be bound and injected by type. The run-once function first has the core, analytics and
 * settings types registered, then adds its own, each interface ahead of its implementations. The
 * levels registration calls it before adding its own types.
 */
#include "Game/Services/ServicesTypes.h"

#include "Arvix/Analytics/AnalyticsTypes.h"
#include "Arvix/Core/CoreTypes.h"
#include "Engine/Scenes/ComponentRegistry.h"
#include "Game/Services/Ads/AdsService.h"
#include "Game/Services/Analytics/Providers/AmplitudeAnalyticsProvider.h"
#include "Game/Services/Analytics/Providers/UnityAnalyticsProvider.h"
#include "Game/Services/Analytics/TenjinAnalyticsService.h"
#include "Game/Services/Gravity/GravityService.h"
#include "Game/Services/Reviews/AndroidReviewService.h"
#include "Game/Services/Reviews/DefaultReviewService.h"
#include "Game/Services/TimeService.h"
#include "Game/Settings/SettingsTypes.h"

namespace Game {

void RegisterServicesTypes() {
    static bool done = false;
    if (done) return;
    // Set first, so a nested call does not start the registration again.
    done = true;
    using Arvix::Core::RegisterTypeOnce;
    Arvix::Core::RegisterCoreTypes();
    Arvix::Analytics::RegisterAnalyticsTypes();
    RegisterSettingsTypes();

    // Shared by the interfaces here that sit directly on IArService.
    auto service = [](auto& type) { type.template Bases<Arvix::Core::IArService>(); };
    RegisterTypeOnce<IGravityService>("IGravityService", service);
    RegisterTypeOnce<GravityService>("GravityService", [](auto& type) { type.template Bases<IGravityService>(); });
    RegisterTypeOnce<ITimeService>("ITimeService", service);
    // TimeService names ITimeService as its base in its static Reflect, so it needs no lambda,
    // unlike GravityService above.
    RegisterTypeOnce<TimeService>("TimeService");

    RegisterTypeOnce<IAdsService>("IAdsService", service);
    // The ads service reads level progress through this narrow interface; ILevelsService is later
    // registered with it as a base.
    RegisterTypeOnce<ILevelCompletionSource>("ILevelCompletionSource", service);
    RegisterTypeOnce<AdsService>("AdsService");

    RegisterTypeOnce<IReviewService>("IReviewService", service);
    RegisterTypeOnce<AndroidReviewService>("AndroidReviewService");
    // This class has no Reflect of its own, unlike AndroidReviewService, so its base is given
    // here.
    RegisterTypeOnce<DefaultReviewService>("DefaultReviewService",
                                           [](auto& type) { type.template Bases<IReviewService>(); });

    // Both providers share this base, which lets them be found as analytics providers.
    auto provider = [](auto& type) { type.template Bases<Arvix::Analytics::IArAnalyticsProvider>(); };
    RegisterTypeOnce<AmplitudeAnalyticsProvider>("AmplitudeAnalyticsProvider", provider);
    RegisterTypeOnce<UnityAnalyticsProvider>("UnityAnalyticsProvider", provider);

    // A scene component goes into the component registry, where the scene loader looks, and not
    // into the type registry.
    engine::ComponentRegistry::RegisterOnce<TenjinAnalyticsService>("TenjinAnalyticsService");
}

} // namespace Game
