/*
 * Sets the contract between the analytics service and a back end: the service passes Connect and
 * each event on to the providers registered with it.
 */
#pragma once

#include <string>

#include "Arvix/Analytics/ArCustomAnalyticsEvent.h"
#include "Arvix/Core/IArProvider.h"

namespace Arvix::Analytics {

// Forwards analytics events to one back end.
class IArAnalyticsProvider : public virtual Core::IArProvider {
public:
    ~IArAnalyticsProvider() override = default;

    virtual void Connect(const std::string& userId) = 0;
    virtual void SendCustomAnalyticsEvent(const ArCustomAnalyticsEvent& arCustomAnalyticsEvent) = 0;
};

} // namespace Arvix::Analytics
