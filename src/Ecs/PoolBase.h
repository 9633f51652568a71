#pragma once

#include <cstdint>
#include <vector>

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

  bool Has(int32_t id) const {
    return static_cast<uint32_t>(id) < sparse_.size() && sparse_[static_cast<uint32_t>(id)] != 0;
  }
  int Count() const { return static_cast<int>(holders_.size()); }
  const std::vector<int32_t>& Holders() const { return holders_; }

  // The world's change counter at the entity's last add of this kind while it holds one,
  // at its last removal while it does not, 0 when the id never held one.
  uint64_t Stamp(int32_t id) const {
    return static_cast<uint32_t>(id) < stamps_.size() ? stamps_[static_cast<uint32_t>(id)] : 0;
  }

  // Filters that include or exclude this kind, kept up to date by the world.
  std::vector<FilterCore*> IncludedBy;
  std::vector<FilterCore*> ExcludedBy;

 protected:
  friend class World;

  PoolBase() = default;

  // Resets the value of `id` and forgets the holder.
  virtual void Remove(int32_t id, uint64_t stamp) = 0;
  // Destroys every value and releases all memory; the pool is empty afterwards.
  virtual void Clear() = 0;

  uint32_t SlotPlusOne(int32_t id) const {
    return static_cast<uint32_t>(id) < sparse_.size() ? sparse_[static_cast<uint32_t>(id)] : 0;
  }

  // Records that `id` now holds the value in `slot`. Inline: it is on every add.
  void Link(int32_t id, uint32_t slot, uint64_t stamp) {
    const auto index = static_cast<uint32_t>(id);
    if (index >= sparse_.size()) Grow(index);
    if (slot >= holderIndex_.size()) holderIndex_.resize(slot + 1, 0);
    sparse_[index] = slot + 1;
    stamps_[index] = stamp;
    holderIndex_[slot] = static_cast<uint32_t>(holders_.size());
    holders_.push_back(id);
  }
  // Forgets the holder `id`, returning its slot to the free list. The value must already
  // be back at its reset state.
  void Unlink(int32_t id, uint64_t stamp) {
    const auto index = static_cast<uint32_t>(id);
    const uint32_t slot = sparse_[index] - 1;
    const uint32_t at = holderIndex_[slot];
    const int32_t last = holders_.back();
    holders_[at] = last;
    holderIndex_[sparse_[static_cast<uint32_t>(last)] - 1] = at;
    holders_.pop_back();
    sparse_[index] = 0;
    stamps_[index] = stamp;
    freeSlots_.push_back(slot);
  }
  uint32_t SlotOf(int32_t id) const { return sparse_[static_cast<uint32_t>(id)] - 1; }
  // A free slot to reuse, or UINT32_MAX when every constructed slot is in use.
  uint32_t TakeFreeSlot() {
    if (freeSlots_.empty()) return UINT32_MAX;
    const uint32_t slot = freeSlots_.back();
    freeSlots_.pop_back();
    return slot;
  }
  void ReturnFreeSlot(uint32_t slot) { freeSlots_.push_back(slot); }
  void ClearBookkeeping();

 private:
  // Makes room for entity ids up to `index`, with headroom so that growth is amortised.
  void Grow(uint32_t index);

  // Position among the world's pools (creation order); the world keeps a per-entity mask
  // of the first 64 so that destroying an entity visits only the pools it holds.
  uint32_t index_ = 0;
  std::vector<uint32_t> sparse_;       // entity id -> slot + 1, 0 when absent
  std::vector<uint64_t> stamps_;       // entity id -> see Stamp()
  std::vector<int32_t> holders_;       // packed entity ids
  std::vector<uint32_t> holderIndex_;  // slot -> index in holders_
  std::vector<uint32_t> freeSlots_;
};

}  // namespace ecs
