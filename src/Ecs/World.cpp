#include "Ecs/World.h"

#include <bit>
#include <limits>
#include <stdexcept>

namespace ecs {

namespace {

// Index = world id; slot 0 stands for "no world". Slots are never reused in a run.
std::vector<World*>& Table() {
    static std::vector<World*> table{nullptr};
    return table;
}

} // namespace

World::World() {
    std::vector<World*>& table = Table();
    if (table.size() > std::numeric_limits<uint16_t>::max())
        throw std::length_error("ecs: no world ids left in this run (65535 worlds created)");
    id_ = static_cast<uint16_t>(table.size());
    table.push_back(this);
    entities_.emplace_back(); // the null id
    slotCount_ = 1;
}

World::~World() { Destroy(); }

World* World::Find(uint16_t id) {
    const std::vector<World*>& table = Table();
    return id < table.size() ? table[id] : nullptr;
}

void World::Destroy() {
    if (!alive_) return;
    alive_ = false;
    Table()[id_] = nullptr;
    // No entity slots first: IsAlive reads their absence as death, so even a component's
    // destructor that calls back finds every handle dead.
    entities_ = {};
    slotCount_ = 0;
    freeHead_ = 0;
    liveEntities_ = 0;
    for (const auto& filter : filters_) filter->Clear();
    for (PoolBase* pool : pools_) pool->Clear();
}

Entity World::NewEntitySlot() {
    if (!alive_) return Entity::Null();
    if (entities_.size() > static_cast<std::size_t>(std::numeric_limits<int32_t>::max()))
        throw std::length_error("ecs: no entity ids left in this world");
    const auto id = static_cast<int32_t>(entities_.size());
    EntitySlot& slot = entities_.emplace_back();
    ++slotCount_;
    slot.Owner = id_;
    ++liveEntities_;
    return Entity{id, slot.Generation, id_};
}

bool World::DelEntity(Entity e) {
    EntitySlot* live = LiveSlot(e);
    if (live == nullptr) return false;
    EntitySlot& slot = *live;
    // The mask names the kinds among the first 64 pools; only an entity holding more than
    // those scans the rest. Pools go in creation order either way.
    // A dying entity joins no filter, and its slot is wiped by Free, so only the pools and the
    // filters that include their kinds are told.
    const uint64_t masked = slot.Kinds;
    for (uint64_t kinds = masked; kinds != 0; kinds &= kinds - 1) {
        PoolBase& pool = *pools_[static_cast<std::size_t>(std::countr_zero(kinds))];
        pool.Remove(e.Id, PoolBase::kHeldBeforeDeath);
        pool.IncludedBy.ForEach([&](FilterCore* filter) {
            if (filter->Contains(e.Id)) filter->Remove(e.Id);
        });
    }
    if (slot.Beyond > 0) {
        // A reset hook may destroy another entity meanwhile, so the outer mark comes back after.
        const int32_t outer = dying_;
        dying_ = e.Id;
        slot.Kinds = 0;
        for (std::size_t p = PoolBase::kMaskedPools; p < pools_.size() && slot.Beyond > 0; ++p)
            if (pools_[p]->Has(e.Id)) Removed(*pools_[p], e.Id, slot);
        dying_ = outer;
    }
    Free(e.Id, slot);
    return true;
}

void World::RemoveAll(PoolBase& pool) {
    while (pool.Count() > 0) {
        const int32_t id = pool.Holders().back().Id;
        Removed(pool, id, entities_[static_cast<std::size_t>(id)]);
    }
}

FilterCore& World::FindOrMakeFilter(std::vector<PoolBase*> include, std::vector<PoolBase*> exclude,
                                    std::vector<uint32_t> includeKinds, std::vector<uint32_t> excludeKinds) {
    const auto canonical = [](std::vector<uint32_t>& kinds) {
        std::sort(kinds.begin(), kinds.end());
        kinds.erase(std::unique(kinds.begin(), kinds.end()), kinds.end());
    };
    const auto distinct = [](std::vector<PoolBase*>& pools) {
        std::sort(pools.begin(), pools.end());
        pools.erase(std::unique(pools.begin(), pools.end()), pools.end());
    };
    canonical(includeKinds);
    canonical(excludeKinds);
    for (const auto& filter : filters_)
        if (filter->HasKinds(includeKinds, excludeKinds)) return *filter;

    distinct(include);
    distinct(exclude);
    auto made = std::make_unique<FilterCore>(include, exclude, std::move(includeKinds), std::move(excludeKinds));
    FilterCore& core = *made;

    // Entities that already match go in the order in which they came to match: the latest of
    // the adds of their included kinds and the deletes of their excluded kinds. So a filter
    // made late lists them as one made before they existed would.
    const PoolBase* smallest =
        *std::min_element(include.begin(), include.end(),
                          [](const PoolBase* a, const PoolBase* b) { return a->Count() < b->Count(); });
    std::vector<std::pair<uint64_t, int32_t>> matching;
    for (const PoolBase::Holder& holder : smallest->Holders()) {
        const int32_t id = holder.Id;
        if (!core.Matches(id)) continue;
        uint64_t since = 0;
        for (const PoolBase* pool : include) since = std::max(since, pool->Stamp(id));
        for (const PoolBase* pool : exclude) since = std::max(since, pool->Stamp(id));
        matching.emplace_back(since, id);
    }
    std::sort(matching.begin(), matching.end());
    for (const auto& [since, id] : matching)
        core.Append(Entity{id, entities_[static_cast<std::size_t>(id)].Generation, id_});

    filters_.reserve(filters_.size() + 1);
    for (PoolBase* pool : include) {
        pool->IncludedBy.Add(&core);
        pool->watched_ = true;
    }
    for (PoolBase* pool : exclude) {
        pool->ExcludedBy.Add(&core);
        pool->watched_ = true;
    }
    filters_.push_back(std::move(made));
    return core;
}

} // namespace ecs
