#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <utility>
#include <vector>

#include "Ecs/OrderedIndex.h"

namespace ecs {

// A map that enumerates in insertion order; overwriting a value keeps its place, removing
// keeps the order of the rest. Copies are deep. Enumeration yields (key, value) pairs of
// references: `for (auto [key, value] : map)` may change values but never keys.
template <class K, class V, class Hash = std::hash<K>, class Eq = std::equal_to<K>>
class OrderedMap {
  using Items = std::vector<std::pair<K, V>>;

  template <class Base, class Value>
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using difference_type = std::ptrdiff_t;
    using value_type = std::pair<const K&, Value&>;
    using reference = value_type;

    Iterator() = default;
    explicit Iterator(Base at) : at_(at) {}
    reference operator*() const { return {at_->first, at_->second}; }
    Iterator& operator++() {
      ++at_;
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++at_;
      return before;
    }
    bool operator==(const Iterator&) const = default;

   private:
    Base at_{};
  };

 public:
  using iterator = Iterator<typename Items::iterator, V>;
  using const_iterator = Iterator<typename Items::const_iterator, const V>;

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
    return at == detail::OrderedIndex::kNone ? nullptr : &items_[at].second;
  }
  const V* Find(const K& key) const { return const_cast<OrderedMap*>(this)->Find(key); }
  bool Contains(const K& key) const { return Find(key) != nullptr; }

  // True when it was present.
  bool Remove(const K& key) {
    const uint32_t at = index_.Find(key, hash_, eq_, KeyAt());
    if (at == detail::OrderedIndex::kNone) return false;
    items_.erase(items_.begin() + at);
    index_.Rebuild(items_.size(), hash_, KeyAt());
    return true;
  }

  int Count() const { return static_cast<int>(items_.size()); }
  bool Empty() const { return items_.empty(); }
  void Clear() {
    items_.clear();
    index_.Clear();
  }

  iterator begin() { return iterator(items_.begin()); }
  iterator end() { return iterator(items_.end()); }
  const_iterator begin() const { return const_iterator(items_.begin()); }
  const_iterator end() const { return const_iterator(items_.end()); }

 private:
  auto KeyAt() const {
    return [this](std::size_t p) -> const K& { return items_[p].first; };
  }

  V& Append(const K& key, V value) {
    items_.emplace_back(key, std::move(value));
    index_.Insert(key, static_cast<uint32_t>(items_.size() - 1), items_.size(), hash_, KeyAt());
    return items_.back().second;
  }

  Items items_;
  detail::OrderedIndex index_;
  [[no_unique_address]] Hash hash_;
  [[no_unique_address]] Eq eq_;
};

}  // namespace ecs
