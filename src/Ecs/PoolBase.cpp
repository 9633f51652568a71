/*
 * Grows and drops the id table and holder list, keeping each cached size equal to its vector's.
 */
#include "Ecs/PoolBase.h"

#include <algorithm>

namespace ecs {

void PoolBase::Grow(uint32_t index) {
    const std::size_t wanted = std::max<std::size_t>(index + 1, sparse_.size() * 2);
    // New entries are 0, kNeverHeld; index 12 with 10 entries gives 20.
    sparse_.resize(wanted, 0);
    sparseSize_ = static_cast<uint32_t>(wanted);
}

void PoolBase::GrowHolders() {
    holders_.resize(std::max<std::size_t>(16, holders_.size() * 2));
    holderRoom_ = static_cast<uint32_t>(holders_.size());
}

void PoolBase::ClearBookkeeping() {
    sparse_ = {};
    sparseSize_ = 0;
    holders_ = {};
    holderRoom_ = 0;
    count_ = 0;
}

} // namespace ecs
