#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <new>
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

// Paged storage of one component kind, indexed by entity id. A value is constructed the first
// time its id gains the kind (T{}, then the hook, or from the value given) and stays
// constructed until the world goes: deleting a component resets the value in place for the
// next add at that id. So a value not held is always fresh, adds after warm-up allocate
// nothing, and values never move. Pages are made on first use and never freed before the
// world.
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

    ECS_HOT T* Find(int32_t id) { return Has(id) ? Address(id) : nullptr; }
    const T* Find(int32_t id) const { return const_cast<Pool*>(this)->Find(id); }

    // Unchecked: `id` must hold the kind.
    ECS_HOT T& At(int32_t id) { return *Address(id); }

private:
    friend class World;

    ECS_HOT T* Address(int32_t id) const {
        const auto index = static_cast<uint32_t>(id);
        return pages_[index >> kPageShift] + (index & (kPageSize - 1));
    }
    // The page of `id`, made when it does not exist yet.
    ECS_HOT void EnsurePage(int32_t id) {
        const uint32_t page = static_cast<uint32_t>(id) >> kPageShift;
        if (page >= pageCount_ || pages_[page] == nullptr) [[unlikely]]
            MakePage(page);
    }

    ECS_HOT T* AddFresh(int32_t id, uint64_t stamp) {
        EnsurePage(id);
        Reserve(id);
        T* at = Address(id);
        if (EntryAt(id) == kNeverHeld) [[unlikely]]
            ConstructFresh(at);
        Link(id, stamp);
        return at;
    }

    template <class V>
    ECS_HOT T* AddValue(int32_t id, uint64_t stamp, V&& value) {
        EnsurePage(id);
        Reserve(id);
        T* at = Address(id);
        if (EntryAt(id) == kNeverHeld) [[unlikely]] {
            new (at) T(std::forward<V>(value));
        } else if constexpr (std::is_nothrow_assignable_v<T&, V&&>) {
            *at = std::forward<V>(value);
        } else {
            try {
                *at = std::forward<V>(value);
            } catch (...) {
                ResetComponent(*at);
                throw;
            }
        }
        Link(id, stamp);
        return at;
    }

    ECS_HOT void Remove(int32_t id, uint64_t stamp) override {
        ResetComponent(*Address(id));
        Unlink(id, EntryAt(id), stamp);
    }

    void Clear() override {
        Release();
        ClearBookkeeping();
    }

    ECS_COLD void MakePage(uint32_t page) {
        if (page >= pageCount_) {
            pages_.resize(std::max<std::size_t>(page + 1, pages_.size() * 2), nullptr);
            pageCount_ = static_cast<uint32_t>(pages_.size());
        }
        pages_[page] = static_cast<T*>(::operator new (sizeof(T) * kPageSize, std::align_val_t{alignof(T)}));
    }
    // The value of an id that never held the kind, not constructed yet. If the hook throws, the
    // id stays never held.
    ECS_COLD static void ConstructFresh(T* at) {
        new (at) T{};
        if constexpr (HasResetHook<T>) {
            try {
                T::Reset(*at);
            } catch (...) {
                at->~T();
                throw;
            }
        }
    }

    void Release() {
        for (uint32_t id = 0; id < IdRange(); ++id)
            if (EntryAt(static_cast<int32_t>(id)) != kNeverHeld) Address(static_cast<int32_t>(id))->~T();
        for (T* page : pages_)
            if (page != nullptr) ::operator delete (page, std::align_val_t{alignof(T)});
        pages_ = {};
        pageCount_ = 0;
    }

    std::vector<T*> pages_;  // entity id >> kPageShift -> page, null until one of its ids holds the kind
    uint32_t pageCount_ = 0; // pages_.size()
};

} // namespace ecs
