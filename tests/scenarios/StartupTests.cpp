// The game's real start: the loader scene of the content, headless, through to the context root,
// its services, its system lists and the interface scene.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>

#include "Arvix/Analytics/IArAnalyticsService.h"
#include "Arvix/Core/ArContextRoot.h"
#include "Arvix/ECS/IArWorldsService.h"
#include "Arvix/Events/IArEventsService.h"
#include "Arvix/Generated/ArScenes.h"
#include "Arvix/Scenes/IArScenesService.h"
#include "Arvix/UI/IArUIService.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/World.h"
#include "Engine/Core/Log.h"
#include "Engine/Loop/AsyncOperation.h"
#include "Engine/Objects/Scene.h"
#include "Engine/Prefs/Prefs.h"
#include "Engine/Prefs/PrefsStore.h"
#include "Engine/Scenes/Assets.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/Sdk/Sdk.h"
#include "Game/Components/Coin.h"
#include "Game/Components/Finish.h"
#include "Game/Components/SpawnPoint.h"
#include "Game/Context/ContextRoot.h"
#include "Game/Context/GameRegistration.h"
#include "Game/Context/RemoteConfigResponse.h"
#include "Game/Context/SystemRegistry.h"
#include "Game/Models/IBuildVersion.h"
#include "Game/Models/WorldModel.h"
#include "Game/Services/Ads/IAdsService.h"
#include "Game/Services/Gravity/IGravityService.h"
#include "Game/Interfaces/ITimeService.h"
#include "Game/Services/Input/IInputService.h"
#include "Game/Services/Inventory/BagService.h"
#include "Game/Services/Inventory/InventoryService.h"
#include "Game/Services/Levels/ILevelsService.h"
#include "Game/Services/Reviews/IReviewService.h"
#include "Game/Settings/RemoteSettings.h"
#include "Support/ContentTest.h"
#include "Tq/Async/UnityLoops.h"

namespace {

namespace fs = std::filesystem;

const fs::path kContent = GAME_CONTENT_DIR;

// Counts its runs: stands in for one system of each list, which the game does not build yet.
class CountingSystem : public ecs::IRunSystem {
public:
    // The counter is borrowed, not owned. It belongs to the fixture, so a system must not run
    // after its test object is gone.
    explicit CountingSystem(int* runs_) : runs(runs_) {}
    void Run() override { ++*runs; }
    int* runs;
};

// Starts each test from empty global registries and an empty data folder of its own. The tests
// either drive the loader scene in this process with StartLoader and RunFrames, or launch the
// built executable on dataDir with RunGame.
class Startup : public testing_support::ContentTest {
protected:
    void SetUp() override {
        ContentTest::SetUp();
        Game::RegisterGameTypes();
        Game::StartAsyncLoops();
        // The remote config response and the system registry are global to the process, so
        // whatever an earlier test left there has to go before this one registers its own systems.
        Game::RemoteConfigResponse::SetInstance(nullptr);
        Game::SystemRegistry::Global().Clear();
        // The process id and the test name together keep test processes running at the same time,
        // and tests within one process, out of each other's folders.
        dataDir = fs::temp_directory_path() / ("startup-scenario-" + std::to_string(::getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids get reused, so a folder left by an aborted run could have the same name; its
        // old prefs.json would change what the game does at start.
        fs::remove_all(dataDir);
        fs::create_directories(dataDir);
        engine::Sdk::Start(engine::SdkSettings{}, dataDir);
        // The registry keeps a factory, not a system, so registration has to come before
        // StartLoader. The lambda captures this, which is why TearDown clears the registry before
        // the fixture dies.
        Game::SystemRegistry::Global().Register("PhysicsRotateToSystem",
                                                [this] { return std::make_unique<CountingSystem>(&stepRuns); });
        Game::SystemRegistry::Global().Register("RotateToSystem",
                                                [this] { return std::make_unique<CountingSystem>(&frameRuns); });
    }
    void TearDown() override {
        // Lets unfinished async operations complete while the engine is still up. The limit of 60
        // frames keeps an operation that never ends from hanging the test run.
        for (int frame = 0; frame < 60 && engine::AsyncScheduler::PendingCount() > 0; ++frame) RunFrames(1);
        Game::SystemRegistry::Global().Clear();
        Game::RemoteConfigResponse::SetInstance(nullptr);
        EngineTest::TearDown();
        // Goes last because the SDK was started on this folder and the engine is torn down just
        // above.
        fs::remove_all(dataDir);
    }

    // Returns void because ASSERT_TRUE needs it. A failed load leaves only this helper: the test
    // is marked as failed, but its body carries on after the call.
    void StartLoader() {
        std::string error;
        ASSERT_TRUE(engine::SceneManager::LoadSceneFileNow(kContent / "scenes" / "loader.json", loader, error))
            << error;
        engine::SceneManager::SetActiveScene(loader);
    }

    // Looks only at the root objects of the loaded scenes, not at their children, and returns the
    // first match. Null means that no loaded scene has a context root yet.
    static Game::ContextRoot* FindRoot() {
        for (engine::Scene scene : engine::SceneRegistry::LoadedScenes())
            for (engine::GameObject* object : scene.GetRootGameObjects())
                if (auto* root = object->GetComponent<Game::ContextRoot>()) return root;
        return nullptr;
    }
    static bool IsOpen(std::string_view name) {
        for (engine::Scene scene : engine::SceneRegistry::LoadedScenes())
            if (scene.name() == name) return true;
        return false;
    }

    fs::path dataDir;
    // Kept after start-up so that a test can ask through isLoaded whether the loader scene is
    // still there.
    engine::Scene loader;
    int stepRuns = 0;
    int frameRuns = 0;
};

TEST_F(Startup, WithConsentTheLoaderReachesTheContextAndTheInterfaceAndBothListsRun) {
    engine::Prefs::SetBool("GDPR", true);
    StartLoader();
    Game::ContextRoot* root = nullptr;
    // Stops as soon as both the root and the interface scene are there. The limit of 120 frames,
    // two seconds at 1/60 s, turns a stuck start into a failed assertion instead of an endless
    // loop.
    for (int frame = 0; frame < 120 && !(root && IsOpen("UI")); ++frame) {
        RunFrames(1);
        // Looked up afresh after each frame, so the pointer reflects the scenes as they stand
        // after the last frame run.
        root = FindRoot();
    }
    ASSERT_NE(root, nullptr) << "the context scene never came";
    ASSERT_TRUE(IsOpen("UI")) << "the interface scene never came";
    EXPECT_FALSE(loader.isLoaded()) << "the loader's own scene goes once the context is up";

    Arvix::Core::IArContainer* container = Arvix::Core::ArContextRoot::Container();
    ASSERT_NE(container, nullptr);
    EXPECT_NE(container->Resolve<Game::RemoteSettings>(), nullptr);
    EXPECT_NE(container->Resolve<Game::IBuildVersion>(), nullptr);
    EXPECT_NE(container->Resolve<Game::IInputService>(), nullptr);
    EXPECT_NE(container->Resolve<Arvix::UI::IArUIService>(), nullptr);
    EXPECT_NE(container->Resolve<Arvix::Events::IArEventsService>(), nullptr);
    EXPECT_NE(container->Resolve<Arvix::Analytics::IArAnalyticsService>(), nullptr);
    EXPECT_NE(container->Resolve<Arvix::ECS::IArWorldsService>(), nullptr);
    EXPECT_NE(container->Resolve<Game::IGravityService>(), nullptr);
    EXPECT_NE(container->Resolve<Game::ITimeService>(), nullptr);
    EXPECT_NE(container->Resolve<Game::IAdsService>(), nullptr);
    EXPECT_NE(container->Resolve<Game::BagService>(), nullptr);
    EXPECT_NE(container->Resolve<Game::WorldModel>(), nullptr);
    EXPECT_NE(container->Resolve<Game::IReviewService>(), nullptr);
    auto* scenes = container->Resolve<Arvix::Scenes::IArScenesService>();
    ASSERT_NE(scenes, nullptr);
    EXPECT_TRUE(scenes->IsLoaded(Arvix::Generated::ArScenes::General_x_UI)) << "injected with the scenes database";
    auto* levels = container->Resolve<Game::ILevelsService>();
    ASSERT_NE(levels, nullptr);
    EXPECT_GT(levels->LevelsCount(), 0) << "injected with the levels database";
    auto* inventory = container->Resolve<Game::InventoryService>();
    ASSERT_NE(inventory, nullptr);

    // Both lists run: once per physics step and once per frame.
    const int steps = stepRuns, frames = frameRuns;
    // Start-up takes a varying number of frames, so these counts are only checked to be above
    // zero. They then serve as the baseline: with 40 frames counted here, frameRuns must read 70
    // after the next 30.
    EXPECT_GT(steps, 0);
    EXPECT_GT(frames, 0);
    RunFrames(30); // half a second: 30 frames of 1/60 s, 25 physics steps of 1/50 s give or take one
    EXPECT_EQ(frameRuns - frames, 30);
    // Physics time left over from earlier frames can push one step into or out of the measured
    // half second, so 24 to 26 steps pass, while the frame count must match exactly.
    EXPECT_NEAR(stepRuns - steps, 25, 1);
}

// The first level through the levels service of the running game: its objects become entities.
TEST_F(Startup, TheFirstLevelOpensWithItsObjectsAsEntities) {
    engine::Prefs::SetBool("GDPR", true);
    // Index 0 is the tutorial; the first level follows it.
    engine::Prefs::SetInt("ACTIVE_LEVEL", 1);
    StartLoader();
    for (int frame = 0; frame < 120 && !IsOpen("UI"); ++frame) RunFrames(1);
    ASSERT_TRUE(IsOpen("UI"));
    auto* levels = Arvix::Core::ArContextRoot::Container()->Resolve<Game::ILevelsService>();
    ASSERT_NE(levels, nullptr);

    // Capturing starts only after start-up, so the check below judges the messages of the level
    // load alone.
    engine::LogCapture log;
    bool loaded = false;
    // Completion is reported through the callback, so frames are run until it sets the flag, 60 at
    // most.
    levels->LoadLevel([&] { loaded = true; });
    for (int frame = 0; frame < 60 && !loaded; ++frame) RunFrames(1);
    ASSERT_TRUE(loaded);
    RunFrames(2);
    EXPECT_TRUE(IsOpen("Episode 1 Level 1-1"));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0u) << log.Joined();

    ecs::World& world = Arvix::Core::ArContextRoot::Container()->Resolve<Arvix::ECS::IArWorldsService>()->Default();
    // These three counts mirror the content of this level: 3 coins, 1 spawn point and 1 finish.
    // Editing the level means updating them.
    EXPECT_EQ((world.Filter<ecs::Inc<Game::Coin>>().Count()), 3);
    EXPECT_EQ((world.Filter<ecs::Inc<Game::SpawnPoint>>().Count()), 1);
    EXPECT_EQ((world.Filter<ecs::Inc<Game::Finish>>().Count()), 1);
}

// Leaves GDPR unset and runs all 120 frames with no early exit, the same span within which the
// test with consent must reach the interface.
TEST_F(Startup, WithoutConsentTheGameWaitsAtTheLoader) {
    StartLoader();
    RunFrames(120);
    EXPECT_TRUE(loader.isLoaded());
    EXPECT_EQ(FindRoot(), nullptr);
    // Both counters only ever go up, so a sum of zero proves that neither list ran.
    EXPECT_EQ(stepRuns + frameRuns, 0);
}

// Runs the executable headless on the test's data folder; true when it exits with 0.
bool RunGame(const fs::path& dataDir, const std::string& extra = {}) {
    // The folder must already exist, because the shell opens out.txt there before the game starts.
    // Paths are quoted to survive spaces, but extra is pasted in as it is, so callers quote their
    // own paths.
    const std::string command = std::string("\"") + GAME_BINARY + "\" --headless --frames 240 --data-dir \"" +
                                dataDir.string() + "\" " + extra + " > \"" + (dataDir / "out.txt").string() + "\" 2>&1";
    // The call blocks until the game has ended, so its files can be read straight afterwards. A
    // crash or a failed launch also gives a non-zero status.
    return std::system(command.c_str()) == 0;
}

// The executable itself: it starts in the loader, and what the session wrote is on disk at the end.
TEST_F(Startup, TheGameRunHeadlessSavesItsPreferencesOnQuit) {
    {
        // The game runs as a separate process and cannot see this process's memory, so consent has
        // to reach it through the file, saved before the launch.
        engine::PrefsStore prefs(dataDir / "prefs.json");
        prefs.SetBool("GDPR", true);
        ASSERT_TRUE(prefs.Save());
    }
    ASSERT_TRUE(RunGame(dataDir));
    // A fresh store, so the values come from the file and not from memory. LEVELS_MODELS was never
    // written by the test, so finding it proves that the game saved it.
    engine::PrefsStore prefs(dataDir / "prefs.json");
    prefs.Load();
    EXPECT_TRUE(prefs.GetBool("GDPR"));
    EXPECT_TRUE(prefs.HasKey("LEVELS_MODELS")) << "the levels service's models reach the disk";
}

// A run ended while start-up is still loading and fetching exits cleanly: under the sanitizers a
// coroutine left waiting at shutdown shows as a leak and a non-zero exit.
TEST_F(Startup, ARunEndedDuringStartUpExitsCleanly) {
    {
        engine::PrefsStore prefs(dataDir / "prefs.json");
        prefs.SetBool("GDPR", true);
        ASSERT_TRUE(prefs.Save());
    }
    // Four runs, of 2, 3, 4 and 5 frames, share one data folder. EXPECT_TRUE lets the remaining
    // lengths run after one fails, and the message names the length.
    for (int frames = 2; frames <= 5; ++frames)
        EXPECT_TRUE(RunGame(dataDir, "--frames " + std::to_string(frames))) << frames << " frames";
}

// A first start: the player clicks the consent pop-up's Accept button and the game goes on.
TEST_F(Startup, AFirstStartGoesOnOnceThePlayerClicksAccept) {
    // The button sits at the middle of the 960x540 screen, 212 pixels up from the bottom.
    const fs::path input = dataDir / "accept.txt";
    // The temporary stream closes at the end of this statement, so the script is fully on disk
    // before the game reads it. The x of 480 is half of 960, and press and release fall on frames
    // 20 and 21, well within the 240 frames run.
    std::ofstream(input) << "20 press -1 480 212\n21 release -1 480 212\n";
    ASSERT_TRUE(RunGame(dataDir, "--input \"" + input.string() + "\""));
    engine::PrefsStore prefs(dataDir / "prefs.json");
    prefs.Load();
    EXPECT_TRUE(prefs.GetBool("GDPR"));
    EXPECT_TRUE(prefs.HasKey("LEVELS_MODELS")) << "the context scene came up after the click";

    // The counter-check: the same run in an empty folder without the input script, showing that
    // consent came from the click. The folder lies inside dataDir, so TearDown removes it too.
    const fs::path untouched = dataDir / "untouched";
    fs::create_directories(untouched);
    ASSERT_TRUE(RunGame(untouched));
    engine::PrefsStore waiting(untouched / "prefs.json");
    waiting.Load();
    EXPECT_FALSE(waiting.GetBool("GDPR"));
    EXPECT_FALSE(waiting.HasKey("LEVELS_MODELS")) << "without the click the game waits at the loader";
}

} // namespace
