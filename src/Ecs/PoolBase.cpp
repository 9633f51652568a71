#include "Ecs/PoolBase.h"

#include <algorithm>

namespace ecs {

void PoolBase::Grow(uint32_t index) {
    const std::size_t wanted = std::max<std::size_t>(index + 1, sparse_.size() * 2);
    sparse_.resize(wanted, 0);
}

void PoolBase::GrowSlots(uint32_t slot) {
    const std::size_t wanted = std::max<std::size_t>(slot + 1, nextFree_.size() * 2);
    nextFree_.resize(wanted, 0);
    holders_.resize(wanted);
}

void PoolBase::ClearBookkeeping() {
    sparse_ = {};
    holders_ = {};
    count_ = 0;
    nextFree_ = {};
    freeHead_ = kNoSlot;
}

} // namespace ecs
