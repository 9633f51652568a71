#include "Engine/Graphics/SortingLayers.h"

#include <algorithm>
#include <set>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Reflection/Json.h"

namespace engine {
namespace {

// The list's generation keeps counting across engines: caches keyed on it must not mistake a
// fresh list for an old one.
std::uint32_t g_generation = 0;

struct LayerState : CurrentState<LayerState> {
    static constexpr const char* AreaName = "the sorting layers";
    LayerState() : generation(++g_generation) {}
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
    S().loaded = true; // one attempt: a bad project file is reported once
    SortingLayers::Load(std::filesystem::path(GAME_CONTENT_DIR) / "project" / "sorting.json");
}

} // namespace

bool SortingLayers::Load(const std::filesystem::path& file) {
    auto& state = S();
    state.loaded = true;
    std::string error;
    auto json = ParseJsonFile(file, error);
    if (!json) {
        Log::Error("Sorting layers: {}; layers unchanged", error);
        return false;
    }
    const std::string source = file.string();
    const auto* object = json->if_object();
    const auto* layers = object ? object->if_contains("layers") : nullptr;
    const auto* array = layers ? layers->if_array() : nullptr;
    if (!array) {
        Log::Error("Sorting layers: {}: \"layers\" must be a list of layer names; layers unchanged", source);
        return false;
    }
    std::vector<std::string> names;
    for (std::size_t i = 0; i < array->size(); ++i) {
        const auto* name = (*array)[i].if_string();
        if (!name || name->empty()) {
            Log::Error("Sorting layers: {}: layers[{}] must be a non-empty name; layers unchanged", source, i);
            return false;
        }
        if (FindName(names, *name) >= 0) {
            Log::Error("Sorting layers: {}: layers[{}] repeats \"{}\"; layers unchanged", source, i,
                       std::string_view(*name));
            return false;
        }
        names.emplace_back(*name);
    }
    const int defaultIndex = FindName(names, DefaultLayer);
    if (defaultIndex < 0) {
        Log::Error("Sorting layers: {}: \"layers\" must include \"Default\"; layers unchanged", source);
        return false;
    }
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
