/*
 * Journals one analytics event with its outcome, then throws if that outcome is a failure.
 */
#include "Engine/Sdk/EngineAnalytics.h"

#include <string>

#include "Engine/Sdk/Sdk.h"
#include "Engine/Sdk/SdkJournal.h"

namespace engine {

void EngineAnalytics::Record(std::string_view name, const AnalyticsProperties& parameters) {
    constexpr std::string_view sdk = "engineAnalytics";
    // Converted first, so a repeated parameter name throws before an outcome is drawn or anything
    // is journaled.
    auto json = AnalyticsPropertiesToJson(parameters);
    const Sdk::Outcome outcome = Sdk::Next(sdk, "Record");
    SdkJournal::Record(sdk, "Record", boost::json::object{{"name", name}, {"parameters", std::move(json)}},
                       outcome.failed ? Sdk::ErrorResult(outcome.error) : boost::json::value(nullptr));
    // Thrown after journaling, so the failed call is on record.
    if (outcome.failed) throw SdkFailure(std::string(sdk) + " Record: " + outcome.error);
}

} // namespace engine
