#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "Ecs/Hot.h"

namespace ecs {

class FilterCore;
class World;

// The filters watching one kind. Most kinds have one or none, so the first is kept beside the
// count, and a structural change reaches it without going through the list.
class FilterList {
public:
    void Add(FilterCore* filter) {
        all_.push_back(filter);
        first_ = all_.front();
        count_ = static_cast<uint32_t>(all_.size());
    }
    template <class F>
    ECS_HOT void ForEach(F&& visit) const {
        if (first_ == nullptr) return;
        visit(first_);
        if (count_ > 1) [[unlikely]]
            for (uint32_t i = 1; i < count_; ++i) visit(all_[i]);
    }

private:
    FilterCore* first_ = nullptr;
    uint32_t count_ = 0;
    std::vector<FilterCore*> all_;
};

// Storage of one component kind in one world, without the value type: which entities hold
// the kind, and when each entity last gained or lost it.
//
// Values live at their entity id (see Pool<T>), so a value keeps its address for as long as
// its entity holds the kind, and a lookup needs no indirection. The list of holders is packed
// and reordered by removals; one-frame removal (World::RemoveAll) empties it from the back.
class PoolBase {
public:
    PoolBase(const PoolBase&) = delete;
    PoolBase& operator=(const PoolBase&) = delete;
    virtual ~PoolBase() = default;

    // A holder of the kind and the world's change counter at the add.
    struct Holder {
        int32_t Id;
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
    // at its last removal while it does not, 0 when the id never held one, 1 when it lost it
    // because it was destroyed (a reused id gains its kinds later than any removal).
    uint64_t Stamp(int32_t id) const {
        const uint64_t entry = EntryOf(id);
        return IsPresent(entry) ? holders_[HolderOf(entry)].Since : entry;
    }

    // Filters that include or exclude this kind, kept up to date by the world.
    FilterList IncludedBy;
    FilterList ExcludedBy;

protected:
    friend class World;

    PoolBase() = default;

    // Resets the value of `id` and forgets the holder; `stamp` is the change counter now, or
    // kHeldBeforeDeath for an entity being destroyed.
    virtual void Remove(int32_t id, uint64_t stamp) = 0;
    // Destroys every value and releases all memory; the pool is empty afterwards.
    virtual void Clear() = 0;

    // The sparse entry of `id`: while it holds the kind, kPresent | its index in the holder
    // list; otherwise the change counter at its last removal (below kPresent: the counter grows
    // by one per structural change, from 1), or one of the two values below. An id whose entry
    // is kNeverHeld has no constructed value.
    static constexpr uint64_t kPresent = uint64_t{1} << 63;
    static constexpr uint64_t kNeverHeld = 0;
    static constexpr uint64_t kHeldBeforeDeath = 1;
    ECS_HOT static bool IsPresent(uint64_t entry) { return (entry & kPresent) != 0; }
    ECS_HOT static uint32_t HolderOf(uint64_t entry) { return static_cast<uint32_t>(entry); }

    ECS_HOT uint64_t EntryOf(int32_t id) const {
        return static_cast<uint32_t>(id) < sparseSize_ ? sparse_[static_cast<uint32_t>(id)] : 0;
    }
    // Unchecked: `id` must hold the kind.
    ECS_HOT uint64_t EntryAt(int32_t id) const { return sparse_[static_cast<uint32_t>(id)]; }

    // Makes room in the bookkeeping for `id` to gain the kind, so that Link cannot fail.
    ECS_HOT void Reserve(int32_t id) {
        if (static_cast<uint32_t>(id) >= sparseSize_) [[unlikely]]
            Grow(static_cast<uint32_t>(id));
        if (count_ == holderRoom_) [[unlikely]]
            GrowHolders();
    }
    // Records that `id` now holds the kind; Reserve(id) came first.
    ECS_HOT void Link(int32_t id, uint64_t stamp) {
        const uint32_t at = count_;
        count_ = at + 1;
        sparse_[static_cast<uint32_t>(id)] = kPresent | at;
        holders_[at] = Holder{id, stamp};
    }
    // Ids below this may have held the kind.
    uint32_t IdRange() const { return sparseSize_; }
    // Forgets the holder `id`, whose sparse entry is `entry`; `stamp` is kept as the removal
    // time. The value must already be back at its reset state.
    ECS_HOT void Unlink(int32_t id, uint64_t entry, uint64_t stamp) {
        const uint32_t at = HolderOf(entry);
        const uint32_t end = count_ - 1;
        count_ = end;
        const Holder last = holders_[end];
        holders_[at] = last;
        sparse_[static_cast<uint32_t>(last.Id)] = kPresent | at;
        sparse_[static_cast<uint32_t>(id)] = stamp;
    }
    void ClearBookkeeping();

private:
    // Makes room for entity ids up to `index`, with headroom so that growth is amortised.
    ECS_COLD void Grow(uint32_t index);
    ECS_COLD void GrowHolders();

    void SetIndex(uint32_t index) {
        index_ = index;
        kindBit_ = index < kMaskedPools ? uint64_t{1} << index : 0;
    }

    uint32_t index_ = 0;
    bool watched_ = false;         // some filter includes or excludes the kind
    uint64_t kindBit_ = 0;         // the pool's bit in an entity's mask, 0 beyond the masked pools
    std::vector<uint64_t> sparse_; // entity id -> entry (see kPresent)
    uint32_t sparseSize_ = 0;      // sparse_.size(), kept apart so that bounds checks read one word
    // Packed in [0, count_); the vector is only room, so that a link writes in place.
    std::vector<Holder> holders_;
    uint32_t holderRoom_ = 0; // holders_.size()
    uint32_t count_ = 0;
};

} // namespace ecs
