// The real main loop on generated levels of 500, 1,000, 2,000 and 4,000 objects made from the
// prefabs (the sandbox scenes of content/scenes/sandbox, and a 1,000-object one written by
// scripts/generate-sandbox.py at build time), run headless as `game --scene` runs them, with the
// ball rolling. Reports milliseconds per frame for each size and the growth between sizes in the
// same run: linear growth shows as growth_4000_500 near 8 and each doubling near 2.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "Smoke.h"
#include "Arvix/ECS/ArEntityMappingService.h"
#include "Engine/Core/Log.h"
#include "Engine/Loop/Application.h"
#include "Engine/Loop/AsyncOperation.h"
#include "Engine/Loop/Clock.h"
#include "Engine/Loop/MainLoop.h"
#include "Engine/Loop/Time.h"
#include "Engine/Objects/ObjectSystem.h"
#include "Engine/Physics/Physics2D.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Platform/Runner.h"
#include "Engine/Scenes/AssetIndex.h"
#include "Engine/Scenes/Assets.h"
#include "Engine/Context/Engine.h"
#include "Engine/Scenes/Prefabs.h"
#include "Engine/Sdk/Sdk.h"
#include "Game/Context/GameRegistration.h"
#include "Game/Context/GameSystems.h"
#include "Game/Context/SystemRegistry.h"
#include "Tq/Async/UnityLoops.h"

namespace {

namespace fs = std::filesystem;

const int WarmUpFrames = static_cast<int>(bench::WarmUp(60)); // start-up, the first scene and the bodies settling
const int TimedFrames = static_cast<int>(bench::WarmUp(120));

// Each size starts from a fresh engine context (the caller's) and data folder, as a new process
// would; the framework's entity mapping is process-wide and is emptied by hand.
void CleanEngine() {
    Arvix::ECS::ArEntityMappingService::Clean();
    engine::Application::SetHeadless(true);
    engine::Clock::UseVirtual(std::chrono::nanoseconds(16'666'667));
    Game::StartAsyncLoops();
}

// Milliseconds per frame of the real loop on the scene, the ball rolling right; negative when
// the scene does not start.
double MillisecondsPerFrame(const fs::path& scene, const fs::path& dataDir, std::string& error) {
    engine::Engine context;
    CleanEngine();
    fs::remove_all(dataDir);
    fs::create_directories(dataDir);
    const fs::path script = dataDir / "script.txt";
    std::ofstream(script) << "1-" << WarmUpFrames + TimedFrames << " hold RightArrow\n";
    engine::RunOptions options;
    options.headless = true;
    options.dataDir = dataDir;
    options.scene = scene;
    options.inputFile = script;
    options.seed = 0;
    engine::Runner runner(options);
    if (!runner.Start(error)) return -1;
    for (int frame = 0; frame < WarmUpFrames; ++frame) runner.Frame();
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < TimedFrames; ++frame) runner.Frame();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    runner.Finish();
    return ms / TimedFrames;
}

void MainLoopStress(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    Game::RegisterGameTypes();
    Game::RegisterGameSystems(Game::SystemRegistry::Global());
    const fs::path sandbox = fs::path(GAME_CONTENT_DIR) / "scenes" / "sandbox";
    const struct {
        int objects;
        fs::path scene;
    } sizes[] = {{500, sandbox / "sandbox-1.json"},
                 {1000, SANDBOX_1000_SCENE},
                 {2000, sandbox / "sandbox-2.json"},
                 {4000, sandbox / "sandbox-3.json"}};
    const fs::path dataDir = fs::temp_directory_path() / ("bench-stress-" + std::to_string(::getpid()));
    fs::create_directories(dataDir);
    double total[4] = {};
    for (auto _ : state) {
        for (int i = 0; i < 4; ++i) {
            std::string error;
            const double ms = MillisecondsPerFrame(sizes[i].scene, dataDir / std::to_string(sizes[i].objects), error);
            if (ms < 0) {
                state.SkipWithError((sizes[i].scene.string() + ": " + error).c_str());
                fs::remove_all(dataDir);
                return;
            }
            total[i] += ms;
        }
    }
    fs::remove_all(dataDir);
    const double n = static_cast<double>(state.iterations());
    for (int i = 0; i < 4; ++i) state.counters["ms_" + std::to_string(sizes[i].objects)] = total[i] / n;
    state.counters["growth_1000_500"] = total[1] / total[0];
    state.counters["growth_2000_1000"] = total[2] / total[1];
    state.counters["growth_4000_2000"] = total[3] / total[2];
    state.counters["growth_4000_500"] = total[3] / total[0];
}
BENCHMARK(MainLoopStress)->Iterations(bench::Iterations(3))->Unit(benchmark::kMillisecond);

} // namespace
