// ECS operations against plain arrays doing the same work. Each benchmark times both in
// every iteration and reports ecs_ns, plain_ns (per iteration) and their ratio.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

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
    state.counters["ratio"] = plain_ > 0 ? ecs_ / plain_ : 0;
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

// Adds a marker to every entity and deletes it again, with a filter watching the marker.
void AddRemove(benchmark::State& state) {
  const auto n = static_cast<std::size_t>(state.range(0));
  ecs::World world;
  std::vector<ecs::Entity> entities;
  for (std::size_t i = 0; i < n; ++i) {
    entities.push_back(world.NewEntity());
    world.AddIfAbsent<Position>(entities.back());
  }
  auto tagged = world.Filter<ecs::Inc<Position, Tag>>();
  std::vector<uint8_t> flags(n, 0);
  Timing timing;
  for (auto _ : state) {
    timing.Ecs([&] {
      for (ecs::Entity e : entities) world.AddIfAbsent<Tag>(e);
      for (ecs::Entity e : entities) world.Del<Tag>(e);
    });
    timing.Plain([&] {
      for (std::size_t i = 0; i < n; ++i) flags[i] = 1;
      benchmark::ClobberMemory();
      for (std::size_t i = 0; i < n; ++i) flags[i] = 0;
    });
  }
  benchmark::DoNotOptimize(tagged.Count());
  timing.Report(state);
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

}  // namespace
