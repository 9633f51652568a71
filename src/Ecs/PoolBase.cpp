#include "Ecs/PoolBase.h"

#include <algorithm>

namespace ecs {

void PoolBase::Grow(uint32_t index) {
  const std::size_t wanted = std::max<std::size_t>(index + 1, sparse_.size() * 2);
  sparse_.resize(wanted, 0);
  stamps_.resize(wanted, 0);
}

void PoolBase::ClearBookkeeping() {
  sparse_ = {};
  stamps_ = {};
  holders_ = {};
  holderIndex_ = {};
  freeSlots_ = {};
}

}  // namespace ecs
