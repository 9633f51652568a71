#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "Ecs/Entity.h"
#include "Ecs/Filter.h"
#include "Ecs/FilterCore.h"
#include "Ecs/Pool.h"
#include "Ecs/TypeId.h"

namespace ecs {

// Entities and their components. Main thread only.
//
// Every world takes a new id from a process-wide table whose slots are never reused in a
// run, so a handle of a destroyed world never answers for a later one.
//
// Liveness: a new entity is alive before its first component. Deleting the last component
// of an entity destroys it; destroying removes all its components and bumps the id's
// generation, so older handles read as dead. Every verb on a dead handle (null, another
// world's, stale, or any handle once the world is destroyed) does nothing and returns
// false or null.
//
// Addresses: a component's address stays valid until that component is deleted or its
// entity destroyed, whatever else is added or deleted meanwhile. A deleted component's
// storage is reset in place (see HasResetHook) for the next add of its kind.
//
// The world object must outlive the filters and system lists made on it.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The live world with this id, or null.
    static World* Find(uint16_t id);

    uint16_t Id() const { return id_; }
    bool IsAlive() const { return alive_; }
    // Deletes every entity and component. The world stays an object (filters and lists made
    // on it read as empty) but every verb is a no-op from now on.
    void Destroy();

    ECS_HOT bool IsAlive(Entity e) const { return LiveSlot(e) != nullptr; }
    int EntityCount() const { return liveEntities_; }

    // The null handle once the world is destroyed.
    ECS_HOT Entity NewEntity() {
        if (freeHead_ == 0) return NewEntitySlot();
        const int32_t id = freeHead_;
        EntitySlot& slot = entities_[static_cast<std::size_t>(id)];
        freeHead_ = slot.Beyond;
        slot.Beyond = 0;
        slot.Owner = id_;
        ++liveEntities_;
        return Entity{id, slot.Generation, id_};
    }
    bool DelEntity(Entity e);

    template <class T>
    ECS_HOT bool Has(Entity e) const {
        const Pool<T>* pool = FindPool<T>();
        if (pool == nullptr) return false;
        const EntitySlot* slot = LiveSlot(e);
        return slot != nullptr && Holds(*pool, *slot, e.Id);
    }

    template <class T>
    ECS_HOT T* Get(Entity e) {
        Pool<T>* pool = FindPool<T>();
        if (pool == nullptr) return nullptr;
        const EntitySlot* slot = LiveSlot(e);
        return slot != nullptr && Holds(*pool, *slot, e.Id) ? pool->Address(e.Id) : nullptr;
    }

    // The component, added fresh (reset hook) when absent.
    template <class T>
    ECS_HOT T* GetOrAdd(Entity e) {
        EntitySlot* slot = LiveSlot(e);
        if (slot == nullptr) return nullptr;
        Pool<T>& pool = EnsurePool<T>();
        if (Holds(pool, *slot, e.Id)) return pool.Address(e.Id);
        T* component = pool.AddFresh(e.Id, ++changes_);
        Added(pool, e, *slot);
        return component;
    }

    // Adds a fresh component when absent; true when it did.
    template <class T>
    ECS_HOT bool AddIfAbsent(Entity e) {
        EntitySlot* slot = LiveSlot(e);
        if (slot == nullptr) return false;
        Pool<T>& pool = EnsurePool<T>();
        if (Holds(pool, *slot, e.Id)) return false;
        pool.AddFresh(e.Id, ++changes_);
        Added(pool, e, *slot);
        return true;
    }

    // Adds the value, or overwrites the whole present component with it (which is not a
    // structural change: filter order stays).
    template <class T, class V = T>
    ECS_HOT T* Replace(Entity e, V&& value) {
        EntitySlot* slot = LiveSlot(e);
        if (slot == nullptr) return nullptr;
        Pool<T>& pool = EnsurePool<T>();
        if (Holds(pool, *slot, e.Id)) {
            T* component = pool.Address(e.Id);
            *component = std::forward<V>(value);
            return component;
        }
        T* component = pool.AddValue(e.Id, changes_ + 1, std::forward<V>(value));
        ++changes_;
        Added(pool, e, *slot);
        return component;
    }

    // True when it removed one. Removing the last component destroys the entity.
    template <class T>
    ECS_HOT bool Del(Entity e) {
        Pool<T>* pool = FindPool<T>();
        if (pool == nullptr) return false;
        EntitySlot* slot = LiveSlot(e);
        if (slot == nullptr || !Holds(*pool, *slot, e.Id)) return false;
        Removed(*pool, e.Id, *slot);
        return true;
    }

    // The filter over the given kinds, e.g. Filter<Inc<A, B>, Exc<C>>(). Asking again, with
    // the kinds in any order, gives the same entities in the same order.
    template <class IncList, class ExcList = Exc<>>
    ecs::Filter<IncList, ExcList> Filter() {
        return MakeFilter(static_cast<IncList*>(nullptr), static_cast<ExcList*>(nullptr));
    }

private:
    friend class Systems;

    struct EntitySlot {
        uint16_t Generation = 1;
        uint16_t Owner = 0; // the world's id while in use, 0 while free (no handle the world gives out has 0)
        // How many kinds beyond the first 64 pools it holds (the mask counts the others); while
        // free, the id freed before it (a stack headed by freeHead_).
        int32_t Beyond = 0;
        uint64_t Kinds = 0; // bit i: holds the kind of pools_[i], for the first 64 pools
    };

    // The slot of a live entity, or null. A destroyed world has no entity slots, and the slot
    // of id 0 is never in use, so the bounds check covers both. The slot's generation and owner
    // lie side by side as the handle's generation and world do, and are compared as one word.
    ECS_HOT const EntitySlot* LiveSlot(Entity e) const {
        static_assert(offsetof(Entity, WorldId) == offsetof(Entity, Generation) + sizeof(uint16_t));
        static_assert(offsetof(EntitySlot, Owner) == offsetof(EntitySlot, Generation) + sizeof(uint16_t));
        if (static_cast<uint32_t>(e.Id) >= slotCount_) return nullptr;
        const EntitySlot& slot = entities_[static_cast<std::size_t>(e.Id)];
        uint32_t held;
        uint32_t asked;
        std::memcpy(&held, reinterpret_cast<const unsigned char*>(&slot) + offsetof(EntitySlot, Generation),
                    sizeof held);
        std::memcpy(&asked, reinterpret_cast<const unsigned char*>(&e) + offsetof(Entity, Generation), sizeof asked);
        return held == asked ? &slot : nullptr;
    }
    ECS_HOT EntitySlot* LiveSlot(Entity e) {
        return const_cast<EntitySlot*>(static_cast<const World*>(this)->LiveSlot(e));
    }
    // Whether the entity of `slot` holds the kind of `pool`: the mask answers for the first
    // pools, without reading the pool.
    ECS_HOT static bool Holds(const PoolBase& pool, const EntitySlot& slot, int32_t id) {
        return (slot.Kinds & pool.kindBit_) != 0 || (pool.kindBit_ == 0 && pool.Has(id));
    }

    template <class T>
    ECS_HOT Pool<T>* FindPool() const {
        const uint32_t kind = TypeId<T>();
        return kind < kindCount_ ? static_cast<Pool<T>*>(poolsByKind_[kind].get()) : nullptr;
    }

    template <class T>
    ECS_HOT Pool<T>& EnsurePool() {
        if (Pool<T>* pool = FindPool<T>()) return *pool;
        return MakePool<T>();
    }
    template <class T>
    ECS_COLD Pool<T>& MakePool() {
        const uint32_t kind = TypeId<T>();
        pools_.reserve(pools_.size() + 1);
        if (kind >= kindCount_) {
            poolsByKind_.resize(kind + 1);
            kindCount_ = kind + 1;
        }
        auto pool = std::make_unique<Pool<T>>();
        Pool<T>& result = *pool;
        result.SetIndex(static_cast<uint32_t>(pools_.size()));
        poolsByKind_[kind] = std::move(pool);
        pools_.push_back(&result);
        return result;
    }

    template <class... I, class... X>
    ecs::Filter<Inc<I...>, Exc<X...>> MakeFilter(Inc<I...>*, Exc<X...>*) {
        if (!alive_) return {};
        std::vector<uint32_t> includeKinds{TypeId<I>()...};
        std::vector<uint32_t> excludeKinds{TypeId<X>()...};
        FilterCore& core = FindOrMakeFilter({&EnsurePool<I>()...}, {&EnsurePool<X>()...}, std::move(includeKinds),
                                            std::move(excludeKinds));
        return ecs::Filter<Inc<I...>, Exc<X...>>(&core, &EnsurePool<I>()...);
    }

    // A new id (no freed one to reuse), or the null handle once the world is destroyed.
    Entity NewEntitySlot();
    FilterCore& FindOrMakeFilter(std::vector<PoolBase*> include, std::vector<PoolBase*> exclude,
                                 std::vector<uint32_t> includeKinds, std::vector<uint32_t> excludeKinds);
    // Bookkeeping after `e` gained a component of `pool`. Templates on the pool's type, so
    // that the calls on a typed pool (final) bind statically and everything inlines.
    template <class P>
    ECS_HOT void Added(P& pool, Entity e, EntitySlot& slot) {
        const uint64_t before = slot.Kinds;
        if (pool.kindBit_ != 0) slot.Kinds = before | pool.kindBit_;
        else ++slot.Beyond;
        if (!pool.watched_) return;
        pool.IncludedBy.ForEach([&](FilterCore* filter) {
            if (filter->Matches(e.Id, slot.Kinds)) filter->Append(e);
        });
        pool.ExcludedBy.ForEach([&](FilterCore* filter) {
            if (filter->Lists(e.Id, before)) filter->Remove(e.Id);
        });
    }
    // Deletes the component of `pool` from the live entity `id`, whose slot is `slot`.
    template <class P>
    ECS_HOT void Removed(P& pool, int32_t id, EntitySlot& slot) {
        pool.Remove(id, ++changes_);
        const uint64_t before = slot.Kinds;
        if (pool.kindBit_ != 0) slot.Kinds = before & ~pool.kindBit_;
        else --slot.Beyond;
        if (pool.watched_) {
            pool.IncludedBy.ForEach([&](FilterCore* filter) {
                if (filter->Lists(id, before)) filter->Remove(id);
            });
            if (id == dying_) return;
            pool.ExcludedBy.ForEach([&](FilterCore* filter) {
                if (filter->Matches(id, slot.Kinds)) filter->Append(Entity{id, slot.Generation, id_});
            });
        } else if (id == dying_) {
            return;
        }
        if (slot.Kinds == 0 && slot.Beyond == 0) Free(id, slot);
    }
    // Deletes the kind from every entity.
    void RemoveAll(PoolBase& pool);
    ECS_HOT void Free(int32_t id, EntitySlot& slot) {
        slot.Owner = 0;
        slot.Kinds = 0;
        --liveEntities_;
        // An id whose generation would wrap is retired instead, so no old handle can come back
        // to life on it.
        if (slot.Generation == std::numeric_limits<uint16_t>::max()) {
            slot.Beyond = 0;
            return;
        }
        ++slot.Generation;
        slot.Beyond = freeHead_;
        freeHead_ = id;
    }

    uint16_t id_ = 0;
    bool alive_ = true;
    int liveEntities_ = 0;
    uint64_t changes_ = 0;             // counts structural changes; stamps order filter entries
    std::vector<EntitySlot> entities_; // index 0 is the null id
    uint32_t slotCount_ = 0;           // entities_.size(), kept apart for the liveness check
    // The entity DelEntity is removing kinds beyond the masked pools from, which no filter may take
    // in; 0 when none.
    int32_t dying_ = 0;
    int32_t freeHead_ = 0; // the id freed last, reused first; 0 (the null id) when none
    std::vector<std::unique_ptr<PoolBase>> poolsByKind_;
    uint32_t kindCount_ = 0;       // poolsByKind_.size()
    std::vector<PoolBase*> pools_; // in creation order
    std::vector<std::unique_ptr<FilterCore>> filters_;
};

} // namespace ecs
