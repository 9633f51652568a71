#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "Ecs/OrderedIndex.h"

namespace ecs {

// A set that enumerates in insertion order; removing keeps the order of the rest. Copies
// are deep. Clear keeps the memory for the next fill.
template <class T, class Hash = std::hash<T>, class Eq = std::equal_to<T>>
class OrderedSet {
 public:
  using const_iterator = typename std::vector<T>::const_iterator;

  // True when it was not in the set.
  bool Add(const T& value) {
    if (Contains(value)) return false;
    items_.push_back(value);
    index_.Insert(value, static_cast<uint32_t>(items_.size() - 1), items_.size(), hash_, KeyAt());
    return true;
  }

  // True when it was in the set.
  bool Remove(const T& value) {
    const uint32_t at = index_.Find(value, hash_, eq_, KeyAt());
    if (at == detail::OrderedIndex::kNone) return false;
    items_.erase(items_.begin() + at);
    index_.Rebuild(items_.size(), hash_, KeyAt());
    return true;
  }

  bool Contains(const T& value) const { return index_.Find(value, hash_, eq_, KeyAt()) != detail::OrderedIndex::kNone; }
  int Count() const { return static_cast<int>(items_.size()); }
  bool Empty() const { return items_.empty(); }
  void Clear() {
    items_.clear();
    index_.Clear();
  }

  const_iterator begin() const { return items_.begin(); }
  const_iterator end() const { return items_.end(); }

 private:
  auto KeyAt() const {
    return [this](std::size_t p) -> const T& { return items_[p]; };
  }

  std::vector<T> items_;
  detail::OrderedIndex index_;
  [[no_unique_address]] Hash hash_;
  [[no_unique_address]] Eq eq_;
};

}  // namespace ecs
