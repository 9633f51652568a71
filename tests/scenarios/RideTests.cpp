// A player standing on a path platform is carried by it: the platform goes back and forth at
// constant speed, pausing at each end, and the player, with no input, stays on it for 300 physics
// steps. Run headless through the real main loop.
#include "Support/EngineTest.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "Arvix/ECS/ArEntityMappingService.h"
#include "Arvix/ECS/IArWorldsService.h"
#include "Arvix/Core/ArContextRoot.h"
#include "Ecs/World.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/ObjectSystem.h"
#include "Engine/Objects/Scene.h"
#include "Engine/Physics/Physics2D.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Platform/Runner.h"
#include "Engine/Prefs/Prefs.h"
#include "Engine/Scenes/AssetIndex.h"
#include "Engine/Scenes/Assets.h"
#include "Engine/Scenes/Prefabs.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/Sdk/Sdk.h"
#include "Game/Components/BottomWideCollision.h"
#include "Game/Components/PlayerStuckHelpEffectCooldown.h"
#include "Game/Context/GameRegistration.h"
#include "Game/Context/GameSystems.h"
#include "Game/Context/SystemRegistry.h"
#include "Tq/Async/UnityLoops.h"

namespace {

namespace fs = std::filesystem;

const fs::path kScene = fs::path(GAME_TEST_DATA_DIR) / "Game" / "ride-platform.json";

// The player as one frame left it.
struct Sample {
    int frame = 0;
    engine::Vector2 position{};
    engine::Vector2 velocity{};
    bool grounded = false;      // a wide contact from below
    bool stuckHelped = false;   // the stuck help's cooldown runs
    engine::Vector2 platform{}; // the platform the player rides
};

class Ride : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Game::RegisterGameTypes();
        Game::RegisterGameSystems(Game::SystemRegistry::Global());
        Game::StartAsyncLoops();
        dataDir = fs::temp_directory_path() / ("ride-" + std::to_string(::getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dataDir);
        fs::create_directories(dataDir);
    }
    void TearDown() override {
        EngineTest::TearDown();
        fs::remove_all(dataDir);
    }

    // Runs the scene for `frames` frames under the script (docs/scripted-input.md) and samples
    // the player after every frame.
    std::vector<Sample> Play(const std::string& script, int frames) {
        Fresh();
        const fs::path file = dataDir / "script.txt";
        std::ofstream(file) << script;
        engine::RunOptions options;
        options.headless = true;
        options.dataDir = dataDir;
        options.scene = kScene;
        options.inputFile = file;
        options.seed = 0;
        engine::Runner runner(options);
        std::string error;
        EXPECT_TRUE(runner.Start(error)) << error;
        std::vector<Sample> samples;
        for (int frame = 0; frame < frames && runner.Frame(); ++frame) samples.push_back(Read(frame));
        runner.Finish();
        return samples;
    }

    // Each run starts from a clean engine, as a new process would.
    void Fresh() {
        RestartEngine();
        Arvix::ECS::ArEntityMappingService::Clean();
        engine::Application::SetHeadless(true);
        engine::Clock::UseVirtual(std::chrono::nanoseconds(16'666'667));
        Game::StartAsyncLoops();
    }

    static Sample Read(int frame) {
        Sample sample{.frame = frame};
        engine::GameObject* player = nullptr;
        for (engine::Scene scene : engine::SceneRegistry::LoadedScenes())
            for (engine::GameObject* object : scene.GetRootGameObjects())
                if (object->name() == "Player") player = object;
        for (engine::Scene scene : engine::SceneRegistry::LoadedScenes())
            for (engine::GameObject* object : scene.GetRootGameObjects())
                if (object->name() == "Ride Platform")
                    if (const auto* platform = object->GetComponent<engine::Rigidbody2D>())
                        sample.platform = platform->position();
        if (!player) return sample;
        const auto* body = player->GetComponent<engine::Rigidbody2D>();
        if (!body) return sample;
        sample.position = body->position();
        sample.velocity = body->velocity();
        ecs::Entity entity;
        auto* container = Arvix::Core::ArContextRoot::Container();
        auto* worlds = container ? container->Resolve<Arvix::ECS::IArWorldsService>() : nullptr;
        if (worlds && Arvix::ECS::ArEntityMappingService::GetEntity(player, entity)) {
            sample.grounded = worlds->Default().Has<Game::BottomWideCollision>(entity);
            sample.stuckHelped = worlds->Default().Has<Game::PlayerStuckHelpEffectCooldown>(entity);
        }
        return sample;
    }

    fs::path dataDir;
};

TEST_F(Ride, ThePlayerStaysOnAMovingPlatformFor300Steps) {
    // 300 steps of 0.02 s are 6 s, 360 frames: three legs of 3 s with their pauses.
    const std::vector<Sample> samples = Play("", 370);
    ASSERT_EQ(samples.size(), 370u);
    float travelled = 0.0f;
    for (std::size_t i = 30; i < samples.size(); ++i) {
        const Sample& s = samples[i];
        SCOPED_TRACE("frame " + std::to_string(s.frame));
        ASSERT_LT(std::abs(s.position.x - s.platform.x), 1.2f) << "still over the platform";
        ASSERT_GT(s.position.y, s.platform.y) << "on top of it";
        ASSERT_LT(s.position.y - s.platform.y, 1.0f) << "not thrown off";
        travelled = std::max(travelled, s.platform.x);
    }
    EXPECT_GT(travelled, 5.5f) << "the platform went the whole way";
    EXPECT_NEAR(samples.back().position.x, samples.back().platform.x, 1.2f);
}

} // namespace
