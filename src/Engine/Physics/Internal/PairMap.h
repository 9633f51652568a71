/*
 * Keeps keys and values in one flat slot array and probes from the hashed position to the first
 * match or empty slot. Key 0 marks an empty slot, so it must not be stored. At least half of the
 * slots stay empty, which is what ends the probe loops. The size is a power of two, so size - 1
 * serves as the index mask.
 */
#pragma once

#include <cstdint>
#include <vector>

namespace engine::physics_detail {

// Open-addressing map from a non-zero 64-bit pair key to a 32-bit index. Lookups and removals
// allocate nothing; the table grows only when it passes half full.
class PairMap {
public:
    // A stored value equal to this cannot be told from a missing key.
    static constexpr std::uint32_t None = 0xffffffffu;

    PairMap() { _slots.resize(64); }

    std::uint32_t Find(std::uint64_t key) const {
        std::size_t mask = _slots.size() - 1;
        for (std::size_t i = Hash(key) & mask;; i = (i + 1) & mask) {
            const Slot& s = _slots[i];
            if (s.key == key) return s.value;
            if (s.key == 0) return None;
        }
    }

    void Set(std::uint64_t key, std::uint32_t value) {
        // With 64 slots the 33rd key gives 66 > 64 and doubles the table first. The check runs
        // before the key is looked up, so rewriting a present key can also grow it.
        if ((_count + 1) * 2 > _slots.size()) Grow();
        std::size_t mask = _slots.size() - 1;
        for (std::size_t i = Hash(key) & mask;; i = (i + 1) & mask) {
            Slot& s = _slots[i];
            if (s.key == key) {
                s.value = value;
                return;
            }
            if (s.key == 0) {
                s = {key, value};
                ++_count;
                return;
            }
        }
    }

    void Erase(std::uint64_t key) {
        std::size_t mask = _slots.size() - 1;
        std::size_t i = Hash(key) & mask;
        while (_slots[i].key != key) {
            if (_slots[i].key == 0) return;
            i = (i + 1) & mask;
        }
        // Backward-shift deletion keeps every probe chain unbroken without tombstones.
        std::size_t hole = i;
        for (std::size_t j = (i + 1) & mask; _slots[j].key != 0; j = (j + 1) & mask) {
            std::size_t home = Hash(_slots[j].key) & mask;
            // An entry may move back unless its home lies after the hole on the way to j. With
            // hole 5 and j 7, home 4 moves and home 6 stays. The second case covers a probe that
            // wrapped past the table's end.
            bool movable = hole <= j ? (home <= hole || home > j) : (home <= hole && home > j);
            if (movable) {
                _slots[hole] = _slots[j];
                hole = j;
            }
        }
        _slots[hole] = {};
        --_count;
    }

    void Clear() {
        for (Slot& s : _slots) s = {};
        _count = 0;
    }
    std::size_t Size() const { return _count; }

private:
    struct Slot {
        std::uint64_t key = 0;
        std::uint32_t value = None;
    };

    // The mask keeps only low bits, so the high half of the key has to be mixed into them.
    static std::size_t Hash(std::uint64_t key) {
        key ^= key >> 33;
        key *= 0xff51afd7ed558ccdull;
        key ^= key >> 33;
        return static_cast<std::size_t>(key);
    }

    void Grow() {
        std::vector<Slot> old;
        old.swap(_slots);
        _slots.resize(old.size() * 2);
        // Set counts every key again as it finds the place that the wider mask gives it.
        _count = 0;
        for (const Slot& s : old)
            if (s.key != 0) Set(s.key, s.value);
    }

    std::vector<Slot> _slots;
    std::size_t _count = 0;
};

} // namespace engine::physics_detail
