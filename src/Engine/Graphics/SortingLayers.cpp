/*
 * Keeps the ordered list of sorting layer names and turns a name into its place in that list. The
 * reading calls go through EnsureLoaded, which tries the project file once unless Load has already
 * run. Load parses into local variables and replaces the shared LayerState only when the whole
 * file was accepted, raising the generation so that cached indices can be recognised as stale.
 */
#include "Engine/Graphics/SortingLayers.h"

#include <algorithm>
#include <set>
#include <vector>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Reflection/ContentReader.h"
#include "Engine/Reflection/Json.h"

namespace engine {
namespace {

// The list's generation keeps counting across engines: caches keyed on it must not mistake a
// fresh list for an old one.
std::uint32_t g_generation = 0;

struct LayerState : CurrentState<LayerState> {
    static constexpr const char* AreaName = "the sorting layers";
    LayerState() : generation(++g_generation) {}
    // Hands the highest generation on to the next state. A state that starts at 1 and loads two
    // good files ends at 3, so the next one starts at 4.
    ~LayerState() override { g_generation = std::max(g_generation, generation); }
    std::vector<std::string> names{"Default", "Default+1"};
    int defaultIndex = 0;
    std::set<std::string, std::less<>> warned;
    std::uint32_t generation;
    bool loaded = false;
};

LayerState& S() { return LayerState::Get(); }

int FindName(const std::vector<std::string>& names, std::string_view name) {
    auto it = std::find(names.begin(), names.end(), name);
    return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

void EnsureLoaded() {
    if (S().loaded) return;
    // Set before the call, so a failed load is not retried on each lookup.
    S().loaded = true; // one attempt: a bad project file is reported once
    SortingLayers::Load(std::filesystem::path(GAME_CONTENT_DIR) / "project" / "sorting.json");
}

} // namespace

bool SortingLayers::Load(const std::filesystem::path& file) {
    auto& state = S();
    // Set even if the file turns out to be bad, so a later lookup does not read the default
    // project file over the outcome of this call.
    state.loaded = true;
    const std::string source = file.string();
    std::string error;
    auto json = ParseJsonFile(file, error);
    if (!json) {
        Log::Error("{}", error);
        Log::Error("{}: the sorting layers were not changed", source);
        return false;
    }
    ReadContext context{source};
    ContentReader reader(context);
    std::vector<std::string> names;
    int defaultIndex = -1;
    if (const auto* root = reader.Object(*json)) {
        reader.Unknown(*root, {"layers"});
        reader.Member(
            *root, "layers",
            [&](const boost::json::value& value) {
                const auto* list = reader.List(value);
                if (!list) return false;
                reader.Each(*list, [&](std::size_t, const boost::json::value& entry) {
                    std::string name;
                    if (!reader.Name(entry, name)) return;
                    if (FindName(names, name) >= 0) reader.Fail(fmt::format("repeats \"{}\"", name));
                    else names.push_back(std::move(name));
                });
                // Looked up after the whole list is read, since "Default" may stand anywhere: in
                // ["Back", "Default"] its index is 1.
                defaultIndex = FindName(names, DefaultLayer);
                if (defaultIndex < 0) reader.Fail(fmt::format("must include \"{}\"", DefaultLayer));
                return true;
            },
            Presence::Required);
    }
    if (!reader.Ok()) {
        Log::Error("{}: the sorting layers were not changed", source);
        return false;
    }
    // Replacing the vector invalidates spans handed out earlier by Names(), so callers should not
    // keep one across a Load.
    state.names = std::move(names);
    state.defaultIndex = defaultIndex;
    ++state.generation;
    return true;
}

int SortingLayers::IndexOf(std::string_view name) {
    EnsureLoaded();
    auto& state = S();
    const int index = FindName(state.names, name);
    if (index >= 0) return index;
    // Each unknown name is remembered in the state, so a renderer asking again and again does not
    // flood the log.
    if (state.warned.find(name) == state.warned.end()) {
        state.warned.emplace(name);
        Log::Warning("Sorting layer \"{}\" does not exist; drawn in \"Default\"", name);
    }
    return state.defaultIndex;
}

std::span<const std::string> SortingLayers::Names() {
    EnsureLoaded();
    return S().names;
}

std::uint32_t SortingLayers::Generation() {
    EnsureLoaded();
    return S().generation;
}

std::unique_ptr<AreaState> SortingLayers::NewState() { return std::make_unique<LayerState>(); }

} // namespace engine
