/*
 * Serves a JSON file in the data folder as the remote configuration and journals each step.
 * FetchAsync settles the outcome and the connection when it is called; at a later pump Fetch picks
 * the document, the cache or an empty result, which is stored in the operation before it finishes.
 * The cache lives in the shared state: it is loaded from disk at most once, and each document
 * fetched successfully replaces it.
 */
#include "Engine/Sdk/RemoteConfig.h"

#include <fstream>
#include <optional>
#include <system_error>

#include <boost/json/serialize.hpp>

#include "Engine/Core/Log.h"
#include "Engine/Reflection/Json.h"
#include "Engine/Sdk/Sdk.h"
#include "Engine/Sdk/SdkJournal.h"
#include "Engine/Sdk/SdkState.h"

namespace engine {
namespace {

constexpr std::string_view Name = "remoteConfig";

struct RemoteConfigState {
    // Only journaled with each fetch; it has no say in which entries Fetch returns.
    std::string environmentId;
    // Tells "not tried yet" from "tried, nothing usable", so a missing or broken cache file is not
    // read and reported again on each fallback.
    bool cacheRead = false;
    std::optional<boost::json::object> cache;
};

RemoteConfigState& State() { return SdkState<RemoteConfigState>(); }

// Gives an empty path while there is no data folder. Callers test for that, since a bare name
// would otherwise resolve against the working directory.
std::filesystem::path InDataFolder(const std::string& name) {
    const auto& folder = Sdk::DataFolder();
    return folder.empty() ? std::filesystem::path() : folder / name;
}

// The entries of a document file; nothing (after one error naming the file) when it is not a
// readable JSON object.
std::optional<boost::json::object> ReadEntries(const std::filesystem::path& path) {
    // No data folder is an ordinary condition, so it yields nothing without an error.
    if (path.empty()) return std::nullopt;
    std::string error;
    auto json = ParseJsonFile(path, error);
    if (!json) {
        Log::Error("{}; the remote configuration keeps its previous values", error);
        return std::nullopt;
    }
    if (!json->is_object()) {
        Log::Error("{}: <root>: expected an object of entries; the remote configuration keeps its previous values",
                   path.string());
        return std::nullopt;
    }
    return std::move(json->get_object());
}

const std::optional<boost::json::object>& Cache() {
    auto& state = State();
    if (!state.cacheRead) {
        state.cacheRead = true;
        const auto path = InDataFolder(Sdk::Settings().remoteCache);
        std::error_code ignored;
        // A missing cache is normal before the first successful fetch and stays silent; one that
        // exists but cannot be parsed is reported by ReadEntries.
        if (!path.empty() && std::filesystem::exists(path, ignored)) state.cache = ReadEntries(path);
    }
    return state.cache;
}

// Written beside and renamed over, so a crash never leaves half a cache.
void SaveCache(const boost::json::object& entries) {
    auto& state = State();
    // Memory is updated before the disk, so a failed write still leaves this run with the new
    // entries, and Cache() will not load an older file over them.
    state.cacheRead = true;
    state.cache = entries;
    const auto path = InDataFolder(Sdk::Settings().remoteCache);
    if (path.empty()) return;
    auto temporary = path;
    temporary += ".tmp";
    {
        // The enclosing block closes the stream before the rename, which Windows can refuse while
        // the file is open.
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file << boost::json::serialize(entries);
        // Pushes buffered bytes out now, so that a full disk shows in the stream state tested
        // next.
        file.flush();
        if (!file) {
            Log::Warning("{}: cannot be written; the cache is kept in memory only", temporary.string());
            return;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error)
        Log::Warning("{}: cannot be replaced ({}); the cache is kept in memory only", path.string(), error.message());
}

RemoteConfigDocument CachedOrDefaults() {
    const auto& cache = Cache();
    if (cache)
        return RemoteConfigDocument(RemoteConfigOrigin::Cached, *cache,
                                    InDataFolder(Sdk::Settings().remoteCache).string());
    return RemoteConfigDocument();
}

// With origin Fetched, an offline call or an unreadable document falls back to the cache, then to
// the empty document. The result's Origin() therefore tells what was really delivered, not what
// was configured.
RemoteConfigDocument Fetch(bool connected) {
    const auto& settings = Sdk::Settings();
    switch (settings.remoteOrigin) {
        case RemoteConfigOrigin::Defaults:
            return RemoteConfigDocument();
        case RemoteConfigOrigin::Cached:
            return CachedOrDefaults();
        case RemoteConfigOrigin::Fetched:
            break;
    }
    if (!connected) return CachedOrDefaults();
    const auto path = InDataFolder(settings.remoteDocument);
    auto entries = ReadEntries(path);
    if (!entries) return CachedOrDefaults();
    // Must come before the move below, which empties the entries.
    SaveCache(*entries);
    return RemoteConfigDocument(RemoteConfigOrigin::Fetched, std::move(*entries), path.string());
}

bool Connected() {
    const auto& settings = Sdk::Settings();
    // An explicit setting wins over the file: false means offline even when the document exists.
    if (settings.remoteConnected) return *settings.remoteConnected;
    const auto path = InDataFolder(settings.remoteDocument);
    std::error_code ignored;
    return !path.empty() && std::filesystem::is_regular_file(path, ignored);
}

} // namespace

bool RemoteConfig::IsConnected() {
    const bool connected = Connected();
    SdkJournal::Record(Name, "IsConnected", {}, connected);
    return connected;
}

void RemoteConfig::SetEnvironmentId(std::string_view id) {
    SdkJournal::Record(Name, "SetEnvironmentId", boost::json::object{{"id", id}});
    State().environmentId = std::string(id);
}

const std::string& RemoteConfig::EnvironmentId() { return State().environmentId; }

std::shared_ptr<RemoteConfigFetchOperation> RemoteConfig::FetchAsync(const RemoteConfigUserAttributes&,
                                                                     const RemoteConfigAppAttributes& appAttributes) {
    SdkJournal::Record(Name, "FetchAsync",
                       boost::json::object{{"environmentId", State().environmentId},
                                           {"appVersion", appAttributes.appVersion}});
    const Sdk::Outcome outcome = Sdk::Next(Name, "FetchAsync");
    // Sampled at the call, so a document that appears or vanishes during the latency does not
    // change the branch Fetch takes.
    const bool connected = Connected();
    auto operation = std::make_shared<RemoteConfigFetchOperation>();
    Sdk::Later(outcome.latency, [operation, outcome, connected] {
        if (outcome.failed) {
            SdkJournal::Record(Name, "FetchAsync completed", {}, Sdk::ErrorResult(outcome.error));
            operation->Finish(outcome.error);
            return;
        }
        // Set before the record, which reads the origin back from the operation, and before
        // Finish, so whoever awaits it finds the document in place.
        operation->SetDocument(Fetch(connected));
        SdkJournal::Record(Name, "FetchAsync completed", {},
                           boost::json::object{{"origin", ToString(operation->document().Origin())}});
        operation->Finish();
    });
    return operation;
}

} // namespace engine
