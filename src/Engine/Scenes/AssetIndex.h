#pragma once

#include "Engine/Core/AreaState.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <boost/json/value.hpp>

namespace engine {

// Every asset file under the content folder, by id. Each JSON asset carries "id" (36-character
// lowercase GUID text) and "kind" ("scene", "prefab", "asset", ...).
class AssetIndex {
public:
    struct Entry {
        std::string id;
        std::string kind;
        std::filesystem::path path;
    };

    // Scans the folder; on a duplicate id or a malformed id returns false with every problem in
    // `errors` (each naming the files). The previous index is kept on failure.
    static bool Build(const std::filesystem::path& contentRoot, std::vector<std::string>& errors);
    // Builds from the default content folder once, logging problems; later calls do nothing.
    static void EnsureBuilt();

    static const Entry* Find(const std::string& id);
    // The parsed file of the asset `id`, which must be of `kind`. Otherwise nothing, with one log
    // line: "<Label> <id> is not in the content index", "<file>: is a <kind>, not <noun>" or the
    // parse error. `source` receives the file name for later messages.
    static std::optional<boost::json::value> ReadAsset(const std::string& id, std::string_view kind,
                                                       std::string_view label, std::string_view noun,
                                                       std::string& source);
    static const std::filesystem::path& ContentRoot();
    // Points later lookups at another folder; the index is built again on next use.
    static void SetContentRoot(std::filesystem::path root);
    // After Build: records the root without dropping the index just built.
    static void SetContentRootKeepingIndex(std::filesystem::path root);
    static std::size_t Size();
    static bool IsValidId(std::string_view id);
    // Owned by the engine context.
    static std::unique_ptr<AreaState> NewState();
};

} // namespace engine
