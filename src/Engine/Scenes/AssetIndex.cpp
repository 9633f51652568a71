/*
 * Maps asset ids to files by scanning a content folder for JSON, and reads an asset's file through
 * that map. The map, its root folder and a built flag sit in the current IndexState, which the
 * static methods share. Find builds the index on first use and ReadAsset goes through Find, so a
 * caller need not call Build first. Only ids, kinds and paths are kept; ReadAsset parses the file
 * again on each call.
 */
#include "Engine/Scenes/AssetIndex.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Reflection/Json.h"

namespace engine {
namespace {

struct IndexState : CurrentState<IndexState> {
    static constexpr const char* AreaName = "the asset index";
    std::map<std::string, AssetIndex::Entry> entries;
    std::filesystem::path root = GAME_CONTENT_DIR;
    bool built = false;
};

IndexState& State() { return IndexState::Get(); }

} // namespace

bool AssetIndex::IsValidId(std::string_view id) {
    if (id.size() != 36) return false;
    for (std::size_t i = 0; i < id.size(); ++i) {
        char c = id[i];
        // Dashes at these positions give groups of 8-4-4-4-12 characters. Uppercase digits are
        // refused, so an id has a single spelling and plain string comparison is enough to find
        // it.
        bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

bool AssetIndex::Build(const std::filesystem::path& contentRoot, std::vector<std::string>& errors) {
    // Filled apart from the shared state and moved in only at the end, which is what leaves the
    // previous index intact on failure.
    std::map<std::string, Entry> entries;
    std::error_code ec;
    if (!std::filesystem::is_directory(contentRoot, ec)) {
        errors.push_back(fmt::format("content folder '{}' does not exist", contentRoot.string()));
        return false;
    }
    std::vector<std::filesystem::path> files;
    for (auto it = std::filesystem::recursive_directory_iterator(contentRoot, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_regular_file() && it->path().extension() == ".json") files.push_back(it->path());
    }
    // Directory iteration order is unspecified. Sorting fixes the order of the messages and which
    // file of a duplicate pair counts as the first.
    std::sort(files.begin(), files.end());
    // The caller's list may already hold messages, so success means that none were added: 2 before
    // and 2 after passes.
    const std::size_t before = errors.size();
    for (const auto& file : files) {
        std::string parseError;
        auto json = ParseJsonFile(file, parseError);
        if (!json) {
            errors.push_back(parseError);
            continue;
        }
        const auto* object = json->if_object();
        const auto* id = object ? object->if_contains("id") : nullptr;
        if (!id) continue; // project settings and other plain files carry no id
        if (!id->is_string() || !IsValidId(id->get_string())) {
            errors.push_back(fmt::format("{}: \"id\" must be a 36-character lowercase GUID", file.string()));
            continue;
        }
        std::string key(id->get_string());
        // Stays empty when the file has no textual "kind"; the file is indexed all the same, and
        // ReadAsset then calls it a "file".
        std::string kind;
        if (const auto* k = object->if_contains("kind"); k && k->is_string()) kind = std::string(k->get_string());
        // emplace leaves an existing entry alone and returns it, so on a duplicate `it` names the
        // earlier file for the message.
        auto [it, inserted] = entries.emplace(key, Entry{key, kind, file});
        if (!inserted) {
            errors.push_back(
                fmt::format("asset id {} is used by both {} and {}", key, it->second.path.string(), file.string()));
        }
    }
    if (errors.size() != before) return false;
    auto& state = State();
    state.entries = std::move(entries);
    state.root = contentRoot;
    state.built = true;
    return true;
}

void AssetIndex::EnsureBuilt() {
    auto& state = State();
    if (state.built) return;
    std::vector<std::string> errors;
    if (!Build(state.root, errors)) {
        for (const auto& error : errors) Log::Error("Asset index: {}", error);
        // After a failed build, lookups go on with whatever entries were there before.
        // SetContentRoot clears the flag and so allows another attempt.
        state.built = true; // report once
    }
}

// The pointer leads into the index's map, so do not keep it across a successful Build or a
// SetContentRoot.
const AssetIndex::Entry* AssetIndex::Find(const std::string& id) {
    EnsureBuilt();
    auto& entries = State().entries;
    auto it = entries.find(id);
    return it == entries.end() ? nullptr : &it->second;
}

std::optional<boost::json::value> AssetIndex::ReadAsset(const std::string& id, std::string_view kind,
                                                        std::string_view label, std::string_view noun,
                                                        std::string& source) {
    const Entry* entry = Find(id);
    if (!entry) {
        Log::Error("{} {} is not in the content index", label, id);
        return std::nullopt;
    }
    // Set before the kind check, so the caller has the file name even when the kind is wrong or
    // parsing fails. For an unknown id it is left untouched.
    source = entry->path.string();
    if (entry->kind != kind) {
        Log::Error("{}: is a {}, not {}", source, entry->kind.empty() ? "file" : entry->kind, noun);
        return std::nullopt;
    }
    std::string error;
    auto json = ParseJsonFile(entry->path, error);
    if (!json) Log::Error("{}", error);
    return json;
}

const std::filesystem::path& AssetIndex::ContentRoot() { return State().root; }

void AssetIndex::SetContentRoot(std::filesystem::path root) {
    auto& state = State();
    state.root = std::move(root);
    state.entries.clear();
    state.built = false;
}

// Entries keep the paths that Build recorded, and the built flag is unchanged.
void AssetIndex::SetContentRootKeepingIndex(std::filesystem::path root) { State().root = std::move(root); }

// Does not trigger a build, so it gives 0 before the first lookup or Build.
std::size_t AssetIndex::Size() { return State().entries.size(); }

std::unique_ptr<AreaState> AssetIndex::NewState() { return std::make_unique<IndexState>(); }

} // namespace engine
