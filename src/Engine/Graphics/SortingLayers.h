#pragma once

#include "Engine/Core/AreaState.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// The project's sorting layers, drawn in list order (earlier layers first). Read from
// content/project/sorting.json on first use unless Load was called: {"layers": ["Default", ...]}.
// When no good file was read, the list is just "Default" and "Default+1".
class SortingLayers {
public:
    static constexpr std::string_view DefaultLayer = "Default";

    // Replaces the list from a file. A missing or bad file (not a list of distinct non-empty names
    // that includes "Default") is reported with the file and field, and the list is left as it was.
    static bool Load(const std::filesystem::path& file);

    // The layer's place in the list. An unknown name falls back to "Default", with one warning
    // per name for the whole run.
    static int IndexOf(std::string_view name);
    static std::span<const std::string> Names();
    // Grows whenever the list changes, so callers can cache IndexOf results.
    static std::uint32_t Generation();

    // Owned by the engine context.
    static std::unique_ptr<AreaState> NewState();
};

} // namespace engine
