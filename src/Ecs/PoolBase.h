#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "Ecs/Hot.h"

namespace ecs {

class FilterCore;
class World;

// Storage of one component kind in one world, without the value type: which entities hold
// the kind, where each value lives, and when each entity last gained or lost it.
//
// Values live in slots that never move (see Pool<T>): a slot keeps its address from the
// moment its component is added until it is deleted. The list of holders is packed and
// reordered by removals; nothing observable depends on its order.
class PoolBase {
public:
    PoolBase(const PoolBase&) = delete;
    PoolBase& operator=(const PoolBase&) = delete;
    virtual ~PoolBase() = default;

    // A holder of the kind, the slot of its value and the world's change counter at the add.
    struct Holder {
        int32_t Id;
        uint32_t Slot;
        uint64_t Since;
    };

    ECS_HOT bool Has(int32_t id) const { return IsPresent(EntryOf(id)); }
    int Count() const { return static_cast<int>(count_); }
    // Position among the world's pools, in creation order. The world keeps, per entity, a
    // mask of the kinds it holds among the first kMaskedPools.
    uint32_t Index() const { return index_; }
    static constexpr uint32_t kMaskedPools = 64;
    std::span<const Holder> Holders() const { return {holders_.data(), count_}; }

    // The world's change counter at the entity's last add of this kind while it holds one,
    // at its last removal while it does not, 0 when the id never held one (or lost it when
    // it was destroyed: a reused id gains its kinds later than any removal).
    uint64_t Stamp(int32_t id) const {
        const uint64_t entry = EntryOf(id);
        return IsPresent(entry) ? holders_[HolderOf(entry)].Since : entry;
    }

    // Filters that include or exclude this kind, kept up to date by the world.
    std::vector<FilterCore*> IncludedBy;
    std::vector<FilterCore*> ExcludedBy;

protected:
    friend class World;

    PoolBase() = default;

    // Resets the value of `id` and forgets the holder; `stamp` is the change counter now.
    virtual void Remove(int32_t id, uint64_t stamp) = 0;
    // The same for an entity being destroyed, whose removal times nobody will ask for: a
    // reused id gains its kinds later than any of them.
    virtual void RemoveDying(int32_t id) = 0;
    // Destroys every value and releases all memory; the pool is empty afterwards.
    virtual void Clear() = 0;

    // The sparse entry of `id`: while it holds the kind, kPresent | holder index << 32 | slot,
    // so that both a lookup and a removal find what they need in one load; otherwise the
    // change counter at its last removal (below kPresent: the counter grows by one per
    // structural change). Holder indices fit in 31 bits since entity ids do.
    static constexpr uint64_t kPresent = uint64_t{1} << 63;
    ECS_HOT static bool IsPresent(uint64_t entry) { return (entry & kPresent) != 0; }
    ECS_HOT static uint32_t SlotIn(uint64_t entry) { return static_cast<uint32_t>(entry); }
    ECS_HOT static uint32_t HolderOf(uint64_t entry) { return static_cast<uint32_t>(entry >> 32) & 0x7fffffffU; }
    ECS_HOT static uint64_t PresentEntry(uint32_t holder, uint32_t slot) {
        return kPresent | (static_cast<uint64_t>(holder) << 32) | slot;
    }

    ECS_HOT uint64_t EntryOf(int32_t id) const {
        return static_cast<uint32_t>(id) < sparse_.size() ? sparse_[static_cast<uint32_t>(id)] : 0;
    }

    // Records that `id` now holds the value in `slot`, a slot made room for by ReserveSlot.
    ECS_HOT void Link(int32_t id, uint32_t slot, uint64_t stamp) {
        const auto index = static_cast<uint32_t>(id);
        if (index >= sparse_.size()) Grow(index);
        sparse_[index] = PresentEntry(count_, slot);
        holders_[count_++] = Holder{id, slot, stamp};
    }
    // Forgets the holder `id` (whose sparse entry is `entry`), returning its slot to the free
    // list. The value must already be back at its reset state. `stamp` is kept as the
    // removal time.
    ECS_HOT void Unlink(int32_t id, uint64_t entry, uint64_t stamp) {
        const uint32_t at = HolderOf(entry);
        const Holder last = holders_[--count_];
        holders_[at] = last;
        sparse_[static_cast<uint32_t>(last.Id)] = PresentEntry(at, last.Slot);
        sparse_[static_cast<uint32_t>(id)] = stamp;
        ReturnFreeSlot(SlotIn(entry));
    }
    // Unchecked: `id` must hold the kind.
    ECS_HOT uint64_t EntryAt(int32_t id) const { return sparse_[static_cast<uint32_t>(id)]; }
    ECS_HOT uint32_t SlotOf(int32_t id) const { return SlotIn(EntryAt(id)); }
    // A free slot to reuse (the last one freed), or kNoSlot when every constructed slot is in
    // use.
    ECS_HOT uint32_t TakeFreeSlot() {
        const uint32_t slot = freeHead_;
        if (slot != kNoSlot) freeHead_ = nextFree_[slot];
        return slot;
    }
    ECS_HOT void ReturnFreeSlot(uint32_t slot) {
        nextFree_[slot] = freeHead_;
        freeHead_ = slot;
    }
    // Makes room in the bookkeeping for slot `slot`, before it is first constructed, so that
    // links and frees never grow anything.
    void ReserveSlot(uint32_t slot) {
        if (slot >= nextFree_.size()) GrowSlots(slot);
    }
    void ClearBookkeeping();

    static constexpr uint32_t kNoSlot = UINT32_MAX;

private:
    // Makes room for entity ids up to `index`, with headroom so that growth is amortised.
    void Grow(uint32_t index);
    // The same for slots up to `slot`.
    void GrowSlots(uint32_t slot);

    void SetIndex(uint32_t index) {
        index_ = index;
        kindBit_ = index < kMaskedPools ? uint64_t{1} << index : 0;
    }

    uint32_t index_ = 0;
    uint64_t kindBit_ = 0;         // the pool's bit in an entity's mask, 0 beyond the masked pools
    std::vector<uint64_t> sparse_; // entity id -> entry (see kPresent)
    // Packed in [0, count_), with room for every slot, so that adds never reallocate here.
    std::vector<Holder> holders_;
    uint32_t count_ = 0;
    // While a slot is free, the next free slot (a stack headed by freeHead_, kNoSlot at its
    // end); the one freed last is reused first.
    std::vector<uint32_t> nextFree_;
    uint32_t freeHead_ = kNoSlot;
};

} // namespace ecs
