/*
 * Replaces the global allocation operators with counting ones and checks that a warmed-up physics
 * step, with its contact reads, raycast and overlap query, takes nothing from the heap. The step
 * runs 150 times uncounted, then 50 times with the counter on. Query results go into fixed arrays
 * and the callback receivers only add to an integer, so the test's own code adds no allocations to
 * the count.
 */
#include <array>
#include <atomic>
#include <cstdlib>
#include <new>

#include "PhysicsTestSupport.h"

// Counts heap allocations while a test asks for it.
namespace {
std::atomic<bool> g_counting{false};
std::atomic<long> g_allocations{0};
} // namespace

// The replacements pair malloc with free, which GCC cannot tell from the outside.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    if (g_counting.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
    // A zero-byte request still has to yield a non-null pointer, while malloc(0) may return null,
    // so it asks for one byte.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace physics_test {
namespace {

// Counts callbacks without allocating.
class Counter final : public Behaviour, public ICollisionHandler2D {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Counter>(); }
    void OnCollisionStay2D(const Collision2D& c) override { calls += c.contactCount; }
    void OnTriggerStay2D(Collider2D&) override { ++calls; }
    int calls = 0;
};

using AllocationTest = PhysicsTest;

TEST_F(AllocationTest, SteadyStepsAllocateNothing) {
    BoxCollider2D* floor = Ground("Floor", {0.0f, -0.5f}, {40.0f, 1.0f});
    auto* counter = floor->gameObject()->AddComponent<Counter>();
    BoxCollider2D* zone = Ground("Zone", {5.0f, 0.5f}, {3.0f, 1.0f});
    zone->SetIsTrigger(true);
    zone->gameObject()->AddComponent<Counter>();
    std::vector<Rigidbody2D*> bodies;
    // The balls stand one unit apart from x = -10 to 9, so some of them lie inside the zone, which
    // spans 3.5 to 6.5.
    for (int i = 0; i < 20; ++i) bodies.push_back(Ball("Ball", {-10.0f + static_cast<float>(i), 0.5f}));
    // One keeps rolling, so the world is never all asleep.
    bodies[0]->SetVelocity({1.0f, 0.0f});
    bodies[0]->SetAngularDrag(0.0f);
    std::array<ContactPoint2D, 8> contacts;
    std::array<RaycastHit2D, 4> hits;
    std::array<Ref<Collider2D>, 4> overlaps;
    auto& world = PhysicsWorld::Get();
    auto step = [&] {
        world.Step();
        bodies[0]->AddForce({0.1f, 0.0f});
        for (Rigidbody2D* body : bodies) body->GetContacts(contacts);
        Physics2D::Raycast({-12.0f, 0.5f}, {1.0f, 0.0f}, 30.0f, Physics2D::DefaultRaycastLayers, hits);
        Physics2D::OverlapCircle({0.0f, 0.5f}, 3.0f, overlaps);
    };
    // Buffers reach their working size here.
    for (int i = 0; i < 150; ++i) step();

    g_allocations = 0;
    g_counting = true;
    for (int i = 0; i < 50; ++i) step();
    // Counting stops before the expectations, whose own allocations would otherwise be able to
    // spoil the result.
    g_counting = false;
    EXPECT_EQ(g_allocations.load(), 0);
    // Without this, a world that dispatched no callbacks could pass as allocation-free.
    EXPECT_GT(counter->calls, 0);
}

} // namespace
} // namespace physics_test
