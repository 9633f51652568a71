// ECS operations against plain arrays doing the same work. Each benchmark times both in
// every iteration and reports ecs_ns, plain_ns (per iteration) and their ratio.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "Ecs/OrderedMap.h"
#include "Ecs/OrderedSet.h"
#include "Ecs/Systems.h"

namespace {

struct Position {
    float X = 0;
    float Vx = 1;
};
struct Velocity {
    float X = 1;
};
struct Scale {
    float S = 1;
};
struct Tag {};

using Clock = std::chrono::steady_clock;

class Timing {
public:
    template <class F>
    void Ecs(F&& work) {
        ecs_ += Time(work);
    }
    template <class F>
    void Plain(F&& work) {
        plain_ += Time(work);
    }
    void Report(benchmark::State& state) const {
        const double n = static_cast<double>(state.iterations());
        state.counters["ecs_ns"] = ecs_ / n;
        state.counters["plain_ns"] = plain_ / n;
        state.counters["ratio"] = Ratio();
    }
    double Ratio() const { return plain_ > 0 ? ecs_ / plain_ : 0; }
    // The ECS side's time per iteration and item.
    double EcsPer(const benchmark::State& state, std::size_t items) const {
        return ecs_ / static_cast<double>(state.iterations()) / static_cast<double>(items);
    }

private:
    template <class F>
    static double Time(F& work) {
        const auto start = Clock::now();
        work();
        benchmark::ClobberMemory();
        return std::chrono::duration<double, std::nano>(Clock::now() - start).count();
    }
    double ecs_ = 0;
    double plain_ = 0;
};

// Entities with Position, Velocity and Scale; filters over the first one, two or three.
template <int Kinds>
void FilterIteration(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    ecs::World world;
    for (std::size_t i = 0; i < n; ++i) {
        const ecs::Entity e = world.NewEntity();
        world.Replace<Position>(e, Position{0, static_cast<float>(i % 7)});
        world.Replace<Velocity>(e, Velocity{static_cast<float>(i % 5)});
        world.Replace<Scale>(e, Scale{0.5f});
    }
    std::vector<Position> positions(n, Position{0, 1});
    std::vector<Velocity> velocities(n, Velocity{2});
    std::vector<Scale> scales(n, Scale{0.5f});

    auto one = world.Filter<ecs::Inc<Position>>();
    auto two = world.Filter<ecs::Inc<Position, Velocity>>();
    auto three = world.Filter<ecs::Inc<Position, Velocity, Scale>>();
    Timing timing;
    for (auto _ : state) {
        timing.Ecs([&] {
            if constexpr (Kinds == 1) {
                for (ecs::Entity e : one) {
                    Position& p = one.Get<Position>(e);
                    p.X += p.Vx;
                }
            } else if constexpr (Kinds == 2) {
                for (ecs::Entity e : two) two.Get<Position>(e).X += two.Get<Velocity>(e).X;
            } else {
                for (ecs::Entity e : three)
                    three.Get<Position>(e).X += three.Get<Velocity>(e).X * three.Get<Scale>(e).S;
            }
        });
        timing.Plain([&] {
            for (std::size_t i = 0; i < n; ++i) {
                if constexpr (Kinds == 1) positions[i].X += positions[i].Vx;
                else if constexpr (Kinds == 2) positions[i].X += velocities[i].X;
                else positions[i].X += velocities[i].X * scales[i].S;
            }
        });
    }
    timing.Report(state);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(n));
}
BENCHMARK(FilterIteration<1>)->Arg(1000)->Arg(10000)->Arg(100000);
BENCHMARK(FilterIteration<2>)->Arg(1000)->Arg(10000)->Arg(100000);
BENCHMARK(FilterIteration<3>)->Arg(1000)->Arg(10000)->Arg(100000);

// The plain counterpart of a component kind: a sparse set written plainly (entity id ->
// dense index, packed ids and values, swap-and-pop removal). Opaque enough that the
// compiler cannot fold a loop of adds and removes into a memset.
template <class T>
class PlainSparseSet {
public:
    static constexpr uint32_t kAbsent = UINT32_MAX;

    bool Has(uint32_t id) const { return id < sparse_.size() && sparse_[id] != kAbsent; }
    T& Add(uint32_t id, T value = {}) {
        if (id >= sparse_.size()) sparse_.resize(id + 1, kAbsent);
        sparse_[id] = static_cast<uint32_t>(dense_.size());
        dense_.push_back(id);
        values_.push_back(value);
        return values_.back();
    }
    void Remove(uint32_t id) {
        const uint32_t at = sparse_[id];
        const uint32_t last = dense_.back();
        dense_[at] = last;
        values_[at] = values_.back();
        sparse_[last] = at;
        dense_.pop_back();
        values_.pop_back();
        sparse_[id] = kAbsent;
    }
    std::size_t Count() const { return dense_.size(); }

private:
    std::vector<uint32_t> sparse_;
    std::vector<uint32_t> dense_;
    std::vector<T> values_;
};

// Plain entity ids with a free list, the counterpart of NewEntity/DelEntity.
class PlainIds {
public:
    uint32_t New() {
        if (!free_.empty()) {
            const uint32_t id = free_.back();
            free_.pop_back();
            return id;
        }
        return next_++;
    }
    void Free(uint32_t id) { free_.push_back(id); }

private:
    std::vector<uint32_t> free_;
    uint32_t next_ = 1;
};

// Adds a marker to every entity and deletes it again, with a filter watching the marker.
// The plain side keeps the marker in a sparse set and the watching filter as a second one.
void AddRemove(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    ecs::World world;
    std::vector<ecs::Entity> entities;
    for (std::size_t i = 0; i < n; ++i) {
        entities.push_back(world.NewEntity());
        world.AddIfAbsent<Position>(entities.back());
    }
    auto tagged = world.Filter<ecs::Inc<Position, Tag>>();
    PlainSparseSet<Position> positions;
    for (std::size_t i = 0; i < n; ++i) positions.Add(static_cast<uint32_t>(i + 1));
    PlainSparseSet<uint8_t> tags;
    PlainSparseSet<uint8_t> watching;
    Timing timing;
    for (auto _ : state) {
        timing.Ecs([&] {
            for (ecs::Entity e : entities) world.AddIfAbsent<Tag>(e);
            for (ecs::Entity e : entities) world.Del<Tag>(e);
        });
        timing.Plain([&] {
            for (uint32_t id = 1; id <= n; ++id) {
                if (tags.Has(id)) continue;
                tags.Add(id);
                if (positions.Has(id)) watching.Add(id);
            }
            for (uint32_t id = 1; id <= n; ++id) {
                if (!tags.Has(id)) continue;
                tags.Remove(id);
                if (watching.Has(id)) watching.Remove(id);
            }
        });
    }
    benchmark::DoNotOptimize(tagged.Count());
    benchmark::DoNotOptimize(watching.Count());
    timing.Report(state);
    state.counters["ecs_ns_per_entity"] = timing.EcsPer(state, n);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(n));
}
BENCHMARK(AddRemove)->Arg(1000)->Arg(10000);

// Creates entities with one component and destroys them again.
void CreateDestroy(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    ecs::World world;
    std::vector<ecs::Entity> made(n);
    // The plain counterpart: a slot array with a free list.
    std::vector<Position> slots;
    std::vector<uint8_t> used;
    std::vector<uint32_t> freeList;
    std::vector<uint32_t> taken(n);
    Timing timing;
    for (auto _ : state) {
        timing.Ecs([&] {
            for (std::size_t i = 0; i < n; ++i) {
                made[i] = world.NewEntity();
                world.Replace<Position>(made[i], Position{1, 2});
            }
            for (ecs::Entity e : made) world.DelEntity(e);
        });
        timing.Plain([&] {
            for (std::size_t i = 0; i < n; ++i) {
                uint32_t slot;
                if (!freeList.empty()) {
                    slot = freeList.back();
                    freeList.pop_back();
                } else {
                    slot = static_cast<uint32_t>(slots.size());
                    slots.emplace_back();
                    used.push_back(0);
                }
                slots[slot] = Position{1, 2};
                used[slot] = 1;
                taken[i] = slot;
            }
            for (uint32_t slot : taken) {
                slots[slot] = Position{};
                used[slot] = 0;
                freeList.push_back(slot);
            }
        });
    }
    timing.Report(state);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(n));
}
BENCHMARK(CreateDestroy)->Arg(1000)->Arg(10000);

// Kinds that other entities of the world hold, so that the world has many pools.
template <int K>
struct Other {
    int V = K;
};

template <int... K>
void AddOtherKinds(ecs::World& world, std::integer_sequence<int, K...>) {
    const ecs::Entity e = world.NewEntity();
    (world.AddIfAbsent<Other<K>>(e), ...);
}

// Creation of entities with two components (timed), then their destruction (timed apart),
// in a world that also has 32 other kinds. Per entity: create_ns_per_entity and
// destroy_ns_per_entity; the plain side does the same with two sparse sets.
void CreateTwoThenDestroy(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    ecs::World world;
    AddOtherKinds(world, std::make_integer_sequence<int, 32>{});
    std::vector<ecs::Entity> made(n);
    PlainIds ids;
    PlainSparseSet<Position> positions;
    PlainSparseSet<Velocity> velocities;
    std::vector<uint32_t> taken(n);
    Timing create;
    Timing destroy;
    for (auto _ : state) {
        create.Ecs([&] {
            for (std::size_t i = 0; i < n; ++i) {
                made[i] = world.NewEntity();
                world.Replace<Position>(made[i], Position{1, 2});
                world.Replace<Velocity>(made[i], Velocity{3});
            }
        });
        destroy.Ecs([&] {
            for (ecs::Entity e : made) world.DelEntity(e);
        });
        create.Plain([&] {
            for (std::size_t i = 0; i < n; ++i) {
                const uint32_t id = ids.New();
                positions.Add(id, Position{1, 2});
                velocities.Add(id, Velocity{3});
                taken[i] = id;
            }
        });
        destroy.Plain([&] {
            for (uint32_t id : taken) {
                if (positions.Has(id)) positions.Remove(id);
                if (velocities.Has(id)) velocities.Remove(id);
                ids.Free(id);
            }
        });
    }
    benchmark::DoNotOptimize(positions.Count());
    state.counters["create_ratio"] = create.Ratio();
    state.counters["destroy_ratio"] = destroy.Ratio();
    state.counters["create_ns_per_entity"] = create.EcsPer(state, n);
    state.counters["destroy_ns_per_entity"] = destroy.EcsPer(state, n);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(n));
}
BENCHMARK(CreateTwoThenDestroy)->Arg(1000)->Arg(10000);

// Removal from the ordered containers: n items in, then every other one removed from the
// front half. Linear removal would grow with n per item; the per-item figure stays flat.
template <class Container>
void OrderedRemoval(benchmark::State& state) {
    const auto n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        Container container;
        for (int i = 0; i < n; ++i) {
            if constexpr (requires { container.Add(i, i); }) container.Add(i, i);
            else container.Add(i);
        }
        state.ResumeTiming();
        for (int i = 0; i < n; i += 2) container.Remove(i);
        benchmark::DoNotOptimize(container.Count());
    }
    state.SetItemsProcessed(state.iterations() * n / 2);
}
BENCHMARK(OrderedRemoval<ecs::OrderedSet<int>>)->Arg(1000)->Arg(10000);
BENCHMARK(OrderedRemoval<ecs::OrderedMap<int, int>>)->Arg(1000)->Arg(10000);

class MoveSystem : public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override { injector.Slot(filter_); }
    void Run() override {
        for (ecs::Entity e : filter_) filter_.Get<Position>(e).X += filter_.Get<Velocity>(e).X;
    }

private:
    ecs::Filter<ecs::Inc<Position, Velocity>> filter_;
};

// A list of 40 systems over a world of one entity: the per-step overhead of the schedule.
void FortySystemsOneEntity(benchmark::State& state) {
    constexpr int kSystems = 40;
    ecs::World world;
    const ecs::Entity e = world.NewEntity();
    world.AddIfAbsent<Position>(e);
    world.AddIfAbsent<Velocity>(e);
    ecs::Systems systems(world);
    for (int i = 0; i < kSystems; ++i) systems.Add(std::make_unique<MoveSystem>());
    systems.ProcessInjects();
    systems.Init();
    std::vector<Position> positions(1);
    std::vector<Velocity> velocities(1);
    Timing timing;
    for (auto _ : state) {
        timing.Ecs([&] { systems.Run(); });
        timing.Plain([&] {
            for (int s = 0; s < kSystems; ++s) {
                for (std::size_t i = 0; i < positions.size(); ++i) positions[i].X += velocities[i].X;
                benchmark::ClobberMemory();
            }
        });
    }
    timing.Report(state);
}
BENCHMARK(FortySystemsOneEntity);

} // namespace
