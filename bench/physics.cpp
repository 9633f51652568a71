// A 2,000-body pile stepped through the engine's physics layer and, side by side, the same world
// built and stepped with Box2D alone. Reports the time per step of each and their ratio.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Smoke.h"
#include "Engine/Context/Engine.h"
#include "Engine/Core/Log.h"
#include "Engine/Loop/Time.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/ObjectSystem.h"
#include "Engine/Physics/BoxCollider2D.h"
#include "Engine/Objects/Behaviour.h"
#include "Engine/Physics/CircleCollider2D.h"
#include "Engine/Physics/Collision2D.h"
#include "Engine/Physics/ICollisionHandler2D.h"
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

// Handlers and triggers: the layer's callbacks against a plain Box2D listener that does the same
// work (a contact record per receiving side, enters, stays and exits).
constexpr int TriggerColumns = 30;
constexpr int TriggerRows = 10;
constexpr float TriggerHalf = 0.2f;
constexpr int TriggerCount = TriggerColumns * TriggerRows;

b2Vec2 TriggerCentre(int i) {
    return {-14.5f + static_cast<float>(i % TriggerColumns) * 1.0f,
            0.6f + static_cast<float>(i / TriggerColumns) * 0.9f};
}

// What a callback does with its record, identical on both sides.
struct CallbackWork {
    std::int64_t enters = 0;
    std::int64_t stays = 0;
    std::int64_t exits = 0;
    std::int64_t points = 0;
    float sum = 0.0f;

    void Collision(const Collision2D& c) {
        points += c.contactCount;
        for (const ContactPoint2D& p : c.contacts()) sum += p.normal.y * p.normalImpulse + p.relativeVelocity.x;
    }
};

CallbackWork g_layerWork;

class CountingHandler final : public Behaviour, public ICollisionHandler2D {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<CountingHandler>(); }
    void OnCollisionEnter2D(const Collision2D& c) override {
        ++g_layerWork.enters;
        g_layerWork.Collision(c);
    }
    void OnCollisionStay2D(const Collision2D& c) override {
        ++g_layerWork.stays;
        g_layerWork.Collision(c);
    }
    void OnCollisionExit2D(const Collision2D&) override { ++g_layerWork.exits; }
    void OnTriggerEnter2D(Collider2D&) override { ++g_layerWork.enters; }
    void OnTriggerStay2D(Collider2D&) override { ++g_layerWork.stays; }
    void OnTriggerExit2D(Collider2D*) override { ++g_layerWork.exits; }
};

// The layer's mass rule: unit mass, inertia of the shape scaled to it.
void ApplyUnitMass(b2Body* body) {
    b2MassData shape;
    body->GetFixtureList()->GetShape()->ComputeMass(&shape, 1.0f);
    b2Vec2 centre = shape.mass * shape.center;
    centre *= 1.0f / shape.mass;
    float central = (shape.I - shape.mass * b2Dot(centre, centre)) * (1.0f / shape.mass);
    b2MassData data;
    data.mass = 1.0f;
    data.center = centre;
    data.I = central + b2Dot(centre, centre);
    body->SetMassData(&data);
}

// Plain Box2D with handler flags in the fixtures' user data: enters and exits from the listener,
// stays from a walk of the touching contacts after the step.
class PlainHandlers final : public b2ContactListener {
public:
    static constexpr std::uintptr_t Handler = 1;

    void BeginContact(b2Contact* contact) override { begun.push_back(contact); }
    void EndContact(b2Contact* contact) override {
        // Touching at the last step's end and parted now: its exit.
        if (std::find(begun.begin(), begun.end(), contact) != begun.end()) {
            std::erase(begun, contact);
            return;
        }
        Each(*contact, [&](bool, int) { ++work.exits; });
    }

    void AfterStep(b2World& world) {
        std::sort(begun.begin(), begun.end());
        for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
            if (!contact->IsTouching()) continue;
            bool entered = std::binary_search(begun.begin(), begun.end(), contact);
            Dispatch(*contact, entered);
        }
        begun.clear();
    }

    CallbackWork work;

private:
    template <class F>
    void Each(b2Contact& contact, F&& f) {
        bool trigger = contact.GetFixtureA()->IsSensor() || contact.GetFixtureB()->IsSensor();
        if (contact.GetFixtureA()->GetUserData().pointer == Handler) f(trigger, 0);
        if (contact.GetFixtureB()->GetUserData().pointer == Handler) f(trigger, 1);
    }

    void Dispatch(b2Contact& contact, bool entered) {
        Each(contact, [&](bool trigger, int side) {
            (entered ? work.enters : work.stays) += 1;
            if (trigger) return;
            Build(contact, side);
            work.Collision(record);
        });
    }

    void Build(b2Contact& contact, int side) {
        b2WorldManifold manifold;
        contact.GetWorldManifold(&manifold);
        const b2Manifold* m = contact.GetManifold();
        b2Body* self = side == 0 ? contact.GetFixtureA()->GetBody() : contact.GetFixtureB()->GetBody();
        b2Body* other = side == 0 ? contact.GetFixtureB()->GetBody() : contact.GetFixtureA()->GetBody();
        b2Vec2 normal = side == 0 ? -manifold.normal : manifold.normal;
        record.contactCount = std::min(m->pointCount, Collision2D::MaxContacts);
        for (int i = 0; i < record.contactCount; ++i) {
            ContactPoint2D& p = record.contactBuffer[static_cast<std::size_t>(i)];
            const b2Vec2& at = manifold.points[i];
            p.point = {at.x, at.y};
            p.normal = {normal.x, normal.y};
            p.normalImpulse = m->points[i].normalImpulse;
            p.tangentImpulse = m->points[i].tangentImpulse;
            p.separation = manifold.separations[i];
            b2Vec2 v = other->GetLinearVelocityFromWorldPoint(at) - self->GetLinearVelocityFromWorldPoint(at);
            p.relativeVelocity = {v.x, v.y};
        }
        b2Vec2 v = other->GetLinearVelocity() - self->GetLinearVelocity();
        record.relativeVelocity = {v.x, v.y};
        record.enabled = contact.IsEnabled();
    }

    std::vector<b2Contact*> begun;
    Collision2D record;
};

// With `stride` 0 the pile alone; else also the 300 static triggers, with a receiver on each and on
// every stride-th body (1: all, 4: a quarter). Objects are built inactive and switched on whole,
// so every fixture is made once, in the same order as the plain world's.
bool HasHandler(int body, int stride) { return stride > 0 && body % stride == 0; }

std::vector<Rigidbody2D*> BuildLayerWorld(int stride = 0) {
    auto create = [](const char* name, float x, float y) {
        GameObject* object = GameObject::Create(name);
        object->SetActive(false);
        object->transform()->SetPosition(Vector3(x, y, 0.0f));
        return object;
    };
    for (const Wall& w : Walls) {
        GameObject* object = create("Wall", w.x, w.y);
        object->AddComponent<BoxCollider2D>()->SetSize({2.0f * w.hx, 2.0f * w.hy});
        object->SetActive(true);
    }
    std::vector<Rigidbody2D*> bodies;
    for (int i = 0; i < BodyCount; ++i) {
        Placement p = PlacementOf(i);
        GameObject* object = create("Body", p.x, p.y);
        bodies.push_back(object->AddComponent<Rigidbody2D>());
        if (p.circle) {
            object->AddComponent<CircleCollider2D>()->SetRadius(Radius);
        } else {
            object->AddComponent<BoxCollider2D>()->SetSize({2.0f * HalfBox, 2.0f * HalfBox});
        }
        if (HasHandler(i, stride)) object->AddComponent<CountingHandler>();
        object->SetActive(true);
    }
    for (int i = 0; stride > 0 && i < TriggerCount; ++i) {
        b2Vec2 c = TriggerCentre(i);
        GameObject* object = create("Trigger", c.x, c.y);
        auto* box = object->AddComponent<BoxCollider2D>();
        box->SetSize({2.0f * TriggerHalf, 2.0f * TriggerHalf});
        box->SetIsTrigger(true);
        object->AddComponent<CountingHandler>();
        object->SetActive(true);
    }
    return bodies;
}

// The same world for Box2D alone; with a stride, handler flags in the fixtures' user data for
// `listener`.
std::unique_ptr<b2World> BuildBox2DWorld(int stride = 0, PlainHandlers* listener = nullptr) {
    auto world = std::make_unique<b2World>(b2Vec2(0.0f, -9.81f));
    if (listener) world->SetContactListener(listener);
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
        if (HasHandler(i, stride)) fixture.userData.pointer = PlainHandlers::Handler;
        body->CreateFixture(&fixture);
        ApplyUnitMass(body);
    }
    for (int i = 0; stride > 0 && i < TriggerCount; ++i) {
        b2PolygonShape box;
        box.SetAsBox(TriggerHalf, TriggerHalf, TriggerCentre(i), 0.0f);
        b2FixtureDef def;
        def.shape = &box;
        def.friction = Friction;
        def.isSensor = true;
        def.userData.pointer = PlainHandlers::Handler;
        ground->CreateFixture(&def);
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
    const auto warmup = bench::WarmUp(state.range(0));
    for (std::int64_t i = 0; i < warmup; ++i) {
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
        for (int i = 0; i < readers; ++i)
            benchmark::DoNotOptimize(bodies[static_cast<std::size_t>(i * 97)]->GetContacts(contacts));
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
BENCHMARK(StepRatio)->Arg(0)->Arg(150)->Arg(600)->Iterations(bench::Iterations(200))->Unit(benchmark::kMillisecond);
BENCHMARK(StepRatioReadingContacts)->Arg(150)->Iterations(bench::Iterations(200))->Unit(benchmark::kMillisecond);

// Arguments: steps before measuring, and every how many bodies one has a handler (1: all, 4: a
// quarter). Both worlds run the same simulation, so they must report the same callbacks.
void StepRatioWithHandlers(benchmark::State& state) {
    Log::SetStderrEnabled(false);
    Engine context;
    const int stride = static_cast<int>(state.range(1));
    BuildLayerWorld(stride);
    auto& layer = PhysicsWorld::Get();
    PlainHandlers listener;
    auto box2d = BuildBox2DWorld(stride, &listener);
    const float dt = Time::StepDuration();

    const auto warmup = bench::WarmUp(state.range(0));
    for (std::int64_t i = 0; i < warmup; ++i) {
        layer.Step();
        box2d->Step(dt, 8, 3);
        listener.AfterStep(*box2d);
    }
    g_layerWork = {};
    listener.work = {};

    using Clock = std::chrono::steady_clock;
    Clock::duration layerTime{};
    Clock::duration box2dTime{};
    for (auto _ : state) {
        auto t0 = Clock::now();
        layer.Step();
        auto t1 = Clock::now();
        box2d->Step(dt, 8, 3);
        listener.AfterStep(*box2d);
        auto t2 = Clock::now();
        layerTime += t1 - t0;
        box2dTime += t2 - t1;
    }
    const CallbackWork& a = g_layerWork;
    const CallbackWork& b = listener.work;
    if (a.stays != b.stays || a.enters != b.enters || a.exits != b.exits || a.points != b.points) {
        state.SkipWithError(("the two sides dispatched different callbacks: layer " + std::to_string(a.enters) + "/" +
                             std::to_string(a.stays) + "/" + std::to_string(a.exits) + "/" + std::to_string(a.points) +
                             ", Box2D " + std::to_string(b.enters) + "/" + std::to_string(b.stays) + "/" +
                             std::to_string(b.exits) + "/" + std::to_string(b.points))
                                .c_str());
    }
    double steps = static_cast<double>(state.iterations());
    double layerMs = std::chrono::duration<double, std::milli>(layerTime).count() / steps;
    double box2dMs = std::chrono::duration<double, std::milli>(box2dTime).count() / steps;
    state.counters["layer_ms"] = layerMs;
    state.counters["box2d_ms"] = box2dMs;
    state.counters["ratio"] = layerMs / box2dMs;
    state.counters["stays_per_step"] = static_cast<double>(a.stays) / steps;
    state.counters["contacts"] = box2d->GetContactCount();
}

BENCHMARK(StepRatioWithHandlers)
    ->Args({150, 4})
    ->Args({150, 1})
    ->Args({600, 4})
    ->Args({600, 1})
    ->Iterations(bench::Iterations(200))
    ->Unit(benchmark::kMillisecond);

} // namespace
