#pragma once

#include <algorithm>
#include <vector>

#include "Engine/Objects/Ref.h"

namespace engine {

// The components of one kind that take part in a per-frame pass while enabled, in the order they
// went live. A pass walks the list as it was when the pass began, so a handler may enable, disable
// or create components meanwhile; one destroyed or disabled before its turn is skipped.
template <class T>
class LiveList {
public:
    void Add(T* component) { _live.emplace_back(component); }

    void Remove(const T* component) {
        auto it =
            std::find_if(_live.begin(), _live.end(), [component](const Ref<T>& r) { return r.get() == component; });
        if (it != _live.end()) _live.erase(it);
    }

    template <class F>
    void ForEachLive(F&& visit) {
        std::erase_if(_live, [](const Ref<T>& r) { return !r; });
        _pass.assign(_live.begin(), _live.end());
        for (const auto& ref : _pass) {
            T* component = ref.get();
            if (!component || !component->IsLive() || component->IsDestroying()) continue;
            visit(*component);
        }
        _pass.clear();
    }

private:
    std::vector<Ref<T>> _live;
    // Kept between passes so a frame does not allocate.
    std::vector<Ref<T>> _pass;
};

} // namespace engine
