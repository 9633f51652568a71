#pragma once

#include <cassert>
#include <cstdint>
#include <optional>
#include <tuple>
#include <type_traits>

#include "Ecs/Entity.h"
#include "Ecs/FilterCore.h"
#include "Ecs/Pool.h"

namespace ecs {

class World;

template <class... T>
struct Inc {};
template <class... T>
struct Exc {};

// Walks a filter by index over a snapshot of its length. Holds the filter locked while it
// lives so that holes are not squeezed out under it.
class FilterIterator {
public:
    struct Sentinel {};

    FilterIterator() = default;
    explicit FilterIterator(FilterCore* core) : core_(core) {
        if (core_ == nullptr) return;
        core_->Lock();
        index_ = core_->Head();
        end_ = core_->Size();
        SkipHoles();
    }
    FilterIterator(const FilterIterator& other) : core_(other.core_), index_(other.index_), end_(other.end_) {
        if (core_ != nullptr) core_->Lock();
    }
    FilterIterator& operator=(const FilterIterator& other) {
        if (this != &other) {
            if (other.core_ != nullptr) other.core_->Lock();
            if (core_ != nullptr) core_->Unlock();
            core_ = other.core_;
            index_ = other.index_;
            end_ = other.end_;
        }
        return *this;
    }
    ~FilterIterator() {
        if (core_ != nullptr) core_->Unlock();
    }

    Entity operator*() const { return core_->At(index_); }
    FilterIterator& operator++() {
        ++index_;
        SkipHoles();
        return *this;
    }
    bool operator==(Sentinel) const { return index_ >= end_; }

private:
    void SkipHoles() {
        while (index_ < end_ && core_->At(index_).Id == 0) ++index_;
    }

    FilterCore* core_ = nullptr;
    uint32_t index_ = 0;
    uint32_t end_ = 0;
};

template <class IncList, class ExcList = Exc<>>
class Filter;

// The entities that hold every included kind and no excluded one, obtained from
// World::Filter. A cheap handle: copies see the same entities. A default-constructed filter
// (a system's field before injection, or one asked of a destroyed world) is empty.
//
// Order: entities appear in the order in which they came to match, that is by the
// structural change (add of an included kind, delete of an excluded one) that last made
// them match. Leaving keeps the order of the rest; an entity that leaves and matches again
// goes to the end. "The first entity of the filter" is First().
//
// Changes during iteration: any verb may be used inside a loop over the filter, on the
// entity in hand or on others, including creating and destroying entities and nested loops.
//  - An entity that stops matching before the loop reaches it is not visited.
//  - An entity that starts matching during the loop is not visited by that loop, even one
//    that had been visited or skipped earlier in the loop and matches again.
//  - The entity in hand may stop matching or be destroyed; the loop goes on with the next.
//  - Has/Get always answer the current state.
template <class... I, class... X>
class Filter<Inc<I...>, Exc<X...>> {
    static_assert(sizeof...(I) > 0, "a filter needs at least one included kind");

public:
    Filter() = default;

    FilterIterator begin() const { return FilterIterator(core_); }
    FilterIterator::Sentinel end() const { return {}; }

    std::optional<Entity> First() const { return core_ != nullptr ? core_->First() : std::nullopt; }
    int Count() const { return core_ != nullptr ? core_->Count() : 0; }
    bool Empty() const { return Count() == 0; }

    // A live reference to an included component. The entity must hold it at this moment:
    // one that may have lost it during the loop body is read with World::Get instead.
    template <class T>
    T& Get(Entity e) const {
        Pool<T>* pool = std::get<Pool<T>*>(pools_);
        assert(pool->Find(e.Id) != nullptr && "the entity does not hold the component");
        return pool->At(e.Id);
    }

private:
    friend class World;

    Filter(FilterCore* core, Pool<I>*... pools) : core_(core), pools_(pools...) {}

    FilterCore* core_ = nullptr;
    std::tuple<Pool<I>*...> pools_{};
};

} // namespace ecs
