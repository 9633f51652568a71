/*
 * Translates between layer names and numbers by reading the current physics settings at each call,
 * so the answers change when other settings are applied.
 */
#include "Engine/Physics/LayerMask.h"

#include "Engine/Core/Log.h"
#include "Engine/Physics/Physics2D.h"

namespace engine {

int LayerMask::NameToLayer(std::string_view name) {
    // An empty name would otherwise match the first unnamed layer.
    if (name.empty()) return -1;
    const auto& names = Physics2D::Settings().layerNames;
    for (int i = 0; i < PhysicsSettings::LayerCount; ++i)
        if (names[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= PhysicsSettings::LayerCount) return {};
    return Physics2D::Settings().layerNames[static_cast<std::size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    std::uint32_t mask = 0;
    for (std::string_view name : names) {
        int layer = NameToLayer(name);
        if (layer < 0) {
            Log::Warning("LayerMask: no layer is named '{}'", name);
            continue;
        }
        // Layers 0 and 3 give 1 | 8 = 9. The unsigned shift lets layer 31 set the top bit.
        mask |= 1u << layer;
    }
    return static_cast<int>(mask);
}

} // namespace engine
