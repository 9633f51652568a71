/*
 * Runs the same scene twice in one process and demands bit-identical results. RunScene builds the
 * pile, pushes it around and folds every pose of every step into one hash, which the test compares
 * between the runs.
 */
#include <array>
#include <bit>
#include <cstdint>

#include "Engine/Physics/PolygonCollider2D.h"
#include "PhysicsTestSupport.h"

namespace physics_test {
namespace {

using DeterminismTest = PhysicsTest;

// Works on the raw bits, so a difference in the last digit counts. The multiplication makes the
// order of the values matter.
std::uint64_t Mix(std::uint64_t hash, float value) {
    return (hash ^ std::bit_cast<std::uint32_t>(value)) * 1099511628211ull;
}

// A pile of mixed shapes with contacts, callbacks and forces; returns a hash of every pose.
std::uint64_t RunScene() {
    std::vector<std::string> events;
    auto* floor = PhysicsTest::Make("Floor", {0.0f, -0.5f})->AddComponent<BoxCollider2D>();
    floor->SetSize({20.0f, 1.0f});
    floor->gameObject()->AddComponent<Recorder>(&events);
    std::vector<Rigidbody2D*> bodies;
    for (int i = 0; i < 40; ++i) {
        // Two rows of 20, since i / 20 is an integer division: body 25 is column 5 of the second
        // row, at (-1.75, 2.2).
        Vector2 at(-4.0f + 0.45f * static_cast<float>(i % 20), 1.0f + static_cast<float>(i / 20) * 1.2f);
        GameObject* object = PhysicsTest::Make("Body" + std::to_string(i), at, static_cast<float>(i * 7));
        auto* body = object->AddComponent<Rigidbody2D>();
        if (i % 3 == 0) object->AddComponent<CircleCollider2D>()->SetRadius(0.2f);
        else if (i % 3 == 1) object->AddComponent<BoxCollider2D>()->SetSize({0.4f, 0.3f});
        else {
            const std::array<Vector2, 3> tri{Vector2(-0.2f, -0.2f), Vector2(0.2f, -0.2f), Vector2(0.0f, 0.25f)};
            object->AddComponent<PolygonCollider2D>()->SetPoints(tri);
        }
        bodies.push_back(body);
    }
    std::uint64_t hash = 1469598103934665603ull;
    for (int step = 0; step < 150; ++step) {
        // One body is pushed per step, in turn.
        bodies[static_cast<std::size_t>(step % 40)]->AddForce({3.0f, 8.0f});
        PhysicsTest::Step();
        // Hashing after each step also catches runs that drift apart and meet again.
        for (Rigidbody2D* body : bodies) {
            hash = Mix(hash, body->position().x);
            hash = Mix(hash, body->position().y);
            hash = Mix(hash, body->rotation());
        }
    }
    // Only the number of callbacks counts here, not their text or order.
    hash ^= events.size();
    return hash;
}

TEST_F(DeterminismTest, SameSceneAndInputsGiveTheSameState) {
    std::uint64_t first = RunScene();
    Reset();
    // The pace of the clock is an input too, so the second run gets its fixed 20 ms again.
    Clock::UseVirtual(std::chrono::milliseconds(20));
    std::uint64_t second = RunScene();
    EXPECT_EQ(first, second);
}

} // namespace
} // namespace physics_test
