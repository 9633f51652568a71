/*
 * Builds a filter's kind masks and does the slower work on its ordered list: growing, emptying and
 * squeezing. Entries and positions mirror each other, so whatever moves or drops an entry updates
 * both. Squeezing renumbers entries, hence it waits until no lock is held.
 */
#include "Ecs/FilterCore.h"

#include <algorithm>
#include <utility>

#include "Ecs/PoolBase.h"

namespace ecs {

FilterCore::FilterCore(std::vector<PoolBase*> include, std::vector<PoolBase*> exclude,
                       std::vector<uint32_t> includeKinds, std::vector<uint32_t> excludeKinds)
    : include_(std::move(include)),
      exclude_(std::move(exclude)),
      includeKinds_(std::move(includeKinds)),
      excludeKinds_(std::move(excludeKinds)) {
    const auto mask = [this](const std::vector<PoolBase*>& pools) {
        uint64_t bits = 0;
        for (const PoolBase* pool : pools) {
            // One pool beyond the masked range turns mask matching off for the whole filter, which
            // then asks each pool.
            if (pool->Index() < PoolBase::kMaskedPools) bits |= uint64_t{1} << pool->Index();
            else byMask_ = false;
        }
        return bits;
    };
    includeMask_ = mask(include_);
    excludeMask_ = mask(exclude_);
}

void FilterCore::Grow(uint32_t index) {
    position_.resize(std::max<std::size_t>(index + 1, position_.size() * 2), 0);
    positionSize_ = static_cast<uint32_t>(position_.size());
}

void FilterCore::MakeRoom() {
    // With 16 entries, head 5 and 3 holes, squeezing leaves 8 and no memory is added.
    if (locks_ == 0 && (head_ + holes_) * 2 >= size_) Compact();
    if (size_ == entryRoom_) {
        entries_.resize(std::max<std::size_t>(16, entries_.size() * 2));
        entryRoom_ = static_cast<uint32_t>(entries_.size());
    }
}

void FilterCore::Clear() {
    for (uint32_t i = head_; i < size_; ++i) {
        Entity& e = entries_[i];
        if (e.Id == 0) continue;
        position_[static_cast<uint32_t>(e.Id)] = 0;
        e = Entity::Null();
        ++holes_;
    }
    // Under a lock the nulled entries stay put, and running loops skip them.
    if (locks_ == 0) CompactIfWorthIt();
}

std::optional<Entity> FilterCore::First() const {
    for (uint32_t i = head_; i < size_; ++i)
        if (entries_[i].Id != 0) return entries_[i];
    return std::nullopt;
}

void FilterCore::Compact() {
    uint32_t kept = 0;
    for (uint32_t i = head_; i < size_; ++i) {
        const Entity e = entries_[i];
        if (e.Id == 0) continue;
        entries_[kept++] = e;
        // Already index plus one: from hole, A, hole, B, A gets 1 and B gets 2.
        position_[static_cast<uint32_t>(e.Id)] = kept;
    }
    size_ = kept;
    head_ = 0;
    holes_ = 0;
}

} // namespace ecs
