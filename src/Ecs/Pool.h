#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <new>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "Ecs/PoolBase.h"

namespace ecs {

// A component kind opts into a reset hook with a static member `static void Reset(T&)`.
// The hook receives a value-initialised T (a new slot) or the value being deleted, and must
// leave it as a fresh component: clear owned containers (keeping their capacity), and give
// shared fields new containers instead of clearing ones that others may still hold. It must
// not throw.
template <class T>
concept HasResetHook = requires(T& component) {
    T::Reset(component);
};

// Brings a component value to its fresh state: the kind's hook, or T{} without one.
template <class T>
void ResetComponent(T& component) {
    if constexpr (HasResetHook<T>) {
        T::Reset(component);
    } else {
        component = T{};
    }
}

// Paged storage of one component kind. A slot is constructed the first time it is needed
// (T{}, then the hook) and stays constructed until the world goes: deleting a component
// resets the value in place and frees the slot for the next add. So a free slot always
// holds a fresh value, adds after warm-up allocate nothing, and pages never move.
template <class T>
class Pool final : public PoolBase {
    static_assert(std::is_same_v<T, std::remove_cvref_t<T>>,
                  "component kinds are plain types, not const or references");
    static_assert(std::is_default_constructible_v<T>, "component kinds need a fresh value");

public:
    static constexpr uint32_t kPageSize =
        static_cast<uint32_t>(std::bit_floor(std::max<std::size_t>(16, 16384 / sizeof(T))));
    static constexpr uint32_t kPageShift = static_cast<uint32_t>(std::countr_zero(kPageSize));

    Pool() = default;
    ~Pool() override { Release(); }

    ECS_HOT T* Find(int32_t id) {
        const uint64_t entry = EntryOf(id);
        return IsPresent(entry) ? Address(SlotIn(entry)) : nullptr;
    }
    const T* Find(int32_t id) const { return const_cast<Pool*>(this)->Find(id); }

    // Unchecked: `id` must hold the kind.
    ECS_HOT T& At(int32_t id) { return *Address(SlotOf(id)); }

private:
    friend class World;

    ECS_HOT T* Address(uint32_t slot) const { return pages_[slot >> kPageShift] + (slot & (kPageSize - 1)); }

    // A slot whose value is fresh: a free one, or a newly constructed one.
    ECS_HOT uint32_t AcquireFresh() {
        const uint32_t slot = TakeFreeSlot();
        if (slot != kNoSlot) return slot;
        return ConstructFresh();
    }
    uint32_t ConstructFresh() {
        T* at = NewSlotAddress();
        new (at) T{};
        try {
            if constexpr (HasResetHook<T>) T::Reset(*at);
        } catch (...) {
            at->~T();
            throw;
        }
        return constructed_++;
    }

    ECS_HOT T* AddFresh(int32_t id, uint64_t stamp) {
        const uint32_t slot = AcquireFresh();
        Link(id, slot, stamp);
        return Address(slot);
    }

    template <class V>
    ECS_HOT T* AddValue(int32_t id, uint64_t stamp, V&& value) {
        uint32_t slot = TakeFreeSlot();
        if (slot != kNoSlot) {
            try {
                *Address(slot) = std::forward<V>(value);
            } catch (...) {
                ResetComponent(*Address(slot));
                ReturnFreeSlot(slot);
                throw;
            }
        } else {
            new (NewSlotAddress()) T(std::forward<V>(value));
            slot = constructed_++;
        }
        Link(id, slot, stamp);
        return Address(slot);
    }

    ECS_HOT void Remove(int32_t id, uint64_t stamp) override {
        const uint64_t entry = EntryAt(id);
        ResetComponent(*Address(SlotIn(entry)));
        Unlink(id, entry, stamp);
    }
    void RemoveDying(int32_t id) override {
        const uint64_t entry = EntryAt(id);
        ResetComponent(*Address(SlotIn(entry)));
        Unlink(id, entry, 0);
    }

    void Clear() override {
        Release();
        ClearBookkeeping();
    }

    // Address of slot `constructed_`, allocating its page when needed. Not constructed yet.
    T* NewSlotAddress() {
        if (constructed_ == std::numeric_limits<uint32_t>::max() - 1) throw std::length_error("ecs: pool full");
        ReserveSlot(constructed_);
        if ((constructed_ >> kPageShift) >= pages_.size()) {
            pages_.reserve(pages_.size() + 1);
            void* page = ::operator new (sizeof(T) * kPageSize, std::align_val_t{alignof(T)});
            pages_.push_back(static_cast<T*>(page));
        }
        return Address(constructed_);
    }

    void Release() {
        for (uint32_t slot = 0; slot < constructed_; ++slot) Address(slot)->~T();
        for (T* page : pages_) ::operator delete (page, std::align_val_t{alignof(T)});
        pages_ = {};
        constructed_ = 0;
    }

    std::vector<T*> pages_;
    uint32_t constructed_ = 0;
};

} // namespace ecs
