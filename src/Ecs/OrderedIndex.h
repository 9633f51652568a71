#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <type_traits>
#include <utility>
#include <vector>

namespace ecs::detail {

// Open-addressing index (linear probing) from keys to positions in a vector owned by the
// caller, which passes `keyAt(position)` to read its keys. Erasing shifts the rest of the
// probe run back, so lookups never wade through tombstones. Clearing keeps the table, so
// containers refilled every step stop allocating once they have reached their size.
class OrderedIndex {
public:
    static constexpr uint32_t kNone = UINT32_MAX;

    template <class Key, class Hash, class Eq, class KeyAt>
    uint32_t Find(const Key& key, const Hash& hash, const Eq& eq, KeyAt keyAt) const {
        const std::size_t i = FindSlot(key, hash, eq, keyAt);
        return i == kNoSlot ? kNone : slots_[i] - 1;
    }

    // Indexes the key at `position`, which must not be indexed yet; `count` is the number of
    // positions (holes included) the caller holds, including the new one; `live(p)` tells
    // the positions below it that hold a key.
    template <class Key, class Hash, class KeyAt, class Live>
    void Insert(const Key& key, uint32_t position, std::size_t count, const Hash& hash, KeyAt keyAt, Live live) {
        if (count * 2 > slots_.size()) Rebuild(position, hash, keyAt, count, live);
        Place(key, position, hash);
    }

    // Forgets `key` and returns the position it was indexed at; kNone when it was not indexed.
    template <class Key, class Hash, class Eq, class KeyAt>
    uint32_t Erase(const Key& key, const Hash& hash, const Eq& eq, KeyAt keyAt) {
        std::size_t hole = FindSlot(key, hash, eq, keyAt);
        if (hole == kNoSlot) return kNone;
        const uint32_t position = slots_[hole] - 1;
        const std::size_t mask = slots_.size() - 1;
        // Backward-shift deletion: an entry further down the run moves into the hole unless its
        // home lies cyclically in (hole, its slot], where it would no longer be found.
        for (std::size_t i = (hole + 1) & mask; slots_[i] != 0; i = (i + 1) & mask) {
            const std::size_t home = Home(hash(keyAt(slots_[i] - 1)));
            if (((i - home) & mask) >= ((i - hole) & mask)) {
                slots_[hole] = slots_[i];
                hole = i;
            }
        }
        slots_[hole] = 0;
        return position;
    }

    // Re-indexes the positions in [0, count) for which `live(position)` holds, after the caller
    // moved its keys; `room` reserves for that many positions.
    template <class Hash, class KeyAt, class Live>
    void Rebuild(std::size_t count, const Hash& hash, KeyAt keyAt, std::size_t room, Live live) {
        const std::size_t wanted = std::bit_ceil(std::max<std::size_t>(8, std::max(count, room) * 2));
        if (wanted > slots_.size()) slots_.assign(wanted, 0);
        else std::fill(slots_.begin(), slots_.end(), 0);
        for (std::size_t p = 0; p < count; ++p)
            if (live(p)) Place(keyAt(p), static_cast<uint32_t>(p), hash);
    }
    template <class Hash, class KeyAt>
    void Rebuild(std::size_t count, const Hash& hash, KeyAt keyAt, std::size_t room = 0) {
        Rebuild(count, hash, keyAt, room, [](std::size_t) { return true; });
    }

    void Clear() { std::fill(slots_.begin(), slots_.end(), 0); }

private:
    static constexpr std::size_t kNoSlot = SIZE_MAX;

    // Fibonacci hashing: a key's home slot from the high bits of its scrambled hash, so that
    // runs of neighbouring keys (small ints, ids) spread instead of forming one long probe run.
    std::size_t Home(std::size_t hash) const {
        const auto bits = static_cast<unsigned>(std::countr_zero(slots_.size()));
        return static_cast<std::size_t>((static_cast<uint64_t>(hash) * 0x9E3779B97F4A7C15ULL) >> (64 - bits));
    }

    template <class Key, class Hash, class Eq, class KeyAt>
    std::size_t FindSlot(const Key& key, const Hash& hash, const Eq& eq, KeyAt keyAt) const {
        if (slots_.empty()) return kNoSlot;
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = Home(hash(key));; i = (i + 1) & mask) {
            const uint32_t entry = slots_[i];
            if (entry == 0) return kNoSlot;
            if (eq(keyAt(entry - 1), key)) return i;
        }
    }

    template <class Key, class Hash>
    void Place(const Key& key, uint32_t position, const Hash& hash) {
        const std::size_t mask = slots_.size() - 1;
        std::size_t i = Home(hash(key));
        while (slots_[i] != 0) i = (i + 1) & mask;
        slots_[i] = position + 1;
    }

    std::vector<uint32_t> slots_; // position + 1, 0 when empty
};

// Squeezes the holes (empty optionals) out of an ordered container's items, keeping the order
// of the rest, and re-indexes what is left; `keyAt` reads the key at a position of `items`.
template <class Items, class Hash, class KeyAt>
void Compact(Items& items, std::size_t& holes, OrderedIndex& index, const Hash& hash, KeyAt keyAt) {
    std::size_t kept = 0;
    for (std::size_t p = 0; p < items.size(); ++p)
        if (items[p].has_value()) {
            if (kept != p) items[kept] = std::move(items[p]);
            ++kept;
        }
    items.resize(kept);
    holes = 0;
    index.Rebuild(kept, hash, keyAt);
}

// Removes `key` from an ordered container: its position becomes a hole, and the items are
// squeezed once holes pass half of them (emptied at once when nothing is left). False when the
// key was not there.
template <class Items, class Key, class Hash, class Eq, class KeyAt>
bool RemoveItem(Items& items, std::size_t& holes, OrderedIndex& index, const Key& key, const Hash& hash, const Eq& eq,
                KeyAt keyAt) {
    const uint32_t at = index.Erase(key, hash, eq, keyAt);
    if (at == OrderedIndex::kNone) return false;
    items[at].reset();
    if (++holes == items.size()) {
        items.clear();
        index.Clear();
        holes = 0;
    } else if (holes * 2 > items.size()) {
        Compact(items, holes, index, hash, keyAt);
    }
    return true;
}

// Positions of an ordered container with the holes that removals leave: walks the live ones
// in order, both ways. `live(p)` tells a live position.
template <class Items, class Project>
class HoleSkippingIterator {
public:
    using iterator_category = std::bidirectional_iterator_tag;
    using difference_type = std::ptrdiff_t;
    using value_type = std::remove_cvref_t<decltype(Project{}(std::declval<Items&>()[0]))>;
    using reference = decltype(Project{}(std::declval<Items&>()[0]));
    using pointer = void;

    HoleSkippingIterator() = default;
    HoleSkippingIterator(Items* items, std::size_t at) : items_(items), at_(at) { SkipForward(); }

    reference operator*() const { return Project{}((*items_)[at_]); }
    HoleSkippingIterator& operator++() {
        ++at_;
        SkipForward();
        return *this;
    }
    HoleSkippingIterator operator++(int) {
        HoleSkippingIterator before = *this;
        ++*this;
        return before;
    }
    HoleSkippingIterator& operator--() {
        do --at_;
        while (!(*items_)[at_].has_value());
        return *this;
    }
    HoleSkippingIterator operator--(int) {
        HoleSkippingIterator before = *this;
        --*this;
        return before;
    }
    bool operator==(const HoleSkippingIterator& other) const { return at_ == other.at_; }

private:
    void SkipForward() {
        while (at_ < items_->size() && !(*items_)[at_].has_value()) ++at_;
    }

    Items* items_ = nullptr;
    std::size_t at_ = 0;
};

} // namespace ecs::detail
