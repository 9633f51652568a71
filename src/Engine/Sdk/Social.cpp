#include "Engine/Sdk/Social.h"

#include "Engine/Core/Log.h"
#include "Engine/Sdk/Sdk.h"
#include "Engine/Sdk/SdkJournal.h"
#include "Engine/Sdk/SdkState.h"

namespace engine {
namespace {

constexpr std::string_view Name = "social";

struct SocialState {
    bool initialised = false;
};

} // namespace

void Social::Init(std::function<void()> onInitialised) {
    SdkJournal::Record(Name, "Init");
    const Sdk::Outcome outcome = Sdk::Next(Name, "Init");
    Sdk::Later(outcome.latency, [outcome, onInitialised = std::move(onInitialised)] {
        if (outcome.failed) {
            Log::Warning("{}: initialisation failed: {}", Name, outcome.error);
            SdkJournal::Record(Name, "Init completed", {}, Sdk::ErrorResult(outcome.error));
            return;
        }
        // Set before the callback is delivered, so a listener that asks IsInitialised from inside
        // it already gets true.
        SdkState<SocialState>().initialised = true;
        Sdk::Deliver(Name, "OnInitialised", {}, onInitialised);
    });
}

bool Social::IsInitialised() { return SdkState<SocialState>().initialised; }

void Social::EnableAutoEventLogging(bool enabled) {
    SdkJournal::Record(Name, "EnableAutoEventLogging", boost::json::object{{"enabled", enabled}});
}

} // namespace engine
