#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "Ecs/OrderedIndex.h"

namespace ecs {

// A map that enumerates in insertion order; overwriting a value keeps its place, removing
// keeps the order of the rest. Copies are deep. Enumeration yields (key, value) pairs of
// references: `for (auto [key, value] : map)` may change values but never keys.
//
// Removal leaves a hole that enumeration steps over; the holes are squeezed out once they
// are half of the positions, so a removal costs O(1) amortised.
template <class K, class V, class Hash = std::hash<K>, class Eq = std::equal_to<K>>
class OrderedMap {
    using Items = std::vector<std::optional<std::pair<K, V>>>;
    struct Project {
        std::pair<const K&, V&> operator()(std::optional<std::pair<K, V>>& item) const {
            return {item->first, item->second};
        }
        std::pair<const K&, const V&> operator()(const std::optional<std::pair<K, V>>& item) const {
            return {item->first, item->second};
        }
    };

public:
    using iterator = detail::HoleSkippingIterator<Items, Project>;
    using const_iterator = detail::HoleSkippingIterator<const Items, Project>;

    // The value, added default-constructed at the end when absent.
    V& operator[](const K& key) {
        if (V* value = Find(key)) return *value;
        return Append(key, V{});
    }

    // Adds at the end; false, leaving the map as it was, when the key is present.
    bool Add(const K& key, V value) {
        if (Contains(key)) return false;
        Append(key, std::move(value));
        return true;
    }

    V* Find(const K& key) {
        const uint32_t at = index_.Find(key, hash_, eq_, KeyAt());
        return at == detail::OrderedIndex::kNone ? nullptr : &items_[at]->second;
    }
    const V* Find(const K& key) const { return const_cast<OrderedMap*>(this)->Find(key); }
    bool Contains(const K& key) const { return Find(key) != nullptr; }

    // True when it was present.
    bool Remove(const K& key) { return detail::RemoveItem(items_, holes_, index_, key, hash_, eq_, KeyAt()); }

    int Count() const { return static_cast<int>(items_.size() - holes_); }
    bool Empty() const { return Count() == 0; }
    void Clear() {
        items_.clear();
        index_.Clear();
        holes_ = 0;
    }

    iterator begin() { return iterator(&items_, 0); }
    iterator end() { return iterator(&items_, items_.size()); }
    const_iterator begin() const { return const_iterator(&items_, 0); }
    const_iterator end() const { return const_iterator(&items_, items_.size()); }

private:
    auto Live() const {
        return [this](std::size_t p) { return items_[p].has_value(); };
    }
    auto KeyAt() const {
        return [this](std::size_t p) -> const K& { return items_[p]->first; };
    }

    V& Append(const K& key, V value) {
        items_.emplace_back(std::in_place, key, std::move(value));
        index_.Insert(key, static_cast<uint32_t>(items_.size() - 1), items_.size(), hash_, KeyAt(), Live());
        return items_.back()->second;
    }

    Items items_;
    std::size_t holes_ = 0;
    detail::OrderedIndex index_;
    [[no_unique_address]] Hash hash_;
    [[no_unique_address]] Eq eq_;
};

} // namespace ecs
