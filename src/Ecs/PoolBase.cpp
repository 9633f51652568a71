#include "Ecs/PoolBase.h"

#include <limits>

namespace ecs {

void PoolBase::Link(int32_t id, uint32_t slot, uint64_t stamp) {
  const auto index = static_cast<uint32_t>(id);
  if (index >= sparse_.size()) {
    sparse_.resize(index + 1, 0);
    stamps_.resize(index + 1, 0);
  }
  if (slot >= holderIndex_.size()) holderIndex_.resize(slot + 1, 0);
  sparse_[index] = slot + 1;
  stamps_[index] = stamp;
  holderIndex_[slot] = static_cast<uint32_t>(holders_.size());
  holders_.push_back(id);
}

void PoolBase::Unlink(int32_t id, uint64_t stamp) {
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

uint32_t PoolBase::TakeFreeSlot() {
  if (freeSlots_.empty()) return std::numeric_limits<uint32_t>::max();
  const uint32_t slot = freeSlots_.back();
  freeSlots_.pop_back();
  return slot;
}

void PoolBase::ClearBookkeeping() {
  sparse_ = {};
  stamps_ = {};
  holders_ = {};
  holderIndex_ = {};
  freeSlots_ = {};
}

}  // namespace ecs
