#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace engine {

// Gives platform touch points small stable ids: 0, 1, ... in order of appearance, the lowest
// free id reused after a release. The mouse is never tracked here; it is always MouseId.
class PointerTracker {
public:
    static constexpr int MouseId = -1;

    // The id of a touch that went down; a touch already down keeps its id.
    int Press(std::int64_t platformId);
    std::optional<int> Find(std::int64_t platformId) const;
    // Frees the touch's id; nullopt for a touch that is not down.
    std::optional<int> Release(std::int64_t platformId);
    void Clear() { _active.clear(); }
    bool Empty() const { return _active.empty(); }

private:
    std::vector<std::pair<std::int64_t, int>> _active;
};

} // namespace engine
