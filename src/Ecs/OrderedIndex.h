#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace ecs::detail {

// Open-addressing index from keys to positions in a vector owned by the caller, which
// passes `keyAt(position)` to read its keys. Clearing keeps the table, so containers
// refilled every step stop allocating once they have reached their size.
class OrderedIndex {
 public:
  static constexpr uint32_t kNone = UINT32_MAX;

  template <class Key, class Hash, class Eq, class KeyAt>
  uint32_t Find(const Key& key, const Hash& hash, const Eq& eq, KeyAt keyAt) const {
    if (slots_.empty()) return kNone;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash(key) & mask;; i = (i + 1) & mask) {
      const uint32_t entry = slots_[i];
      if (entry == 0) return kNone;
      if (eq(keyAt(entry - 1), key)) return entry - 1;
    }
  }

  // Indexes the key at `position`, which must not be indexed yet; `count` is the number of
  // keys including it.
  template <class Key, class Hash, class KeyAt>
  void Insert(const Key& key, uint32_t position, std::size_t count, const Hash& hash, KeyAt keyAt) {
    if (count * 2 > slots_.size()) {
      Rebuild(position, hash, keyAt, count);
    }
    Place(key, position, hash);
  }

  // Re-indexes positions [0, count) after the caller moved its keys.
  template <class Hash, class KeyAt>
  void Rebuild(std::size_t count, const Hash& hash, KeyAt keyAt, std::size_t room = 0) {
    const std::size_t wanted = std::bit_ceil(std::max<std::size_t>(8, std::max(count, room) * 2));
    if (wanted > slots_.size()) slots_.assign(wanted, 0);
    else std::fill(slots_.begin(), slots_.end(), 0);
    for (std::size_t p = 0; p < count; ++p) Place(keyAt(p), static_cast<uint32_t>(p), hash);
  }

  void Clear() { std::fill(slots_.begin(), slots_.end(), 0); }

 private:
  template <class Key, class Hash>
  void Place(const Key& key, uint32_t position, const Hash& hash) {
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = hash(key) & mask;
    while (slots_[i] != 0) i = (i + 1) & mask;
    slots_[i] = position + 1;
  }

  std::vector<uint32_t> slots_;  // position + 1, 0 when empty
};

}  // namespace ecs::detail
