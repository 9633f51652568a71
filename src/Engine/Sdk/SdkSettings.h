#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/json/value.hpp>

namespace engine {

// Which calls of one kind fail: call n (counted from 0) fails when sequence[n] says so; every call
// past the sequence fails when `always` is set.
struct SdkFailurePlan {
    bool always = false;
    std::vector<bool> sequence;

    bool Fails(std::size_t callIndex) const { return callIndex < sequence.size() ? sequence[callIndex] : always; }
};

struct SdkCallSettings {
    int latency = 1; // frames until the call's callbacks or completion; at least 1
    SdkFailurePlan fail;
    std::string error = "configured failure";
};

struct SdkServiceSettings {
    std::string log; // JSON Lines file in the data folder for this SDK; empty: none
    std::map<std::string, SdkCallSettings, std::less<>> calls;
};

enum class RemoteConfigOrigin { Defaults, Cached, Fetched };
std::string_view ToString(RemoteConfigOrigin origin);

// How the stand-in SDKs behave: delays, failures, file names and account settings. Read from
// content/project/sdk.json, then optionally overlaid from another file; tests build one in code.
struct SdkSettings {
    std::string journal = "sdk-journal.jsonl"; // written in headless runs only
    // Keyed by SDK name: "ads", "advertisingId", "productAnalytics", "engineAnalytics",
    // "attribution", "remoteConfig", "servicesPlatform", "authentication", "social", "review".
    std::map<std::string, SdkServiceSettings, std::less<>> services;
    // Account keys by SDK name. Never written to a log, a journal or an error message.
    std::map<std::string, std::string, std::less<>> keys;

    int adCloseAfterFrames = 1;               // a shown full-screen advert closes itself (headless)
    float adCloseAfterSecondsInWindow = 3.0f; // ...and in a window, on real time, so it is seen

    std::string remoteDocument = "remote-config.json";    // in the data folder; stands for the server
    std::string remoteCache = "remote-config-cache.json"; // the last fetched document
    std::optional<bool> remoteConnected;                  // unset: whether the document exists
    RemoteConfigOrigin remoteOrigin = RemoteConfigOrigin::Fetched;
    std::map<std::string, std::string, std::less<>> environments; // environment name -> id

    // The settings of one call, created with defaults when absent.
    SdkCallSettings& Call(std::string_view sdk, std::string_view call);
    const SdkCallSettings& CallOrDefault(std::string_view sdk, std::string_view call) const;
    std::string_view LogFile(std::string_view sdk) const;
    std::string_view Key(std::string_view sdk) const;
    std::string_view EnvironmentId(std::string_view environmentName) const;

    // Defaults overlaid with the file. Logs every fault (file and field) and returns nothing.
    static std::optional<SdkSettings> Load(const std::filesystem::path& file);
    // Overlays what the file names onto `target`; on any fault `target` is left unchanged.
    static bool ApplyFile(const std::filesystem::path& file, SdkSettings& target);
    static bool Apply(const boost::json::value& json, std::string_view source, SdkSettings& target);

    // The calls whose latency and failure can be configured, per SDK; empty for an unknown SDK.
    static const std::vector<std::string_view>& ConfigurableCalls(std::string_view sdk);
    static const std::vector<std::string_view>& SdkNames();
};

} // namespace engine
