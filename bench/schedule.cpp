// One physics step of the game as it runs: the context root's physics-step list (every system
// built so far, over a level with the player and 2,000 converted bodies) followed by the physics
// layer's step, against the same bodies stepped by Box2D alone. Reports the time per step of each
// and their ratio; the systems and the layer together should add at most 20 %.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Smoke.h"
#include "Arvix/Core/ArContextRoot.h"
#include "Arvix/ECS/ArEntity.h"
#include "Arvix/Core/ArExtensions.h"
#include "Engine/Context/Engine.h"
#include "Engine/Core/Log.h"
#include "Engine/Loop/Application.h"
#include "Engine/Loop/AsyncOperation.h"
#include "Engine/Loop/Clock.h"
#include "Engine/Loop/MainLoop.h"
#include "Engine/Loop/Time.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/ObjectSystem.h"
#include "Engine/Objects/Scene.h"
#include "Engine/Physics/BoxCollider2D.h"
#include "Engine/Physics/CircleCollider2D.h"
#include "Engine/Physics/Physics2D.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Scenes/AssetIndex.h"
#include "Engine/Scenes/Assets.h"
#include "Engine/Scenes/Prefabs.h"
#include "Engine/Scenes/SceneManager.h"
#include "Game/Authoring/CircleCollider2DRefAuthoring.h"
#include "Game/Authoring/CollisionDetectionAuthoring.h"
#include "Game/Authoring/Rigidbody2DAuthoring.h"
#include "Game/Context/ContextRoot.h"
#include "Game/Context/GameRegistration.h"

namespace {

using namespace engine;

constexpr int BodyCount = 2000;
constexpr int Columns = 50;
// Larger than the 0.5 width of every ball and crate, so neighbours start 0.1 apart and no pair
// overlaps at step zero.
constexpr float Spacing = 0.6f;
constexpr float Radius = 0.25f;
constexpr float HalfBox = 0.25f;
// Given only to the Box2D fixtures. The game's colliders keep the engine's default, so the two
// worlds stay comparable only while that default matches this value; the same holds for
// AngularDamping.
constexpr float Friction = 0.4f;
constexpr float AngularDamping = 0.05f;
constexpr float PlayerRadius = 0.5f;
const char* const PlayerPrefab = "92e1aa40-46ac-4998-bd2d-0e9a698af25e";

struct Wall {
    float x, y, hx, hy;
};
// Centres and half extents. The floor's top lies at y = 0 (-0.5 + 0.5) and the side walls' inner
// faces at x = -15.5 and 15.5, which leaves the outermost bodies clear of them at the start.
constexpr Wall Walls[] = {{0.0f, -0.5f, 20.0f, 0.5f}, {-16.0f, 15.0f, 0.5f, 15.0f}, {16.0f, 15.0f, 0.5f, 15.0f}};

// Start position of body i, used for both worlds so that they begin alike. Body 51 is in row 1,
// column 1: x = -15 + 0.6 + 0.15 = -14.25 and y = 3 + 0.6 = 3.6. Odd rows are shifted by the 0.15.
// The lowest row starts at y = 3, which leaves room for the player underneath.
Vector2 PlacementOf(int i) {
    const int row = i / Columns;
    const int column = i % Columns;
    return {-15.0f + static_cast<float>(column) * Spacing + (row % 2 ? 0.15f : 0.0f),
            3.0f + static_cast<float>(row) * Spacing};
}
// A ball of PlayerRadius centred here just touches the floor's top at y = 0.
constexpr Vector2 PlayerStart{0.0f, 0.5f};

// The level as the game builds it: walls without bodies, crates and balls that are entities with
// their body reference and the classification the movement reads, and the player prefab.
Game::ContextRoot* BuildGameWorld() {
    Scene context;
    std::string error;
    if (!SceneManager::LoadSceneFileNow(std::filesystem::path(GAME_CONTENT_DIR) / "scenes" / "context.json", context,
                                        error))
        return nullptr;
    // Stays null when no root object carries the component; the caller treats that like a scene
    // that failed to load.
    Game::ContextRoot* root = nullptr;
    for (GameObject* object : context.GetRootGameObjects())
        if (auto* found = object->GetComponent<Game::ContextRoot>()) root = found;
    MainLoop::Get().RunFrames(5); // start-up: services bound, lists built, interface scene open

    for (const Wall& w : Walls) {
        GameObject* object = GameObject::Create("Wall");
        object->transform()->SetPosition(Vector3(w.x, w.y, 0.0f));
        object->AddComponent<BoxCollider2D>()->SetSize({2.0f * w.hx, 2.0f * w.hy});
    }
    for (int i = 0; i < BodyCount; ++i) {
        const Vector2 p = PlacementOf(i);
        GameObject* object = GameObject::Create("Body");
        object->transform()->SetPosition(Vector3(p.x, p.y, 0.0f));
        auto* body = object->AddComponent<Rigidbody2D>();
        // Even indices are balls and odd ones crates; the Box2D world must use the same rule for
        // body i to match.
        if (i % 2 == 0) object->AddComponent<CircleCollider2D>()->SetRadius(Radius);
        else object->AddComponent<BoxCollider2D>()->SetSize({2.0f * HalfBox, 2.0f * HalfBox});
        object->AddComponent<Game::Rigidbody2DAuthoring>()->SetRigidbody2D(body);
        object->AddComponent<Arvix::ECS::ArEntity>();
        // Injection comes last, when the body, its collider, the authoring reference and the
        // entity component are all on the object.
        Arvix::Core::ArContextRoot::Container()->Inject(object, true);
    }
    if (GameObject* prefab = Prefabs::Get(PlayerPrefab))
        Arvix::Core::ArExtensions::ArInstantiate(prefab, Vector3(PlayerStart.x, PlayerStart.y, 0.0f),
                                                 Quaternion::identity);
    return root;
}

// Builds the comparison world with the same walls, bodies and start positions. All three walls are
// fixtures of one static body at the origin, so each box carries its wall's centre as an offset.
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
    // The shapes can live on this function's stack because CreateFixture makes its own copy of
    // them.
    auto addBody = [&](Vector2 p, bool circle, float radius) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position.Set(p.x, p.y);
        def.angularDamping = AngularDamping;
        b2Body* body = world->CreateBody(&def);
        b2CircleShape ball;
        ball.m_radius = radius;
        b2PolygonShape box;
        box.SetAsBox(HalfBox, HalfBox);
        b2FixtureDef fixture;
        fixture.shape = circle ? static_cast<const b2Shape*>(&ball) : &box;
        fixture.friction = Friction;
        // Density is one over the area, so every body has mass 1: a crate's area is 0.5 * 0.5 =
        // 0.25, giving density 4, and a ball of radius 0.25 gets about 5.09.
        fixture.density = circle ? 1.0f / (b2_pi * radius * radius) : 1.0f / (4.0f * HalfBox * HalfBox);
        body->CreateFixture(&fixture);
    };
    for (int i = 0; i < BodyCount; ++i) addBody(PlacementOf(i), i % 2 == 0, Radius);
    // The player takes part here as a plain ball, with none of the game's movement acting on it.
    addBody(PlayerStart, true, PlayerRadius);
    return world;
}

void ScheduleStep(benchmark::State& state) {
    Log::SetStderrEnabled(false);
    // Declared before everything that uses the engine, so it is destroyed after the Box2D world
    // and the other locals.
    Engine context;
    Application::SetHeadless(true);
    Clock::UseVirtual(std::chrono::nanoseconds(16'666'667));
    Game::RegisterGameTypes();
    Game::StartAsyncLoops();
    std::vector<std::string> problems;
    AssetIndex::Build(GAME_CONTENT_DIR, problems);
    Game::ContextRoot* root = BuildGameWorld();
    if (!root) {
        state.SkipWithError("the context scene did not load");
        return;
    }
    // Stepping the list by hand, instead of through the main loop, lets it be timed apart from the
    // physics layer.
    Behaviour& list = *root;
    auto& layer = PhysicsWorld::Get();
    auto box2d = BuildBox2DWorld();
    const float dt = Time::StepDuration();

    const auto warmup = bench::WarmUp(state.range(0));
    for (std::int64_t i = 0; i < warmup; ++i) {
        // The systems run before the layer, as in the timed loop, and both worlds take equally
        // many steps so that their piles are at the same stage when timing starts.
        list.OnStep();
        layer.Step();
        box2d->Step(dt, 8, 3);
    }

    using Clock = std::chrono::steady_clock;
    Clock::duration gameTime{}, systemsTime{}, box2dTime{};
    for (auto _ : state) {
        auto t0 = Clock::now();
        list.OnStep();
        auto ta = Clock::now();
        layer.Step();
        auto t1 = Clock::now();
        // Eight velocity and three position iterations, with the same step length as the engine's.
        box2d->Step(dt, 8, 3);
        auto t2 = Clock::now();
        // Includes the systems' time, so the layer's own share is game_ms minus systems_ms.
        gameTime += t1 - t0;
        systemsTime += ta - t0;
        box2dTime += t2 - t1;
    }
    const double steps = static_cast<double>(state.iterations());
    const double gameMs = std::chrono::duration<double, std::milli>(gameTime).count() / steps;
    const double box2dMs = std::chrono::duration<double, std::milli>(box2dTime).count() / steps;
    state.counters["game_ms"] = gameMs;
    state.counters["systems_ms"] = std::chrono::duration<double, std::milli>(systemsTime).count() / steps;
    state.counters["box2d_ms"] = box2dMs;
    // The header's limit of 20 % corresponds to 1.2 here, for example 6 ms for the game against 5
    // ms for Box2D.
    state.counters["ratio"] = gameMs / box2dMs;
    // Read once after the last step, from the Box2D world only. Box2D also counts pairs whose
    // bounding boxes overlap without the shapes touching.
    state.counters["contacts"] = box2d->GetContactCount();
}

// Argument: steps run before measuring (150: the pile forming; 600: the pile resting).
BENCHMARK(ScheduleStep)->Arg(150)->Arg(600)->Iterations(bench::Iterations(200))->Unit(benchmark::kMillisecond);

} // namespace
