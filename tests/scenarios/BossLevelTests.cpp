// The boss level (content/scenes/levels/boss-1.json) run headless through the real
// main loop: the context root of the design guide, the player placed where a test needs it, the
// level loaded beside them. The player's spawn is another system's work; the test stands in for it
// by giving the player its hit points.
#include "Support/EngineTest.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <boost/json.hpp>

#include "Arvix/Core/ArContextRoot.h"
#include "Arvix/ECS/ArEntityMappingService.h"
#include "Arvix/ECS/IArWorldsService.h"
#include "Arvix/Generated/ArTags.h"
#include "Ecs/World.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Scene.h"
#include "Engine/Objects/Transform.h"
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
#include "Game/Components/Destroy.h"
#include "Game/Components/Health.h"
#include "Game/Components/BossMovement.h"
#include "Game/Components/CanMove.h"
#include "Arvix/UI/IArUIService.h"
#include "Arvix/Generated/ArScreens.h"
#include "Game/Context/GameRegistration.h"
#include "Game/Context/GameSystems.h"
#include "Game/Context/SystemRegistry.h"
#include "Game/Services/Inventory/InventoryService.h"
#include "Tq/Async/UnityLoops.h"

namespace {

namespace fs = std::filesystem;

const fs::path kContent = GAME_CONTENT_DIR;
const fs::path kLevel = kContent / "scenes" / "levels" / "boss-1.json";
constexpr const char* kPlayerPrefab = "92e1aa40-46ac-4998-bd2d-0e9a698af25e";

class BossLevel : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Prefs::DeleteAll();
        Arvix::ECS::ArEntityMappingService::Clean();
        engine::Application::SetHeadless(true);
        engine::Clock::UseVirtual(std::chrono::nanoseconds(16'666'667));
        Game::RegisterGameTypes();
        Game::RegisterGameSystems(Game::SystemRegistry::Global());
        Game::StartAsyncLoops();
        dataDir = fs::temp_directory_path() / ("boss-level-" + std::to_string(::getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dataDir);
        fs::create_directories(dataDir);
    }
    void TearDown() override {
        if (runner) runner->Finish();
        runner.reset();
        engine::Prefs::DeleteAll();
        fs::remove_all(dataDir);
        EngineTest::TearDown();
    }

    // The design guide's context root and the player at `at`, then the level beside them.
    void Open(engine::Vector2 at) {
        std::ifstream in(kContent / "scenes" / "debug" / "design-guide.json");
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        boost::json::object guide = boost::json::parse(text).as_object();
        boost::json::array objects;
        for (const boost::json::value& object : guide["objects"].as_array())
            if (object.as_object().at("name") == "ContextRoot") objects.push_back(object);
        objects.push_back(boost::json::object{
            {"fileId", 900},
            {"name", "Player"},
            {"prefab", kPlayerPrefab},
            {"transform", {{"position", {{"x", at.x}, {"y", at.y}, {"z", 0}}}}}});
        boost::json::object wrapper{{"id", "0f3e2d1c-0000-4000-8000-00000000beef"},
                                    {"kind", "scene"},
                                    {"name", "Boss Level Test"},
                                    {"objects", objects}};
        const fs::path file = dataDir / "wrapper.json";
        std::ofstream(file) << boost::json::serialize(wrapper);

        engine::RunOptions options;
        options.headless = true;
        options.dataDir = dataDir;
        options.scene = file;
        options.seed = 0;
        runner = std::make_unique<engine::Runner>(options);
        std::string error;
        ASSERT_TRUE(runner->Start(error)) << error;
        Frames(2);
        engine::SceneManager::LoadSceneFileAsync(kLevel);
        Frames(3);
        ASSERT_NE(Find("Floor"), nullptr) << "the level never loaded";
        player = Entity(Find("Player"));
        ASSERT_TRUE(World().IsAlive(player));
        World().GetOrAdd<Game::Health>(player)->Amount = Inventory()->Hearts();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) runner->Frame();
    }

    static engine::GameObject* Find(std::string_view name) {
        for (engine::Scene scene : engine::SceneRegistry::LoadedScenes())
            for (engine::GameObject* object : scene.GetRootGameObjects())
                if (object->name() == name && !object->IsDestroying()) return object;
        return nullptr;
    }
    static ecs::Entity Entity(engine::GameObject* object) {
        ecs::Entity entity;
        if (object) Arvix::ECS::ArEntityMappingService::GetEntity(object, entity);
        return entity;
    }
    static ecs::World& World() {
        return Arvix::Core::ArContextRoot::Container()->Resolve<Arvix::ECS::IArWorldsService>()->Default();
    }
    static Game::InventoryService* Inventory() {
        return Arvix::Core::ArContextRoot::Container()->Resolve<Game::InventoryService>();
    }
    static void Place(engine::GameObject* object, engine::Vector2 at) {
        auto* body = object->GetComponent<engine::Rigidbody2D>();
        body->SetPosition(at);
        body->SetVelocity({0.0f, 0.0f});
        body->SetAngularVelocity(0.0f);
    }
    int HitPoints() { return World().Get<Game::Health>(player)->Amount; }

    fs::path dataDir;
    std::unique_ptr<engine::Runner> runner;
    ecs::Entity player;
};

TEST_F(BossLevel, TheBossWaitsForItsStartThenChasesAlongItsPathAndItsMouthKills) {
    Open({-5.0f, -2.0f});
    // Play goes on behind the game screen; with it closed over the interface the boss holds.
    Arvix::Core::ArContextRoot::Container()->Resolve<Arvix::UI::IArUIService>()->ShowScreen(
        Arvix::Generated::ArScreens::Screens_x_Game);
    engine::GameObject* bossObject = Find("Boss");
    ASSERT_NE(bossObject, nullptr);
    const ecs::Entity boss = Entity(bossObject);
    ASSERT_TRUE(World().IsAlive(boss));
    auto* bossBody = bossObject->GetComponent<engine::Rigidbody2D>();
    Frames(10);
    EXPECT_FALSE(World().Has<Game::CanMove>(boss)) << "it waits for its start trigger";
    EXPECT_NEAR(bossBody->velocity().magnitude(), 0.0f, 1e-4f);
    engine::GameObject* playerObject = Find("Player");
    const float startX = bossBody->position().x;

    // The player walks into the start trigger and stands there.
    Place(playerObject, {-1.0f, -2.4f});
    Frames(5);
    EXPECT_TRUE(World().Has<Game::CanMove>(boss)) << "the start trigger never switched the boss on";
    Frames(30);
    EXPECT_GT(bossBody->position().x, startX) << "it chases along its path";
    Frames(600);
    const Game::Destroy* destroy = World().IsAlive(player) ? World().Get<Game::Destroy>(player) : nullptr;
    EXPECT_TRUE(!World().IsAlive(player) || (destroy && destroy->DamageTag == Arvix::Generated::ArTags::Enemy_x_Boss))
        << "the boss reached the player and its mouth did not kill";
    EXPECT_LT(bossBody->position().x, 26.0f) << "it never leaves its path";
}

} // namespace
