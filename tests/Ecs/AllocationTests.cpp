/*
 * Replaces the global allocation operators with counting ones and uses them to check that a
 * warmed-up system list runs without allocating. The replaced forms of new go through one helper
 * that bumps a shared counter before it asks for memory. A single system then does varied work per
 * run: entities join and leave a filter, event sets fill, and one entity is created and destroyed.
 * The test runs it a few times so storage can grow, reads the counter, runs on and demands the
 * same reading.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "Ecs/OrderedSet.h"
#include "Ecs/Systems.h"

// Counts every allocation of this test program, so a test can demand that a stretch of
// work allocates nothing.
namespace {
std::atomic<long> allocations{0};

void* Allocate(std::size_t size, std::size_t alignment) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which the check below would turn into bad_alloc.
    if (size == 0) size = 1;
    // aligned_alloc wants a size that is a multiple of the alignment, so the size is rounded up:
    // 20 bytes at alignment 32 become 51 / 32 * 32 = 32.
    void* p = alignment <= alignof(std::max_align_t)
                  ? std::malloc(size)
                  : std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
    if (p == nullptr) throw std::bad_alloc();
    return p;
}
} // namespace

void* operator new(std::size_t size) { return Allocate(size, alignof(std::max_align_t)); }
void* operator new(std::size_t size, std::align_val_t align) { return Allocate(size, static_cast<std::size_t>(align)); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace {

struct Body {
    float X = 0, Vx = 1;
};
struct Mover {};
struct Stopped {};
// A one-frame event record: its set keeps its memory across removals.
struct ContactEvent {
    ecs::OrderedSet<ecs::Entity> Other;
    static void Reset(ContactEvent& c) { c.Other.Clear(); }
};

class StepSystem : public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override {
        injector.Slot(world_);
        injector.Slot(movers_);
        injector.Slot(running_);
    }
    void Run() override {
        ecs::Entity previous;
        // Stopped is no part of this filter, so toggling it inside the loop changes running_ but
        // not the list being walked.
        for (ecs::Entity e : movers_) {
            // Half the movers stop or start again every step: joins and leaves of running_.
            if (e.Id % 2 == 0) {
                if (world_->Has<Stopped>(e)) world_->Del<Stopped>(e);
                else world_->AddIfAbsent<Stopped>(e);
            }
            ContactEvent* event = world_->GetOrAdd<ContactEvent>(e);
            if (!previous.IsNull()) event->Other.Add(previous);
            world_->Replace<Body>(e, *world_->Get<Body>(e));
            previous = e;
        }
        for (ecs::Entity e : running_) {
            Body& body = running_.Get<Body>(e);
            body.X += body.Vx;
            ++Visits;
        }
        // A short-lived entity per step, its id recycled every time.
        const ecs::Entity spark = world_->NewEntity();
        world_->AddIfAbsent<Mover>(spark);
        world_->DelEntity(spark);
    }

    long Visits = 0;

private:
    ecs::World* world_ = nullptr;
    ecs::Filter<ecs::Inc<Body, Mover>> movers_;
    ecs::Filter<ecs::Inc<Body, Mover>, ecs::Exc<Stopped>> running_;
};

TEST(AllocationTest, SteadyStateRunsAllocateNothing) {
    ecs::World world;
    ecs::Systems systems(world);
    auto owned = std::make_unique<StepSystem>();
    StepSystem& step = *owned;
    systems.Add(std::move(owned)).OneFrame<ContactEvent>();
    systems.ProcessInjects();
    systems.Init();
    for (int i = 0; i < 500; ++i) {
        const ecs::Entity e = world.NewEntity();
        world.AddIfAbsent<Mover>(e);
        world.Replace<Body>(e, Body{0, static_cast<float>(i)});
    }
    const long start = allocations.load();
    for (int i = 0; i < 4; ++i) systems.Run(); // warm-up: pools, filters and sets reach size
    const long before = allocations.load();
    // Without this, a counter that never moved would let the zero check below pass.
    ASSERT_GT(before, start) << "the allocation counter is not in use";

    const long visitsBefore = step.Visits;
    for (int i = 0; i < 20; ++i) systems.Run();
    EXPECT_EQ(allocations.load() - before, 0);
    // Even ids toggle Stopped before the second loop, so the first run visits 250 movers, the
    // second 500, and so on in turn. The 20 measured runs hold ten of each: 10 * 250 + 10 * 500 =
    // 7500.
    EXPECT_EQ(step.Visits - visitsBefore, 20 * 250 + 10 * 250);
    EXPECT_EQ(world.EntityCount(), 500);
}

} // namespace
