#include "Engine/Input/PointerTracker.h"

#include <algorithm>

namespace engine {

int PointerTracker::Press(std::int64_t platformId) {
    if (auto existing = Find(platformId)) return *existing;
    int id = 0;
    // Few touches are ever down at once, so a linear scan for the lowest free id is cheapest.
    while (std::any_of(_active.begin(), _active.end(), [id](const auto& entry) { return entry.second == id; })) ++id;
    _active.emplace_back(platformId, id);
    return id;
}

std::optional<int> PointerTracker::Find(std::int64_t platformId) const {
    for (const auto& [raw, id] : _active)
        if (raw == platformId) return id;
    return std::nullopt;
}

std::optional<int> PointerTracker::Release(std::int64_t platformId) {
    auto it = std::find_if(_active.begin(), _active.end(),
                           [platformId](const auto& entry) { return entry.first == platformId; });
    if (it == _active.end()) return std::nullopt;
    const int id = it->second;
    _active.erase(it);
    return id;
}

} // namespace engine
