/*
 * Draws the outcome at the time of the request, then delivers the id or the error through a
 * delayed callback that journals the answer.
 */
#include "Engine/Sdk/AdvertisingId.h"

#include "Engine/Sdk/Sdk.h"
#include "Engine/Sdk/SdkJournal.h"

namespace engine {

void AdvertisingId::Request(Callback callback) {
    constexpr std::string_view name = "advertisingId";
    SdkJournal::Record(name, "Request");
    const Sdk::Outcome outcome = Sdk::Next(name, "Request");
    // Captured by value, since the lambda runs after this call has returned.
    Sdk::Later(outcome.latency, [outcome, callback = std::move(callback)] {
        const std::string id = outcome.failed ? std::string() : std::string(ZeroId);
        Sdk::Deliver(name, "OnAdvertisingId", {{"id", id}, {"trackingEnabled", false}, {"error", outcome.error}}, [&] {
            if (callback) callback(id, false, outcome.error);
        });
    });
}

} // namespace engine
