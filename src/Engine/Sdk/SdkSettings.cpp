#include "Engine/Sdk/SdkSettings.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <boost/json/object.hpp>
#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Reflection/Json.h"
#include "Engine/Scenes/AssetIndex.h"

namespace engine {
namespace {

const SdkCallSettings& DefaultCall() {
    static const SdkCallSettings defaults;
    return defaults;
}

// Collects every fault of one settings source; nothing is applied when any was found.
class SettingsReader {
public:
    explicit SettingsReader(std::string_view source) : _source(source) {}

    void Error(std::string_view path, std::string_view message) {
        Log::Error("{}: {}: {}", _source, path, message);
        ++_errors;
    }
    void Unknown(std::string_view path) { Log::Warning("{}: {}: unknown setting, ignored", _source, path); }
    bool Ok() const { return _errors == 0; }

    const boost::json::object* Object(const boost::json::value& json, std::string_view path) {
        if (json.is_object()) return &json.get_object();
        Error(path, "expected an object");
        return nullptr;
    }

    void Bool(const boost::json::value& json, std::string_view path, bool& target) {
        if (json.is_bool()) target = json.get_bool();
        else Error(path, "expected true or false");
    }

    void Int(const boost::json::value& json, std::string_view path, int low, int& target) {
        std::optional<std::int64_t> value;
        if (json.is_int64()) value = json.get_int64();
        else if (json.is_uint64() && json.get_uint64() <= std::numeric_limits<std::uint32_t>::max())
            value = static_cast<std::int64_t>(json.get_uint64());
        if (!value) return Error(path, "expected a whole number");
        if (*value < low || *value > std::numeric_limits<int>::max())
            return Error(path, fmt::format("must be from {} to {}", low, std::numeric_limits<int>::max()));
        target = static_cast<int>(*value);
    }

    void PositiveSeconds(const boost::json::value& json, std::string_view path, float& target) {
        if (!json.is_number()) return Error(path, "expected a number");
        const double value = json.to_number<double>();
        if (!std::isfinite(value) || value <= 0.0) return Error(path, "must be above 0");
        target = static_cast<float>(value);
    }

    // Secrets go through here: their text never reaches a message.
    void String(const boost::json::value& json, std::string_view path, std::string& target) {
        if (json.is_string()) target = std::string(json.get_string());
        else Error(path, "expected a string");
    }

    // A file in the data folder: a bare name, so settings cannot write anywhere else.
    void FileName(const boost::json::value& json, std::string_view path, bool allowEmpty, std::string& target) {
        if (!json.is_string()) return Error(path, "expected a file name");
        const std::string name(json.get_string());
        if (name.empty() && allowEmpty) {
            target.clear();
            return;
        }
        if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\") != std::string::npos ||
            name.find('\0') != std::string::npos)
            return Error(path, fmt::format("'{}' must be a plain file name in the data folder", name));
        target = name;
    }

    void Failure(const boost::json::value& json, std::string_view path, SdkFailurePlan& target) {
        SdkFailurePlan plan;
        if (json.is_bool()) {
            plan.always = json.get_bool();
        } else if (json.is_int64() || json.is_uint64()) {
            int count = 0;
            Int(json, path, 0, count);
            plan.sequence.assign(static_cast<std::size_t>(count), true);
        } else if (json.is_array()) {
            const auto& items = json.get_array();
            for (std::size_t i = 0; i < items.size(); ++i) {
                if (!items[i].is_bool()) return Error(fmt::format("{}[{}]", path, i), "expected true or false");
                plan.sequence.push_back(items[i].get_bool());
            }
        } else {
            return Error(path, "expected true, false, a count of failing calls or a list of true and false");
        }
        target = std::move(plan);
    }

    void Calls(const boost::json::value& json, std::string_view sdk, std::string_view path, SdkServiceSettings& target) {
        const auto* calls = Object(json, path);
        if (!calls) return;
        const auto& known = SdkSettings::ConfigurableCalls(sdk);
        for (const auto& [name, value] : *calls) {
            const std::string callPath = fmt::format("{}.{}", path, std::string_view(name));
            if (std::find(known.begin(), known.end(), std::string_view(name)) == known.end()) {
                Error(callPath, fmt::format("'{}' has no configurable call of that name", sdk));
                continue;
            }
            const auto* call = Object(value, callPath);
            if (!call) continue;
            auto [it, added] = target.calls.try_emplace(std::string(name));
            SdkCallSettings& settings = it->second;
            for (const auto& [field, fieldValue] : *call) {
                const std::string fieldPath = fmt::format("{}.{}", callPath, std::string_view(field));
                if (field == "latency") Int(fieldValue, fieldPath, 1, settings.latency);
                else if (field == "fail") Failure(fieldValue, fieldPath, settings.fail);
                else if (field == "error") String(fieldValue, fieldPath, settings.error);
                else Unknown(fieldPath);
            }
        }
    }

private:
    std::string _source;
    int _errors = 0;
};

void ReadAds(SettingsReader& reader, const boost::json::object& ads, SdkSettings& target) {
    for (const auto& [field, value] : ads) {
        const std::string path = fmt::format("ads.{}", std::string_view(field));
        if (field == "closeAfterFrames") reader.Int(value, path, 1, target.adCloseAfterFrames);
        else if (field == "closeAfterSecondsInWindow") reader.PositiveSeconds(value, path, target.adCloseAfterSecondsInWindow);
    }
}

void ReadRemoteConfig(SettingsReader& reader, const boost::json::object& remote, SdkSettings& target) {
    for (const auto& [field, value] : remote) {
        const std::string path = fmt::format("remoteConfig.{}", std::string_view(field));
        if (field == "document") {
            reader.FileName(value, path, false, target.remoteDocument);
        } else if (field == "cache") {
            reader.FileName(value, path, false, target.remoteCache);
        } else if (field == "connected") {
            if (value.is_null()) {
                target.remoteConnected.reset();
            } else {
                bool connected = false;
                reader.Bool(value, path, connected);
                if (value.is_bool()) target.remoteConnected = connected;
            }
        } else if (field == "origin") {
            const std::string_view text = value.is_string() ? std::string_view(value.get_string()) : std::string_view();
            if (text == "Fetched") target.remoteOrigin = RemoteConfigOrigin::Fetched;
            else if (text == "Cached") target.remoteOrigin = RemoteConfigOrigin::Cached;
            else if (text == "Defaults") target.remoteOrigin = RemoteConfigOrigin::Defaults;
            else reader.Error(path, "expected \"Fetched\", \"Cached\" or \"Defaults\"");
        } else if (field == "environments") {
            const auto* environments = reader.Object(value, path);
            if (!environments) continue;
            for (const auto& [name, id] : *environments) {
                const std::string idPath = fmt::format("{}.{}", path, std::string_view(name));
                if (!id.is_string() || !AssetIndex::IsValidId(id.get_string())) {
                    reader.Error(idPath, "expected a 36-character lowercase GUID");
                    continue;
                }
                target.environments[std::string(name)] = std::string(id.get_string());
            }
        }
    }
}

bool IsServiceSpecific(std::string_view sdk, std::string_view field) {
    if (sdk == "ads") return field == "closeAfterFrames" || field == "closeAfterSecondsInWindow";
    if (sdk == "remoteConfig")
        return field == "document" || field == "cache" || field == "connected" || field == "origin" ||
               field == "environments";
    return false;
}

} // namespace

std::string_view ToString(RemoteConfigOrigin origin) {
    switch (origin) {
    case RemoteConfigOrigin::Defaults: return "Defaults";
    case RemoteConfigOrigin::Cached: return "Cached";
    case RemoteConfigOrigin::Fetched: return "Fetched";
    }
    return "?";
}

SdkCallSettings& SdkSettings::Call(std::string_view sdk, std::string_view call) {
    auto& service = services[std::string(sdk)];
    auto it = service.calls.find(call);
    if (it == service.calls.end()) it = service.calls.emplace(std::string(call), SdkCallSettings{}).first;
    return it->second;
}

const SdkCallSettings& SdkSettings::CallOrDefault(std::string_view sdk, std::string_view call) const {
    auto service = services.find(sdk);
    if (service == services.end()) return DefaultCall();
    auto it = service->second.calls.find(call);
    return it == service->second.calls.end() ? DefaultCall() : it->second;
}

std::string_view SdkSettings::LogFile(std::string_view sdk) const {
    auto it = services.find(sdk);
    return it == services.end() ? std::string_view() : std::string_view(it->second.log);
}

std::string_view SdkSettings::Key(std::string_view sdk) const {
    auto it = keys.find(sdk);
    return it == keys.end() ? std::string_view() : std::string_view(it->second);
}

std::string_view SdkSettings::EnvironmentId(std::string_view environmentName) const {
    auto it = environments.find(environmentName);
    return it == environments.end() ? std::string_view() : std::string_view(it->second);
}

const std::vector<std::string_view>& SdkSettings::SdkNames() {
    static const std::vector<std::string_view> names{"ads",         "advertisingId",    "productAnalytics",
                                                     "engineAnalytics", "attribution",  "remoteConfig",
                                                     "servicesPlatform", "authentication", "social",
                                                     "review"};
    return names;
}

const std::vector<std::string_view>& SdkSettings::ConfigurableCalls(std::string_view sdk) {
    static const std::map<std::string_view, std::vector<std::string_view>> calls{
        {"ads",
         {"Initialise", "CreateBanner", "LoadInterstitial", "ShowInterstitial", "LoadRewarded",
          "ShowRewarded", "Click"}},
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
    SettingsReader reader(source);
    const auto* root = reader.Object(json, "(root)");
    if (!root) return false;
    SdkSettings next = target;
    const auto& names = SdkNames();
    for (const auto& [field, value] : *root) {
        const std::string_view name(field);
        if (name == "journal") {
            reader.FileName(value, name, true, next.journal);
        } else if (name == "keys") {
            const auto* keys = reader.Object(value, name);
            if (!keys) continue;
            for (const auto& [sdk, key] : *keys) {
                std::string text;
                reader.String(key, fmt::format("keys.{}", std::string_view(sdk)), text);
                if (key.is_string()) next.keys[std::string(sdk)] = std::move(text);
            }
        } else if (std::find(names.begin(), names.end(), name) != names.end()) {
            const auto* sdk = reader.Object(value, name);
            if (!sdk) continue;
            auto& service = next.services[std::string(name)];
            for (const auto& [sdkField, sdkValue] : *sdk) {
                const std::string path = fmt::format("{}.{}", name, std::string_view(sdkField));
                if (sdkField == "log") reader.FileName(sdkValue, path, true, service.log);
                else if (sdkField == "calls") reader.Calls(sdkValue, name, path, service);
                else if (!IsServiceSpecific(name, sdkField)) reader.Unknown(path);
            }
            if (name == "ads") ReadAds(reader, *sdk, next);
            if (name == "remoteConfig") ReadRemoteConfig(reader, *sdk, next);
        } else {
            reader.Unknown(name);
        }
    }
    if (!reader.Ok()) return false;
    target = std::move(next);
    return true;
}

bool SdkSettings::ApplyFile(const std::filesystem::path& file, SdkSettings& target) {
    std::string error;
    auto json = ParseJsonFile(file, error);
    if (!json) {
        Log::Error("{}", error);
        return false;
    }
    return Apply(*json, file.string(), target);
}

std::optional<SdkSettings> SdkSettings::Load(const std::filesystem::path& file) {
    SdkSettings settings;
    if (!ApplyFile(file, settings)) return std::nullopt;
    return settings;
}

} // namespace engine
