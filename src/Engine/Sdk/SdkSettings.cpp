#include "Engine/Sdk/SdkSettings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include <boost/json/object.hpp>
#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/Excerpt.h"
#include "Engine/Reflection/ContentReader.h"
#include "Engine/Scenes/AssetIndex.h"

namespace engine {
namespace {

// A single shared instance, so CallOrDefault can return a reference when nothing is configured.
const SdkCallSettings& DefaultCall() {
    static const SdkCallSettings defaults;
    return defaults;
}

namespace json = boost::json;

constexpr int MaxInt = std::numeric_limits<int>::max();

// A file in the data folder: a bare name, so settings cannot write anywhere else.
bool FileName(ContentReader& reader, const json::value& value, bool allowEmpty, std::string& target) {
    std::string name;
    if (!reader.Text(value, name)) return false;
    if (name.empty() && allowEmpty) {
        target.clear();
        return true;
    }
    // Refuses anything that could leave the folder: "cache.json" passes, while "..", "a/b" and
    // "a\b" fail. An empty name is refused where a file is required, because joined to the folder
    // it would name the folder itself.
    if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\") != std::string::npos ||
        name.find('\0') != std::string::npos) {
        reader.Fail(fmt::format("'{}' must be a plain file name in the data folder", Excerpt(name)));
        return false;
    }
    target = std::move(name);
    return true;
}

// Accepts three forms: true or false for the always flag, a count, or a list with one flag per
// call. The plan is built aside and replaces the target whole, so false also clears a sequence set
// by an earlier file.
bool Failure(ContentReader& reader, const json::value& value, SdkFailurePlan& target) {
    SdkFailurePlan plan;
    if (value.is_bool()) {
        plan.always = value.get_bool();
    } else if (value.is_number()) {
        int count = 0;
        if (!reader.Whole(value, count, 0, MaxInt)) return false;
        // A count of 2 becomes the sequence true, true, marking the first two calls as failing.
        plan.sequence.assign(static_cast<std::size_t>(count), true);
    } else if (const auto* items = value.if_array()) {
        bool good = true;
        reader.Each(*items, [&](std::size_t, const json::value& item) {
            bool fails = false;
            // Flag stands before && so that it runs for each item; the other way round, items
            // after the first bad one would not be checked.
            good = reader.Flag(item, fails) && good;
            plan.sequence.push_back(fails);
        });
        if (!good) return false;
    } else {
        reader.Fail("expected true, false, a count of failing calls or a list of true and false");
        return false;
    }
    target = std::move(plan);
    return true;
}

void Call(ContentReader& reader, const json::object& call, SdkCallSettings& settings) {
    reader.Whole(call, "latency", settings.latency, 1, MaxInt);
    reader.Member(call, "fail", [&](const json::value& value) { return Failure(reader, value, settings.fail); });
    reader.Text(call, "error", settings.error);
    reader.Unknown(call, {"latency", "fail", "error"});
}

// Call names are checked against ConfigurableCalls, so a misspelt call is an error here instead of
// a setting that is never looked up.
void Calls(ContentReader& reader, const json::value& value, std::string_view sdk, SdkServiceSettings& target) {
    const auto* calls = reader.Object(value);
    if (!calls) return;
    const auto& known = SdkSettings::ConfigurableCalls(sdk);
    reader.Entries(*calls, [&](std::string_view name, const json::value& entry) {
        if (std::find(known.begin(), known.end(), name) == known.end())
            return reader.Fail(fmt::format("'{}' has no configurable call of that name", sdk));
        const auto* call = reader.Object(entry);
        if (!call) return;
        // try_emplace keeps an entry that already exists, so a later file adjusts the call's
        // settings instead of starting again from the defaults.
        Call(reader, *call, target.calls.try_emplace(std::string(name)).first->second);
    });
}

void ReadAds(ContentReader& reader, const json::object& ads, SdkSettings& target) {
    reader.Whole(ads, "closeAfterFrames", target.adCloseAfterFrames, 1, MaxInt);
    reader.Number(ads, "closeAfterSecondsInWindow", target.adCloseAfterSecondsInWindow, NumberRange::Above(0.0));
}

// The spellings accepted for "origin"; they match what ToString returns.
constexpr std::array<Spelling<RemoteConfigOrigin>, 3> Origins{{{"Fetched", RemoteConfigOrigin::Fetched},
                                                               {"Cached", RemoteConfigOrigin::Cached},
                                                               {"Defaults", RemoteConfigOrigin::Defaults}}};

void ReadEnvironments(ContentReader& reader, const json::value& value, SdkSettings& target) {
    const auto* environments = reader.Object(value);
    if (!environments) return;
    reader.Entries(*environments, [&](std::string_view name, const json::value& id) {
        if (!id.is_string() || !AssetIndex::IsValidId(id.get_string()))
            return reader.Fail("expected a 36-character lowercase GUID");
        // Replaces the id of a name already known and leaves the other environments as they were.
        target.environments[std::string(name)] = std::string(id.get_string());
    });
}

void ReadRemoteConfig(ContentReader& reader, const json::object& remote, SdkSettings& target) {
    // Neither file name may be empty, unlike the log names, where empty turns the file off.
    reader.Member(remote, "document",
                  [&](const json::value& value) { return FileName(reader, value, false, target.remoteDocument); });
    reader.Member(remote, "cache",
                  [&](const json::value& value) { return FileName(reader, value, false, target.remoteCache); });
    reader.Member(remote, "connected", [&](const json::value& value) {
        // null: decided by whether the document exists.
        if (value.is_null()) {
            target.remoteConnected.reset();
            return true;
        }
        bool connected = false;
        if (!reader.Flag(value, connected)) return false;
        target.remoteConnected = connected;
        return true;
    });
    reader.Choice<RemoteConfigOrigin>(remote, "origin", target.remoteOrigin, Origins);
    reader.Member(remote, "environments", [&](const json::value& value) {
        ReadEnvironments(reader, value, target);
        return true;
    });
}

void ReadService(ContentReader& reader, std::string_view name, const json::object& sdk, SdkSettings& target) {
    // Creates the service's entry even if its object is empty. The ads and remoteConfig extras are
    // stored in SdkSettings itself, not in this entry.
    auto& service = target.services[std::string(name)];
    reader.Member(sdk, "log", [&](const json::value& value) { return FileName(reader, value, true, service.log); });
    reader.Member(sdk, "calls", [&](const json::value& value) {
        Calls(reader, value, name, service);
        return true;
    });
    // Each branch names the full set of members it accepts, so a new setting must be added to the
    // list as well as read, or it is reported as unknown.
    if (name == "ads") {
        ReadAds(reader, sdk, target);
        reader.Unknown(sdk, {"log", "calls", "closeAfterFrames", "closeAfterSecondsInWindow"});
    } else if (name == "remoteConfig") {
        ReadRemoteConfig(reader, sdk, target);
        reader.Unknown(sdk, {"log", "calls", "document", "cache", "connected", "origin", "environments"});
    } else {
        reader.Unknown(sdk, {"log", "calls"});
    }
}

// Keys are secrets: only their kind, never their text, reaches a message.
void ReadKeys(ContentReader& reader, const json::value& value, SdkSettings& target) {
    const auto* keys = reader.Object(value);
    if (!keys) return;
    reader.Entries(*keys, [&](std::string_view sdk, const json::value& key) {
        std::string text;
        if (reader.Text(key, text)) target.keys[std::string(sdk)] = std::move(text);
    });
}

// Reads in one pass and reports unknown names in a second. Both passes test the same names, so a
// new root member has to be added to each.
void ReadRoot(ContentReader& reader, const json::object& root, SdkSettings& next) {
    const auto& names = SdkSettings::SdkNames();
    reader.Entries(root, [&](std::string_view name, const json::value& value) {
        if (name == "journal") {
            FileName(reader, value, true, next.journal);
        } else if (name == "keys") {
            ReadKeys(reader, value, next);
        } else if (std::find(names.begin(), names.end(), name) != names.end()) {
            if (const auto* sdk = reader.Object(value)) ReadService(reader, name, *sdk, next);
        }
    });
    for (const auto& member : root) {
        const std::string_view key(member.key());
        if (key != "journal" && key != "keys" && std::find(names.begin(), names.end(), key) == names.end())
            reader.context().Unknown(key);
    }
}

} // namespace

std::string_view ToString(RemoteConfigOrigin origin) {
    switch (origin) {
        case RemoteConfigOrigin::Defaults:
            return "Defaults";
        case RemoteConfigOrigin::Cached:
            return "Cached";
        case RemoteConfigOrigin::Fetched:
            return "Fetched";
    }
    // Reached only by a value outside the enumerators, such as one made by a cast.
    return "?";
}

SdkCallSettings& SdkSettings::Call(std::string_view sdk, std::string_view call) {
    auto& service = services[std::string(sdk)];
    auto it = service.calls.find(call);
    if (it == service.calls.end()) it = service.calls.emplace(std::string(call), SdkCallSettings{}).first;
    return it->second;
}

// The reading counterpart of Call: a missing service or a missing call both give the shared
// defaults, and nothing is added.
const SdkCallSettings& SdkSettings::CallOrDefault(std::string_view sdk, std::string_view call) const {
    auto service = services.find(sdk);
    if (service == services.end()) return DefaultCall();
    auto it = service->second.calls.find(call);
    return it == service->second.calls.end() ? DefaultCall() : it->second;
}

// The view points into these settings and lasts only while that log name is unchanged. Empty means
// the SDK has no log of its own.
std::string_view SdkSettings::LogFile(std::string_view sdk) const {
    auto it = services.find(sdk);
    return it == services.end() ? std::string_view() : std::string_view(it->second.log);
}

std::string_view SdkSettings::Key(std::string_view sdk) const {
    auto it = keys.find(sdk);
    return it == keys.end() ? std::string_view() : std::string_view(it->second);
}

// Empty when the name is not configured, so callers can test for that instead of handling an
// error.
std::string_view SdkSettings::EnvironmentId(std::string_view environmentName) const {
    auto it = environments.find(environmentName);
    return it == environments.end() ? std::string_view() : std::string_view(it->second);
}

const std::vector<std::string_view>& SdkSettings::SdkNames() {
    static const std::vector<std::string_view>
        names{"ads",          "advertisingId",    "productAnalytics", "engineAnalytics", "attribution",
              "remoteConfig", "servicesPlatform", "authentication",   "social",          "review"};
    return names;
}

const std::vector<std::string_view>& SdkSettings::ConfigurableCalls(std::string_view sdk) {
    static const std::map<std::string_view, std::vector<std::string_view>> calls{
        {"ads",
         {"Initialise", "CreateBanner", "LoadInterstitial", "ShowInterstitial", "LoadRewarded", "ShowRewarded",
          "Click"}},
        {"advertisingId", {"Request"}},
        {"productAnalytics", {"Init", "Track", "AddUserProperty", "SetUserProperty"}},
        {"engineAnalytics", {"Record"}},
        {"attribution", {"Start", "Connect"}},
        {"remoteConfig", {"FetchAsync"}},
        {"servicesPlatform", {"InitialiseAsync", "CheckConsentsAsync"}},
        {"authentication", {"SignInAnonymousAsync"}},
        {"social", {"Init"}},
        {"review", {"RequestPrompt", "LaunchPrompt"}},
    };
    static const std::vector<std::string_view> none;
    auto it = calls.find(sdk);
    return it == calls.end() ? none : it->second;
}

bool SdkSettings::Apply(const boost::json::value& json, std::string_view source, SdkSettings& target) {
    ReadContext context{std::string(source)};
    context.warnUnknown = true; // a misspelt setting would otherwise silently keep its default
    ContentReader reader(context);
    const auto* root = reader.Object(json);
    if (!root) return false;
    // Starts from the current values, so members absent from this JSON keep them.
    SdkSettings next = target;
    ReadRoot(reader, *root, next);
    // One fault anywhere discards the whole copy; the target never ends up half updated.
    if (!reader.Ok()) return false;
    target = std::move(next);
    return true;
}

// A file that cannot be parsed is logged here and leaves the target untouched, as a fault found by
// Apply does.
bool SdkSettings::ApplyFile(const std::filesystem::path& file, SdkSettings& target) {
    std::string error;
    auto json = ParseJsonFile(file, error);
    if (!json) {
        Log::Error("{}", error);
        return false;
    }
    return Apply(*json, file.string(), target);
}

// Reads one file over the built-in defaults and gives nothing on failure, so a caller cannot
// mistake plain defaults for a loaded file.
std::optional<SdkSettings> SdkSettings::Load(const std::filesystem::path& file) {
    SdkSettings settings;
    if (!ApplyFile(file, settings)) return std::nullopt;
    return settings;
}

} // namespace engine
