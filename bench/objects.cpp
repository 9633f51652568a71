// Object creation and destruction, and the load of a 1,000-object scene.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include <boost/describe.hpp>
#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Objects/ComponentOf.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/ObjectSystem.h"
#include "Engine/Scenes/ComponentRegistry.h"
#include "Engine/Scenes/SceneManager.h"

namespace {

struct BenchMover : engine::ComponentOf<BenchMover> {
    float speed = 1.0f;
    engine::Ref<engine::GameObject> target;
    BOOST_DESCRIBE_CLASS(BenchMover, (), (speed, target), (), ())
};

void CreateAndDestroy(benchmark::State& state) {
    auto& objects = engine::ObjectSystem::Get();
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) {
            auto* object = engine::GameObject::Create("Bench");
            object->AddComponent<BenchMover>();
            engine::Destroy(object);
        }
        objects.FlushDestroys();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(CreateAndDestroy)->Arg(1000);

void CopyHierarchy(benchmark::State& state) {
    auto* root = engine::GameObject::Create("Root");
    for (int i = 0; i < 10; ++i) {
        auto* child = engine::GameObject::Create("Child");
        child->transform()->SetParent(root->transform());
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

std::filesystem::path WriteScene(int count) {
    auto path = std::filesystem::temp_directory_path() / fmt::format("bench-scene-{}.json", count);
    std::ofstream out(path);
    out << R"({"kind": "scene", "name": "Bench", "objects": [)";
    for (int i = 0; i < count; ++i) {
        if (i) out << ',';
        out << fmt::format(R"({{"fileId": {0}, "name": "Object {0}", "parent": {1}, "transform": {{"position": {{"x": {0}, "y": 1, "z": 0}}}},
            "components": [{{"type": "BenchMover", "speed": 2.5, "target": {{"ref": 1}}}}]}})",
                           i + 1, i % 10 == 0 ? std::string("null") : std::to_string(i - i % 10 + 1));
    }
    out << "]}";
    return path;
}

void LoadScene(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    engine::ComponentRegistry::Register<BenchMover>("BenchMover");
    const int count = static_cast<int>(state.range(0));
    auto path = WriteScene(count);
    for (auto _ : state) {
        engine::Scene scene;
        std::string error;
        if (!engine::SceneManager::LoadSceneFileNow(path, scene, error)) state.SkipWithError(error.c_str());
        state.PauseTiming();
        if (auto* data = engine::SceneRegistry::Find(scene)) {
            engine::ObjectSystem::Get().DestroySceneObjects(*data);
            engine::SceneRegistry::Remove(data->handle);
        }
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
    std::filesystem::remove(path);
}
BENCHMARK(LoadScene)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
