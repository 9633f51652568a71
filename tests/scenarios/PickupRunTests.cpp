// Levels played through the levels service and the real main loop: the player spawns at the
// level's spawn point and rolls right under scripted input, taking what lies on its way.
#include "Support/EngineTest.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <boost/json.hpp>

#include "Arvix/Core/ArContextRoot.h"
#include "Arvix/ECS/ArEntityMappingService.h"
#include "Arvix/ECS/IArWorldsService.h"
#include "Arvix/Generated/ArTags.h"
#include "Ecs/World.h"
#include "Engine/Objects/GameObject.h"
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
#include "Game/Components/Health.h"
#include "Game/Components/Player.h"
#include "Game/Context/GameRegistration.h"
#include "Game/Context/GameSystems.h"
#include "Game/Context/SystemRegistry.h"
#include "Game/Services/Inventory/BagService.h"
#include "Game/Services/Inventory/InventoryService.h"
#include "Game/Services/Levels/ILevelsService.h"
#include "Tq/Async/UnityLoops.h"

namespace {

namespace fs = std::filesystem;

// The source content is only read; a test that needs a changed level edits a copy inside its own
// data folder.
const fs::path kContent = GAME_CONTENT_DIR;
const fs::path kTestData = GAME_TEST_DATA_DIR;

// A test calls Play once to start the runner on a small wrapper scene, then alternates between
// running frames and reading the game's state through the static helpers. The helpers that go
// through the container need Play to have run first.
class LevelRun : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Arvix::ECS::ArEntityMappingService::Clean();
        engine::Application::SetHeadless(true);
        // A virtual step of 16,666,667 ns makes a frame one sixtieth of a second of game time, so
        // frame limits are durations: 600 frames are ten seconds, however fast the machine runs.
        engine::Clock::UseVirtual(std::chrono::nanoseconds(16'666'667));
        Game::RegisterGameTypes();
        Game::RegisterGameSystems(Game::SystemRegistry::Global());
        Game::StartAsyncLoops();
        // The process id and the test name keep tests that run in parallel out of each other's
        // folders; the removal below clears what an earlier process with the same id may have
        // left.
        dataDir = fs::temp_directory_path() / ("level-run-" + std::to_string(::getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dataDir);
        fs::create_directories(dataDir);
    }
    void TearDown() override {
        // The runner finishes while the engine and the data folder still exist, so the folder goes
        // last. It is null when a test ends before Play has created it.
        if (runner) runner->Finish();
        runner.reset();
        EngineTest::TearDown();
        fs::remove_all(dataDir);
    }

    // A copy of the content whose second level is the test scene `scene` (under tests/data/Game).
    fs::path ContentWithLevel(const std::string& scene) {
        const fs::path content = dataDir / "content";
        fs::copy(kContent, content, fs::copy_options::recursive);
        const fs::path sceneFile = kTestData / "Game" / scene;
        // The prefix keeps the copy from clashing with a level file of the same name, as copy_file
        // fails on an existing target: pickups-run.json becomes test-pickups-run.json.
        fs::copy_file(sceneFile, content / "scenes" / "levels" / ("test-" + scene));
        // The database refers to scenes by id, not by path, so the id is read from the scene
        // itself.
        const std::string id = std::string(Read(sceneFile).as_object().at("id").as_string());

        const fs::path databaseFile = content / "levels" / "LevelsDatabase.json";
        boost::json::value database = Read(databaseFile);
        // A reference into `database`, not a copy: the edit below has to show up when the whole
        // value is serialized.
        boost::json::array& levels =
            database.at("data").at("_locationContainers").as_array().at(0).at("levelData").as_array();
        // Replaces the level's whole scene list, so the test scene is its only sub-level. Position
        // 1 here is the index the test passes to Play.
        levels.at(1).as_object()["_scenes"] = boost::json::array{boost::json::object{{"asset", id}}};
        std::ofstream(databaseFile) << boost::json::serialize(database);
        return content;
    }

    // The design guide's context root alone, then level `index` loaded by the levels service with
    // the right arrow held from the start.
    void Play(std::int32_t index, const fs::path& content = kContent) {
        boost::json::object guide = Read(kContent / "scenes" / "debug" / "design-guide.json").as_object();
        boost::json::array objects;
        // Copies just the root object that sets up the container; the guide's floor and player
        // stay out, so the Player that Find returns later comes from the loaded level.
        for (const boost::json::value& object : guide["objects"].as_array())
            if (object.as_object().at("name") == "ContextRoot") objects.push_back(object);
        boost::json::object wrapper{{"id", "0f3e2d1c-0000-4000-8000-0000000a11ce"},
                                    {"kind", "scene"},
                                    {"name", "Level Run"},
                                    {"objects", objects}};
        const fs::path file = dataDir / "wrapper.json";
        std::ofstream(file) << boost::json::serialize(wrapper);
        const fs::path input = dataDir / "input.txt";
        // At 60 frames a second this range lasts over 27 minutes, far beyond the frame limits used
        // here, so the key stays down for the whole test.
        std::ofstream(input) << "1-100000 hold RightArrow\n";

        engine::RunOptions options;
        options.headless = true;
        options.dataDir = dataDir;
        options.scene = file;
        options.inputFile = input;
        options.contentDir = content;
        options.seed = 0;
        runner = std::make_unique<engine::Runner>(options);
        std::string error;
        ASSERT_TRUE(runner->Start(error)) << error;
        // The container comes from the wrapper scene's context root, so the scene gets two frames
        // before the levels service is resolved.
        Frames(2);
        Levels()->SetActiveLevel(index);
        Levels()->LoadLevel();
        ASSERT_TRUE(RunUntil([] { return Find("Player") != nullptr; }, 120)) << "no player was spawned";
    }

    static boost::json::value Read(const fs::path& file) {
        std::ifstream in(file);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return boost::json::parse(text);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) runner->Frame();
    }
    // Runs frames until `done` holds, at most `limit` of them.
    bool RunUntil(const std::function<bool()>& done, int limit) {
        // The condition is checked before each frame and once more after the last: a limit of 2
        // runs at most two frames with three checks, and a condition that already holds runs none.
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            runner->Frame();
        }
        return done();
    }

    // Looks at root objects only and matches the start of the name, so a suffix after "Player"
    // does no harm. Objects being destroyed are skipped; the first match wins.
    static engine::GameObject* Find(std::string_view name) {
        for (engine::Scene scene : engine::SceneRegistry::LoadedScenes())
            for (engine::GameObject* object : scene.GetRootGameObjects())
                if (object->name().starts_with(name) && !object->IsDestroying()) return object;
        return nullptr;
    }
    static float PlayerX() {
        engine::GameObject* player = Find("Player");
        // Without a player the result is far to the left, so a wait such as `PlayerX() > 1.0f`
        // keeps waiting instead of reading a null object.
        return player ? player->GetComponent<engine::Rigidbody2D>()->position().x : -1e9f;
    }
    // Gives a default entity when the object is null or has no mapping.
    static ecs::Entity Entity(engine::GameObject* object) {
        ecs::Entity entity;
        if (object) Arvix::ECS::ArEntityMappingService::GetEntity(object, entity);
        return entity;
    }
    static ecs::World& World() { return Container()->Resolve<Arvix::ECS::IArWorldsService>()->Default(); }
    static Arvix::Core::IArContainer* Container() { return Arvix::Core::ArContextRoot::Container(); }
    static Game::ILevelsService* Levels() { return Container()->Resolve<Game::ILevelsService>(); }
    static Game::InventoryService* Inventory() { return Container()->Resolve<Game::InventoryService>(); }
    static Game::BagService* Bag() { return Container()->Resolve<Game::BagService>(); }

    // `saved` overlaps the other two: two coins and a heart, all secured, give 2, 1 and 3.
    struct Counts {
        int coins = 0;
        int hearts = 0;
        int saved = 0;
    };
    static Counts BagCounts() {
        Counts counts;
        for (const Game::BagItem& item : Bag()->Items()) {
            if (item.Tag == Arvix::Generated::ArTags::Pickable_x_Coin) ++counts.coins;
            if (item.Tag == Arvix::Generated::ArTags::Pickable_x_Heart) ++counts.hearts;
            if (item.Saved) ++counts.saved;
        }
        return counts;
    }

    fs::path dataDir;
    std::unique_ptr<engine::Runner> runner;
};

// tests/data/Game/pickups-run.json: two coins and a heart, a checkpoint, one more coin, the finish.
TEST_F(LevelRun, CoinsAndAHeartReachTheBagTheCheckpointSecuresThemAndTheFinishPaysTheCoins) {
    const fs::path content = ContentWithLevel("pickups-run.json");
    Play(1, content);
    // One heart short, so that the heart on the way has room to add one.
    Inventory()->SetHeart(2);
    // The inventory's hearts and the entity's health are separate values, so both start at 2 and
    // both are checked for 3 later.
    World().Get<Game::Health>(Entity(Find("Player")))->Amount = 2;

    ASSERT_TRUE(RunUntil([] { return PlayerX() > 1.0f; }, 600)) << "the player never passed the checkpoint";
    Frames(2);
    Counts counts = BagCounts();
    EXPECT_EQ(counts.coins, 2);
    EXPECT_EQ(counts.hearts, 1);
    EXPECT_EQ(counts.saved, 3) << "the checkpoint secures everything taken before it";
    EXPECT_EQ(Inventory()->CoinCounter(), 0) << "coins are paid only when the level is completed";
    EXPECT_EQ(World().Get<Game::Health>(Entity(Find("Player")))->Amount, 3);
    EXPECT_EQ(Inventory()->Hearts(), 3) << "the heart taken is kept as a saved heart";
    // The default of -1 tells a missing key from a stored number.
    EXPECT_EQ(engine::Prefs::GetInt("HEARTS", -1), 3);

    ASSERT_TRUE(RunUntil([] { return PlayerX() > 6.0f; }, 600)) << "the player never passed the last coin";
    Frames(2);
    counts = BagCounts();
    EXPECT_EQ(counts.coins, 3);
    // Now three coins and a heart are in the bag, four items, of which the first three stay saved.
    EXPECT_EQ(counts.saved, 3) << "a coin after the checkpoint is not secured";

    bool completed = false;
    // Subscribed before the finish is reached, because the wait below learns of the completion
    // only through this callback.
    const engine::Subscription done =
        Levels()->OnLevelCompleted().Subscribe([&](std::int32_t index) { completed = index == 1; });
    ASSERT_TRUE(RunUntil([&] { return completed; }, 1200)) << "the finish never completed the level";
    // The unsecured third coin is paid too, and the heart does not count as a coin: the counter
    // goes from 0 to 3.
    EXPECT_EQ(Inventory()->CoinCounter(), 3);
    EXPECT_EQ(engine::Prefs::GetInt("Coins", -1), 3);
    EXPECT_EQ(Inventory()->Hearts(), 3);
}

} // namespace
