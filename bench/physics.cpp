// A 2,000-body pile stepped through the engine's physics layer and, side by side, the same world
// built and stepped with Box2D alone. Reports the time per step of each and their ratio.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <array>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Context/Engine.h"
#include "Engine/Core/Log.h"
#include "Engine/Loop/Time.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/ObjectSystem.h"
#include "Engine/Physics/BoxCollider2D.h"
#include "Engine/Physics/CircleCollider2D.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Rigidbody2D.h"

namespace {

using namespace engine;

constexpr int BodyCount = 2000;
constexpr int Columns = 50;
constexpr float Spacing = 0.6f;
constexpr float Radius = 0.25f;
constexpr float HalfBox = 0.25f;
constexpr float Friction = 0.4f;
constexpr float AngularDamping = 0.05f;

struct Placement {
    float x;
    float y;
    bool circle;
};

Placement PlacementOf(int i) {
    int row = i / Columns;
    int column = i % Columns;
    // Rows shift by a quarter so the pile does not settle into perfect columns.
    float x = -15.0f + static_cast<float>(column) * Spacing + (row % 2 ? 0.15f : 0.0f);
    float y = 1.0f + static_cast<float>(row) * Spacing;
    return {x, y, (i % 2) == 0};
}

struct Wall {
    float x, y, hx, hy;
};
constexpr Wall Walls[] = {{0.0f, -0.5f, 20.0f, 0.5f}, {-16.0f, 15.0f, 0.5f, 15.0f}, {16.0f, 15.0f, 0.5f, 15.0f}};

std::vector<Rigidbody2D*> BuildLayerWorld() {
    std::vector<Rigidbody2D*> bodies;
    for (const Wall& w : Walls) {
        GameObject* object = GameObject::Create("Wall");
        object->transform()->SetPosition(Vector3(w.x, w.y, 0.0f));
        object->AddComponent<BoxCollider2D>()->SetSize({2.0f * w.hx, 2.0f * w.hy});
    }
    for (int i = 0; i < BodyCount; ++i) {
        Placement p = PlacementOf(i);
        GameObject* object = GameObject::Create("Body");
        object->transform()->SetPosition(Vector3(p.x, p.y, 0.0f));
        bodies.push_back(object->AddComponent<Rigidbody2D>());
        if (p.circle) {
            object->AddComponent<CircleCollider2D>()->SetRadius(Radius);
        } else {
            object->AddComponent<BoxCollider2D>()->SetSize({2.0f * HalfBox, 2.0f * HalfBox});
        }
    }
    return bodies;
}

std::unique_ptr<b2World> BuildBox2DWorld() {
    auto world = std::make_unique<b2World>(b2Vec2(0.0f, -9.81f));
    b2BodyDef groundDef;
    b2Body* ground = world->CreateBody(&groundDef);
    for (const Wall& w : Walls) {
        b2PolygonShape box;
        box.SetAsBox(w.hx, w.hy, b2Vec2(w.x, w.y), 0.0f);
        b2FixtureDef def;
        def.shape = &box;
        def.friction = Friction;
        ground->CreateFixture(&def);
    }
    for (int i = 0; i < BodyCount; ++i) {
        Placement p = PlacementOf(i);
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position.Set(p.x, p.y);
        def.angularDamping = AngularDamping;
        b2Body* body = world->CreateBody(&def);
        b2CircleShape circle;
        circle.m_radius = Radius;
        b2PolygonShape box;
        box.SetAsBox(HalfBox, HalfBox);
        b2FixtureDef fixture;
        fixture.shape = p.circle ? static_cast<const b2Shape*>(&circle) : &box;
        fixture.friction = Friction;
        // Unit mass, as the layer's explicit default gives.
        fixture.density = p.circle ? 1.0f / (b2_pi * Radius * Radius) : 1.0f / (4.0f * HalfBox * HalfBox);
        body->CreateFixture(&fixture);
    }
    return world;
}

// With `readers`, that many bodies read their contact lists after every step, as the game's
// systems do; the first read makes the step's records for the whole world.
void Run(benchmark::State& state, int readers) {
    Log::SetStderrEnabled(false);
    Engine context;
    std::vector<Rigidbody2D*> bodies = BuildLayerWorld();
    std::array<ContactPoint2D, 8> contacts;
    auto& layer = PhysicsWorld::Get();
    auto box2d = BuildBox2DWorld();
    const float dt = Time::StepDuration();

    // Into the pile-up before measuring, so both worlds are full of contacts.
    const int warmup = static_cast<int>(state.range(0));
    for (int i = 0; i < warmup; ++i) {
        layer.Step();
        box2d->Step(dt, 8, 3);
    }

    using Clock = std::chrono::steady_clock;
    Clock::duration layerTime{};
    Clock::duration box2dTime{};
    Clock::duration syncTime{}, simTime{}, contactTime{};
    for (auto _ : state) {
        auto t0 = Clock::now();
        layer.SyncTransforms();
        auto ta = Clock::now();
        layer.Simulate();
        auto tb = Clock::now();
        layer.ProcessContacts();
        for (int i = 0; i < readers; ++i) benchmark::DoNotOptimize(bodies[static_cast<std::size_t>(i * 97)]->GetContacts(contacts));
        auto t1 = Clock::now();
        syncTime += ta - t0;
        simTime += tb - ta;
        contactTime += t1 - tb;
        box2d->Step(dt, 8, 3);
        auto t2 = Clock::now();
        layerTime += t1 - t0;
        box2dTime += t2 - t1;
    }
    double steps = static_cast<double>(state.iterations());
    double layerMs = std::chrono::duration<double, std::milli>(layerTime).count() / steps;
    double box2dMs = std::chrono::duration<double, std::milli>(box2dTime).count() / steps;
    state.counters["layer_ms"] = layerMs;
    state.counters["box2d_ms"] = box2dMs;
    state.counters["ratio"] = layerMs / box2dMs;
    state.counters["contacts"] = box2d->GetContactCount();
    // The layer's three stages: transform sync, Box2D step with pose write-back, contacts.
    state.counters["sync_ms"] = std::chrono::duration<double, std::milli>(syncTime).count() / steps;
    state.counters["simulate_ms"] = std::chrono::duration<double, std::milli>(simTime).count() / steps;
    state.counters["contacts_ms"] = std::chrono::duration<double, std::milli>(contactTime).count() / steps;

}

void StepRatio(benchmark::State& state) { Run(state, 0); }
void StepRatioReadingContacts(benchmark::State& state) { Run(state, 8); }

// Argument: steps run before measuring (0: bodies falling; 150: the pile forming; 600: the pile
// resting). Box2D never lets this pile sleep: its bodies keep shifting against each other.
BENCHMARK(StepRatio)->Arg(0)->Arg(150)->Arg(600)->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK(StepRatioReadingContacts)->Arg(150)->Iterations(200)->Unit(benchmark::kMillisecond);

} // namespace
