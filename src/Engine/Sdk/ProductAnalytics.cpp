/*
 * Sends analytics calls through one helper that journals them and throws on a configured failure,
 * and keeps the initialised flag and the user properties in the SDK state. State changes come
 * after the helper returns, so a failed call is journaled but changes nothing here.
 */
#include "Engine/Sdk/ProductAnalytics.h"

#include <map>
#include <string>

#include "Engine/Sdk/Sdk.h"
#include "Engine/Sdk/SdkJournal.h"
#include "Engine/Sdk/SdkState.h"

namespace engine {
namespace {

constexpr std::string_view Name = "productAnalytics";

struct ProductAnalyticsState {
    bool initialised = false;
    // The transparent comparison lets a string_view be looked up without building a string.
    std::map<std::string, std::int64_t, std::less<>> userProperties;
};

ProductAnalyticsState& State() { return SdkState<ProductAnalyticsState>(); }

// Journals the call; throws when it is configured to fail.
void Send(std::string_view call, boost::json::object arguments) {
    const Sdk::Outcome outcome = Sdk::Next(Name, call);
    SdkJournal::Record(Name, call, std::move(arguments),
                       outcome.failed ? Sdk::ErrorResult(outcome.error) : boost::json::value(nullptr));
    if (outcome.failed) throw SdkFailure(std::string(Name) + " " + std::string(call) + ": " + outcome.error);
}

} // namespace

// Journaled directly rather than through Send, so no outcome is drawn for it.
void ProductAnalytics::SetLogging(bool enabled) {
    SdkJournal::Record(Name, "SetLogging", boost::json::object{{"enabled", enabled}});
}

void ProductAnalytics::Init(std::string_view apiKey) {
    Send("Init", boost::json::object{{"apiKey", Sdk::KeyMark(apiKey)}});
    // Not reached when Send throws; the flag then keeps its earlier value.
    State().initialised = true;
}

bool ProductAnalytics::IsInitialised() { return State().initialised; }

void ProductAnalytics::Track(std::string_view name) { Send("Track", boost::json::object{{"name", name}}); }

void ProductAnalytics::Track(std::string_view name, const AnalyticsProperties& properties) {
    // A repeated name throws here, before Send draws an outcome.
    auto json = AnalyticsPropertiesToJson(properties);
    Send("Track", boost::json::object{{"name", name}, {"properties", std::move(json)}});
}

void ProductAnalytics::AddUserProperty(std::string_view name, std::int32_t value) {
    Send("AddUserProperty", boost::json::object{{"name", name}, {"value", value}});
    auto& properties = State().userProperties;
    auto it = properties.find(name);
    // A new property starts at 0, so adding 3 and then 4 gives 7. The total is 64-bit and can grow
    // past the int32 range of the single amounts.
    if (it == properties.end()) it = properties.emplace(std::string(name), 0).first;
    it->second += value;
}

void ProductAnalytics::SetUserProperty(std::string_view name, std::int32_t value) {
    Send("SetUserProperty", boost::json::object{{"name", name}, {"value", value}});
    State().userProperties.insert_or_assign(std::string(name), value);
}

// An empty result means the property was not set, which differs from a stored 0.
std::optional<std::int64_t> ProductAnalytics::UserProperty(std::string_view name) {
    const auto& properties = State().userProperties;
    auto it = properties.find(name);
    if (it == properties.end()) return std::nullopt;
    return it->second;
}

} // namespace engine
