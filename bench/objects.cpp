// Object creation and destruction, and the load of a 1,000-object scene.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include <boost/describe.hpp>
#include <fmt/format.h>

#include "Engine/Context/Engine.h"
#include "Engine/Core/Log.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Loop/Application.h"
#include "Engine/Loop/Clock.h"
#include "Engine/Loop/MainLoop.h"
#include "Engine/Physics/BoxCollider2D.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Objects/ComponentOf.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/ObjectSystem.h"
#include "Engine/Scenes/ComponentRegistry.h"
#include "Engine/Scenes/SceneManager.h"

namespace {

// Carries one plain number and one object reference, so copies and loads have both kinds of member
// to deal with. The described names are also the keys that WriteScene puts in its files. It
// overrides no hook.
struct BenchMover : engine::ComponentOf<BenchMover> {
    float speed = 1.0f;
    engine::Ref<engine::GameObject> target;
    BOOST_DESCRIBE_CLASS(BenchMover, (), (speed, target), (), ())
};

// Times a full life cycle: count objects, each with one component, are created and handed to
// Destroy, then flushed together once per iteration.
void CreateAndDestroy(benchmark::State& state) {
    // Holds the engine state that the calls below work on, so it comes before the object system is
    // fetched. Each benchmark makes its own, and objects do not carry over from one to the next.
    engine::Engine context;
    auto& objects = engine::ObjectSystem::Get();
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) {
            auto* object = engine::GameObject::Create("Bench");
            object->AddComponent<BenchMover>();
            engine::Destroy(object);
        }
        // Kept inside the timed loop so that the cost of the flush counts and destroyed objects
        // cannot pile up between iterations.
        objects.FlushDestroys();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(CreateAndDestroy)->Arg(1000);

// Copies a tree of eleven objects, a root and ten children. The figure covers the copy and its
// destruction together, since both happen in the timed loop.
void CopyHierarchy(benchmark::State& state) {
    engine::Engine context;
    auto* root = engine::GameObject::Create("Root");
    for (int i = 0; i < 10; ++i) {
        auto* child = engine::GameObject::Create("Child");
        child->transform()->SetParent(root->transform());
        // Each child points back at the root, which gives every copy ten references that lead
        // inside the copied tree.
        child->AddComponent<BenchMover>()->target = root;
    }
    for (auto _ : state) {
        engine::Destroy(engine::Instantiate(root));
        engine::ObjectSystem::Get().FlushDestroys();
    }
    engine::Destroy(root);
    engine::ObjectSystem::Get().FlushDestroys();
}
BENCHMARK(CopyHierarchy);

// Writes a scene of count objects to the temporary folder and returns its path; the caller removes
// the file. The count is part of the name, so scenes of different sizes can exist side by side, as
// SceneBuildGrowth needs.
std::filesystem::path WriteScene(int count) {
    auto path = std::filesystem::temp_directory_path() / fmt::format("bench-scene-{}.json", count);
    std::ofstream out(path);
    out << R"({"kind": "scene", "name": "Bench", "objects": [)";
    for (int i = 0; i < count; ++i) {
        if (i) out << ',';
        // File ids start at 1 and objects come in groups of ten, the first being the parent of the
        // other nine. For i = 13 the id is 14 and the parent 13 - 3 + 1 = 11; for i = 10 the id is
        // 11 and the parent null. A parent is thus written before its children. Every target
        // refers to object 1. Doubled braces are literal braces to fmt.
        out << fmt::format(
            R"({{"fileId": {0}, "name": "Object {0}", "parent": {1}, "transform": {{"position": {{"x": {0}, "y": 1, "z": 0}}}},
            "components": [{{"type": "BenchMover", "speed": 2.5, "target": {{"ref": 1}}}}]}})",
            i + 1, i % 10 == 0 ? std::string("null") : std::to_string(i - i % 10 + 1));
    }
    out << "]}";
    return path;
}

void LoadScene(benchmark::State& state) {
    engine::Engine context;
    engine::Log::SetStderrEnabled(false);
    // The name must equal the "type" text in the written scene, and it has to be registered before
    // the first load.
    engine::ComponentRegistry::Register<BenchMover>("BenchMover");
    const int count = static_cast<int>(state.range(0));
    auto path = WriteScene(count);
    for (auto _ : state) {
        engine::Scene scene;
        std::string error;
        if (!engine::SceneManager::LoadSceneFileNow(path, scene, error)) state.SkipWithError(error.c_str());
        // Unloading is kept out of the measured time, yet must happen in every iteration, or later
        // loads would run in an engine that still holds the earlier scenes.
        state.PauseTiming();
        if (auto* data = engine::SceneRegistry::Find(scene)) {
            engine::ObjectSystem::Get().DestroySceneObjects(*data);
            // The entry goes last because destroying the objects still needs its data.
            engine::SceneRegistry::Remove(data->handle);
        }
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
    std::filesystem::remove(path);
}
BENCHMARK(LoadScene)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The growth of a scene build and of its unload, measured in one run: every iteration loads
// the scenes of 100, 1,000 and 10,000 objects and times each load and each unload (the
// destruction of the scene's objects) apart. Linear growth shows as ratio_10000_1000 and
// unload_ratio_10000_1000 near 10.
void SceneBuildGrowth(benchmark::State& state) {
    engine::Engine context;
    engine::Log::SetStderrEnabled(false);
    engine::ComponentRegistry::Register<BenchMover>("BenchMover");
    // One index ties together the size, the path, the load total and the unload total. The files
    // are written before the loop, so writing them is not measured.
    const int sizes[] = {100, 1000, 10000};
    std::filesystem::path paths[3];
    double total[3] = {};
    double unload[3] = {};
    for (int i = 0; i < 3; ++i) paths[i] = WriteScene(sizes[i]);
    for (auto _ : state) {
        for (int i = 0; i < 3; ++i) {
            engine::Scene scene;
            std::string error;
            auto start = std::chrono::steady_clock::now();
            if (!engine::SceneManager::LoadSceneFileNow(paths[i], scene, error)) state.SkipWithError(error.c_str());
            // This includes reading and parsing the file, not just building the objects. Separate
            // clocks are needed because the benchmark's own time lumps all three sizes and their
            // unloads together.
            total[i] += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            if (auto* data = engine::SceneRegistry::Find(scene)) {
                start = std::chrono::steady_clock::now();
                engine::ObjectSystem::Get().DestroySceneObjects(*data);
                unload[i] +=
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
                engine::SceneRegistry::Remove(data->handle);
            }
        }
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["ms_100"] = total[0] / n;
    state.counters["ms_1000"] = total[1] / n;
    state.counters["ms_10000"] = total[2] / n;
    state.counters["ratio_1000_100"] = total[1] / total[0];
    // Both totals cover the same iterations, so their quotient needs no division by n. Loads of 5
    // ms and 50 ms give 10; quadratic growth would push the ratio towards 100.
    state.counters["ratio_10000_1000"] = total[2] / total[1];
    state.counters["unload_ms_100"] = unload[0] / n;
    state.counters["unload_ms_1000"] = unload[1] / n;
    state.counters["unload_ms_10000"] = unload[2] / n;
    state.counters["unload_ratio_1000_100"] = unload[1] / unload[0];
    state.counters["unload_ratio_10000_1000"] = unload[2] / unload[1];
    for (const auto& path : paths) std::filesystem::remove(path);
}
BENCHMARK(SceneBuildGrowth)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// The share of a frame spent in the per-step and per-frame passes, on a scene of 4,000
// objects: 2,000 static colliders and 2,000 bodies resting on them, each with a sprite and a
// behaviour that has no per-frame hook. Every iteration times one real frame of the main loop,
// then the three passes run once more on their own; pass_share = passes / frame.
void FramePassShare(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    engine::Engine context;
    engine::Application::SetHeadless(true);
    // This is a sixtieth of a second in nanoseconds. The measurements below read the steady clock
    // instead, so they show real time.
    engine::Clock::UseVirtual(std::chrono::nanoseconds(16'666'667));
    // The argument counts objects and each pair has two, so 4000 gives 2000 pairs.
    const int pairs = static_cast<int>(state.range(0)) / 2;
    engine::SceneData& scene = engine::SceneRegistry::Create("Passes");
    for (int i = 0; i < pairs; ++i) {
        engine::CreationBatch batch;
        // Pairs fill rows of 100: i = 250 lands at x = 150, y = 8. The column spacing of 3 exceeds
        // the floor width of 2, so neighbouring floors do not touch.
        const float x = static_cast<float>(i % 100) * 3.0f;
        const float y = static_cast<float>(i / 100) * 4.0f;
        engine::GameObject* floor = batch.NewObject("Floor", &scene);
        floor->transform()->SetPosition({x, y, 0});
        floor->AddComponent<engine::BoxCollider2D>()->SetSize({2.0f, 0.5f});
        floor->AddComponent<engine::SpriteRenderer>();
        floor->AddComponent<BenchMover>();
        engine::GameObject* crate = batch.NewObject("Crate", &scene);
        // The offset is the floor's half height, 0.25, plus 0.5, so a crate one unit high starts
        // just touching its floor and has no distance to fall.
        crate->transform()->SetPosition({x, y + 0.75f, 0});
        crate->AddComponent<engine::Rigidbody2D>();
        crate->AddComponent<engine::BoxCollider2D>();
        crate->AddComponent<engine::SpriteRenderer>();
        crate->AddComponent<BenchMover>();
        batch.Complete();
    }
    auto& loop = engine::MainLoop::Get();
    loop.RunFrames(120); // the crates settle and sleep
    auto& objects = engine::ObjectSystem::Get();
    double frame = 0;
    double passes = 0;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        auto start = Clock::now();
        loop.RunFrame();
        frame += std::chrono::duration<double, std::micro>(Clock::now() - start).count();
        start = Clock::now();
        // These passes are extra runs after the frame, so their time is not part of the frame
        // figure, though the benchmark's own time includes it. Hooks on the scene's behaviours
        // would fire again here; BenchMover has none.
        objects.RunStepPass();
        objects.RunFramePass();
        objects.RunLateFramePass();
        passes += std::chrono::duration<double, std::micro>(Clock::now() - start).count();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["frame_us"] = frame / n;
    state.counters["passes_us"] = passes / n;
    // Both sums span the same iterations, so n cancels out: 50 us of passes against a 1000 us
    // frame gives 0.05.
    state.counters["pass_share"] = passes / frame;
}
BENCHMARK(FramePassShare)->Arg(4000)->Unit(benchmark::kMillisecond);

} // namespace
