/*
 * Journals the install-attribution calls and keeps one flag in the SDK state: a successful Start
 * sets it, and Connect reads it to decide its result. Failures end up in the journal and the log,
 * not with the caller.
 */
#include "Engine/Sdk/Attribution.h"

#include "Engine/Core/Log.h"
#include "Engine/Sdk/Sdk.h"
#include "Engine/Sdk/SdkJournal.h"
#include "Engine/Sdk/SdkState.h"

namespace engine {
namespace {

constexpr std::string_view Name = "attribution";

struct AttributionState {
    bool started = false;
};

AttributionState& State() { return SdkState<AttributionState>(); }

// Logs the failure and hands back the error value, so callers can use it directly as the journaled
// result.
boost::json::value Failure(std::string_view call, std::string_view error) {
    Log::Warning("{}: {} failed: {}", Name, call, error);
    return Sdk::ErrorResult(error);
}

} // namespace

std::string_view ToString(AppStoreType type) {
    switch (type) {
        case AppStoreType::Unspecified:
            return "Unspecified";
        case AppStoreType::GooglePlay:
            return "GooglePlay";
    }
    return "?";
}

void Attribution::Start(std::string_view key) {
    const Sdk::Outcome outcome = Sdk::Next(Name, "Start");
    SdkJournal::Record(Name, "Start", boost::json::object{{"key", Sdk::KeyMark(key)}},
                       outcome.failed ? Failure("Start", outcome.error) : boost::json::value(nullptr));
    // A failed start leaves the flag alone, so an earlier successful one still counts.
    if (!outcome.failed) State().started = true;
}

void Attribution::SetStoreType(AppStoreType type) {
    SdkJournal::Record(Name, "SetStoreType", boost::json::object{{"type", ToString(type)}});
}

void Attribution::OptIn() { SdkJournal::Record(Name, "OptIn"); }

void Attribution::Connect() {
    // Asked for before the check of the flag, so a connect without a start draws an outcome too.
    const Sdk::Outcome outcome = Sdk::Next(Name, "Connect");
    boost::json::value result = nullptr;
    // The missing start takes precedence over a configured failure.
    if (!State().started) result = Failure("Connect", "the SDK was not started");
    else if (outcome.failed) result = Failure("Connect", outcome.error);
    SdkJournal::Record(Name, "Connect", {}, std::move(result));
}

bool Attribution::IsStarted() { return State().started; }

} // namespace engine
