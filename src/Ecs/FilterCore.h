#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Ecs/Entity.h"
#include "Ecs/PoolBase.h"

namespace ecs {

// The matching entities of one set of included and excluded kinds, in the order in which
// they came to match. The world appends an entity when a structural change makes it match
// and removes it when one makes it stop; removal leaves a hole so that everyone else keeps
// their place. Holes are squeezed out only while nobody iterates, which keeps the indices
// of running iterations valid.
class FilterCore {
public:
    FilterCore(std::vector<PoolBase*> include, std::vector<PoolBase*> exclude, std::vector<uint32_t> includeKinds,
               std::vector<uint32_t> excludeKinds);
    FilterCore(const FilterCore&) = delete;
    FilterCore& operator=(const FilterCore&) = delete;

    // Inline, with Append and Remove: they run on every structural change of a watched kind.
    ECS_HOT bool Matches(int32_t id) const {
        for (const PoolBase* pool : include_)
            if (!pool->Has(id)) return false;
        for (const PoolBase* pool : exclude_)
            if (pool->Has(id)) return false;
        return true;
    }
    // The same, given the entity's mask of kinds (see PoolBase::Index), which answers alone
    // when every kind of the filter is among the masked pools.
    ECS_HOT bool Matches(int32_t id, uint64_t kinds) const { return byMask_ ? Accepts(kinds) : Matches(id); }
    // Whether the live entity `id`, whose mask of kinds is `kinds`, is listed: a filter over
    // the masked pools lists exactly the entities its masks accept, so it reads no position.
    // Not for an entity being destroyed, whose mask is not kept up to date.
    ECS_HOT bool Lists(int32_t id, uint64_t kinds) const { return byMask_ ? Accepts(kinds) : Contains(id); }
    ECS_HOT bool Contains(int32_t id) const {
        return static_cast<uint32_t>(id) < positionSize_ && position_[static_cast<uint32_t>(id)] != 0;
    }

    ECS_HOT void Append(Entity e) {
        const auto index = static_cast<uint32_t>(e.Id);
        if (index >= positionSize_) [[unlikely]]
            Grow(index);
        if (size_ == entryRoom_) [[unlikely]]
            MakeRoom();
        // Through a local: the entry's store may alias the member, which would make the
        // compiler read it back.
        const uint32_t size = size_ + 1;
        size_ = size;
        entries_[size - 1] = e;
        position_[index] = size;
    }
    ECS_HOT void Remove(int32_t id) {
        uint32_t& position = position_[static_cast<uint32_t>(id)];
        const uint32_t at = position - 1;
        entries_[at] = Entity::Null();
        position = 0;
        // Holes at the front are stepped over once, by moving the head, rather than counted:
        // entities leaving in the order they came (the common case) then cost no squeezing.
        if (at == head_) {
            SkipLeadingHoles();
        } else {
            ++holes_;
        }
        if (locks_ == 0) CompactIfWorthIt();
    }
    // Drops every entry (the world is going).
    void Clear();

    void Lock() { ++locks_; }
    void Unlock() {
        if (--locks_ == 0) CompactIfWorthIt();
    }

    int Count() const { return static_cast<int>(size_ - head_ - holes_); }
    std::optional<Entity> First() const;

    // Entries including holes (Id 0), for iteration by index from Head() to Size().
    uint32_t Head() const { return head_; }
    uint32_t Size() const { return size_; }
    Entity At(uint32_t index) const { return entries_[index]; }

    const std::vector<PoolBase*>& Include() const { return include_; }
    const std::vector<PoolBase*>& Exclude() const { return exclude_; }
    bool HasKinds(const std::vector<uint32_t>& include, const std::vector<uint32_t>& exclude) const {
        return include == includeKinds_ && exclude == excludeKinds_;
    }

private:
    // Squeezing costs a pass over the entries, so wait until holes make up half of them:
    // removals then pay for it, and an iteration skips at most as many holes as it visits.
    // A list left with holes only is emptied without one.
    // For a filter over the masked pools: whether an entity with these kinds belongs.
    ECS_HOT bool Accepts(uint64_t kinds) const {
        return (kinds & includeMask_) == includeMask_ && (kinds & excludeMask_) == 0;
    }
    ECS_HOT void CompactIfWorthIt() {
        if (head_ == size_) {
            head_ = 0;
            size_ = 0;
        } else if (holes_ != 0 && holes_ * 2 >= size_ - head_) {
            Compact();
        }
    }
    ECS_HOT void SkipLeadingHoles() {
        uint32_t head = head_ + 1;
        const uint32_t size = size_;
        while (head < size && entries_[head].Id == 0) {
            ++head;
            --holes_;
        }
        head_ = head;
    }
    // Room for one more entry at the end: squeezing out the holes when they are half of the
    // entries and no loop runs, else more memory.
    ECS_COLD void MakeRoom();
    void Compact();
    ECS_COLD void Grow(uint32_t index);

    uint64_t includeMask_ = 0;
    uint64_t excludeMask_ = 0;
    bool byMask_ = true;
    std::vector<PoolBase*> include_;
    std::vector<PoolBase*> exclude_;
    std::vector<uint32_t> includeKinds_; // sorted type ids, identify the filter
    std::vector<uint32_t> excludeKinds_;
    // Entries in [0, size_); the vector is only room, so that appends never reallocate inline.
    std::vector<Entity> entries_;
    uint32_t entryRoom_ = 0; // entries_.size()
    uint32_t size_ = 0;
    uint32_t head_ = 0;              // entries before it are holes, not counted in holes_
    std::vector<uint32_t> position_; // entity id -> index in entries_ + 1, 0 when absent
    uint32_t positionSize_ = 0;      // position_.size()
    uint32_t holes_ = 0;
    uint32_t locks_ = 0;
};

} // namespace ecs
