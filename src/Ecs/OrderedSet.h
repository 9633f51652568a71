#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "Ecs/OrderedIndex.h"

namespace ecs {

// A set that enumerates in insertion order; removing keeps the order of the rest. Copies
// are deep. Clear keeps the memory for the next fill.
//
// Removal leaves a hole that enumeration steps over; the holes are squeezed out once they
// are half of the positions, so a removal costs O(1) amortised.
template <class T, class Hash = std::hash<T>, class Eq = std::equal_to<T>>
class OrderedSet {
    using Items = std::vector<std::optional<T>>;
    struct Project {
        const T& operator()(const std::optional<T>& item) const { return *item; }
    };

public:
    using const_iterator = detail::HoleSkippingIterator<const Items, Project>;

    // True when it was not in the set.
    bool Add(const T& value) {
        if (Contains(value)) return false;
        items_.emplace_back(value);
        index_.Insert(value, static_cast<uint32_t>(items_.size() - 1), items_.size(), hash_, KeyAt(), Live());
        return true;
    }

    // True when it was in the set.
    bool Remove(const T& value) { return detail::RemoveItem(items_, holes_, index_, value, hash_, eq_, KeyAt()); }

    bool Contains(const T& value) const {
        return index_.Find(value, hash_, eq_, KeyAt()) != detail::OrderedIndex::kNone;
    }
    int Count() const { return static_cast<int>(items_.size() - holes_); }
    bool Empty() const { return Count() == 0; }
    void Clear() {
        items_.clear();
        index_.Clear();
        holes_ = 0;
    }

    const_iterator begin() const { return const_iterator(&items_, 0); }
    const_iterator end() const { return const_iterator(&items_, items_.size()); }

private:
    auto Live() const {
        return [this](std::size_t p) { return items_[p].has_value(); };
    }
    auto KeyAt() const {
        return [this](std::size_t p) -> const T& { return *items_[p]; };
    }

    Items items_;
    std::size_t holes_ = 0;
    detail::OrderedIndex index_;
    [[no_unique_address]] Hash hash_;
    [[no_unique_address]] Eq eq_;
};

} // namespace ecs
