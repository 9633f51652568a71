#pragma once

#include <cstdint>
#include <functional>
#include <type_traits>

#include "Engine/Objects/Object.h"

namespace engine {

// A checked handle: (slot, generation) into the handle table. Reads as null once its object is
// destroyed, when never set, or when its slot was reused. Comparing with null is the engine's
// null test. Objects marked for destruction still read as alive until the destroy flush.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {
        if (object) {
            _slot = object->HandleSlot();
            _generation = object->HandleGeneration();
        }
    }
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U> && !std::is_same_v<T, U>>>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return static_cast<T*>(HandleTable::Resolve(_slot, _generation)); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    // Checked downcast: null unless the object is a U.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(get()));
    }

    // True when the handle was ever set, even if its object is gone now.
    bool WasSet() const { return _generation != 0; }
    std::uint32_t Slot() const { return _slot; }
    std::uint32_t Generation() const { return _generation; }

    friend bool operator==(const Ref& a, const Ref& b) {
        // Two dead handles are both null, and null equals null.
        T* pa = a.get();
        T* pb = b.get();
        return pa == pb;
    }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

} // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    std::size_t operator()(const engine::Ref<T>& ref) const noexcept {
        // By target, like equality: every dead handle hashes as null. Key maps by instance id
        // instead when their keys can die.
        return std::hash<const void*>()(ref.get());
    }
};
