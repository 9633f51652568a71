#pragma once

#include <cstdint>
#include <span>
#include <vector>

// The few functions on every add and removal are forced inline: the compiler's size
// heuristics otherwise leave them as calls that cost as much as their work.
#if defined(__GNUC__) || defined(__clang__)
#define ECS_HOT [[gnu::always_inline]] inline
#else
#define ECS_HOT inline
#endif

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

    ECS_HOT bool Has(int32_t id) const {
        return static_cast<uint32_t>(id) < sparse_.size() && sparse_[static_cast<uint32_t>(id)] != 0;
    }
    int Count() const { return static_cast<int>(count_); }
    std::span<const Holder> Holders() const { return {holders_.data(), count_}; }

    // The world's change counter at the entity's last add of this kind while it holds one,
    // at its last removal while it does not, 0 when the id never held one.
    uint64_t Stamp(int32_t id) const {
        if (Has(id)) return holders_[slotLinks_[SlotOf(id)]].Since;
        return static_cast<uint32_t>(id) < removedAt_.size() ? removedAt_[static_cast<uint32_t>(id)] : 0;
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

    ECS_HOT uint32_t SlotPlusOne(int32_t id) const {
        return static_cast<uint32_t>(id) < sparse_.size() ? sparse_[static_cast<uint32_t>(id)] : 0;
    }

    // Records that `id` now holds the value in `slot`.
    ECS_HOT void Link(int32_t id, uint32_t slot, uint64_t stamp) {
        const auto index = static_cast<uint32_t>(id);
        if (index >= sparse_.size()) Grow(index);
        if (slot >= slotLinks_.size()) GrowSlots(slot);
        sparse_[index] = slot + 1;
        slotLinks_[slot] = count_;
        holders_[count_++] = Holder{id, slot, stamp};
    }
    // Forgets the holder `id`, returning its slot to the free list. The value must already
    // be back at its reset state.
    ECS_HOT void Unlink(int32_t id, uint64_t stamp) {
        Unlink(id);
        removedAt_[static_cast<uint32_t>(id)] = stamp;
    }
    ECS_HOT void Unlink(int32_t id) {
        const auto index = static_cast<uint32_t>(id);
        const uint32_t slot = sparse_[index] - 1;
        const uint32_t at = slotLinks_[slot];
        const Holder last = holders_[--count_];
        holders_[at] = last;
        slotLinks_[last.Slot] = at;
        sparse_[index] = 0;
        ReturnFreeSlot(slot);
    }
    ECS_HOT uint32_t SlotOf(int32_t id) const { return sparse_[static_cast<uint32_t>(id)] - 1; }
    // A free slot to reuse (the last one freed), or kNoSlot when every constructed slot is in
    // use.
    ECS_HOT uint32_t TakeFreeSlot() {
        const uint32_t slot = freeHead_;
        if (slot != kNoSlot) freeHead_ = slotLinks_[slot];
        return slot;
    }
    ECS_HOT void ReturnFreeSlot(uint32_t slot) {
        slotLinks_[slot] = freeHead_;
        freeHead_ = slot;
    }
    void ClearBookkeeping();

    static constexpr uint32_t kNoSlot = UINT32_MAX;

private:
    // Makes room for entity ids up to `index`, with headroom so that growth is amortised.
    void Grow(uint32_t index);
    // The same for slots up to `slot`.
    void GrowSlots(uint32_t slot);

    // Position among the world's pools (creation order); the world keeps a per-entity mask
    // of the first 64 so that destroying an entity visits only the pools it holds.
    uint32_t index_ = 0;
    std::vector<uint32_t> sparse_;    // entity id -> slot + 1, 0 when absent
    std::vector<uint64_t> removedAt_; // entity id -> change counter at its last removal
    // Packed in [0, count_), with room for every slot, so that adds never reallocate here.
    std::vector<Holder> holders_;
    uint32_t count_ = 0;
    // Slot -> index in holders_ while in use; while free, the next free slot (a stack headed
    // by freeHead_, kNoSlot at its end).
    std::vector<uint32_t> slotLinks_;
    uint32_t freeHead_ = kNoSlot;
};

} // namespace ecs
