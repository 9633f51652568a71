// The hazards level (content/scenes/levels/episode1-level2-1.json) run headless through the real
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
#include "Game/Components/Vase.h"
#include "Game/Context/GameRegistration.h"
#include "Game/Context/GameSystems.h"
#include "Game/Context/SystemRegistry.h"
#include "Game/Services/Inventory/InventoryService.h"
#include "Tq/Async/UnityLoops.h"

namespace {

namespace fs = std::filesystem;

const fs::path kContent = GAME_CONTENT_DIR;
const fs::path kLevel = kContent / "scenes" / "levels" / "episode1-level2-1.json";
constexpr const char* kPlayerPrefab = "92e1aa40-46ac-4998-bd2d-0e9a698af25e";

class Hazards : public testing_support::EngineTest {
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
        dataDir = fs::temp_directory_path() / ("hazards-" + std::to_string(::getpid()) + "-" +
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
                                    {"name", "Hazards Test"},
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

TEST_F(Hazards, SpikesTakeAHeartAndTheSavedHeartsFollow) {
    Open({-14.0f, -1.0f});
    ASSERT_EQ(HitPoints(), 3);
    Frames(60);
    EXPECT_EQ(HitPoints(), 2) << "one hit on entering the spikes, not one per step while inside";
    EXPECT_EQ(Inventory()->Hearts(), 2);
    EXPECT_EQ(engine::Prefs::GetInt("HEARTS", -1), 2);
}

TEST_F(Hazards, TheDeathZoneRequestsThePlayersDestructionWithTheAbyssAsCause) {
    Open({16.5f, 0.0f});
    EXPECT_FALSE(World().Has<Game::Destroy>(player));
    Frames(90);
    ASSERT_TRUE(World().IsAlive(player));
    const Game::Destroy* destroy = World().Get<Game::Destroy>(player);
    ASSERT_NE(destroy, nullptr) << "the player fell into the abyss and nothing asked for its end";
    EXPECT_EQ(destroy->DamageTag, Arvix::Generated::ArTags::Objects_x_Abyss);
}

// The crate is dropped from rest onto the player lying on the floor; only a fall from high enough
// squeezes the player between crate and floor harder than its crush impulse.
struct Drop {
    float height;
    bool crushes;
};
class CrateDrop : public Hazards, public ::testing::WithParamInterface<Drop> {};

TEST_P(CrateDrop, CrushesThePlayerOnlyFromHighEnough) {
    Open({-20.0f, -2.5f});
    Frames(30);
    engine::GameObject* crate = Find("Crate");
    ASSERT_NE(crate, nullptr);
    const engine::Vector2 top = Find("Player")->GetComponent<engine::Rigidbody2D>()->position();
    Place(crate, {top.x, top.y + 1.0f + GetParam().height});
    Frames(90);
    // A crushed player may already be gone: its death waits for no animation.
    const bool destroyed = !World().IsAlive(player) || World().Has<Game::Destroy>(player);
    EXPECT_EQ(destroyed, GetParam().crushes);
}
INSTANTIATE_TEST_SUITE_P(Heights, CrateDrop, ::testing::Values(Drop{0.5f, false}, Drop{6.0f, true}));

TEST_F(Hazards, AVaseDroppedOnTheFloorBurstsIntoFragmentsThatGoLater) {
    Open({-22.0f, -2.5f});
    engine::GameObject* vase = Find("Vase (1)");
    ASSERT_NE(vase, nullptr);
    Place(vase, {-7.0f, 3.0f});
    Frames(120);
    EXPECT_EQ(Find("Vase (1)"), nullptr) << "the burst vase is destroyed";
    engine::GameObject* fragments = Find("Fragments");
    ASSERT_NE(fragments, nullptr) << "the shards were released into the level";
    int flying = 0;
    for (engine::Transform* child : fragments->transform()->children()) {
        auto* body = child->gameObject()->GetComponent<engine::Rigidbody2D>();
        if (child->gameObject()->activeInHierarchy() && body && body->simulated()) ++flying;
    }
    EXPECT_EQ(flying, 3);
    Frames(180);
    EXPECT_TRUE(fragments->transform()->children().empty()) << "the shards go after their destroy time";
}

// A crate dropped on the explosion box sets it off; its blast breaks the vase beside it and hits
// the player on its other side once. Being thrown against the box does not hurt on its own.
TEST_F(Hazards, AnExplosionBreaksAVaseAndHitsThePlayerOnce) {
    Open({11.0f, -2.4f});
    engine::GameObject* vase = Find("Vase (1)");
    ASSERT_NE(vase, nullptr);
    Place(vase, {13.0f, -2.4f});
    Frames(30);
    ASSERT_EQ(HitPoints(), 3);
    ASSERT_NE(Find("Explosive (no fuse)"), nullptr);
    Place(Find("Crate"), {12.0f, 2.5f});
    Frames(60);
    EXPECT_EQ(Find("Explosive (no fuse)"), nullptr) << "the box blew up when the crate landed on it";
    EXPECT_EQ(Find("Vase (1)"), nullptr) << "the blast broke the vase";
    EXPECT_NE(Find("Fragments"), nullptr);
    EXPECT_EQ(HitPoints(), 2);
    Frames(120);
    EXPECT_EQ(HitPoints(), 2) << "one hit point for the one explosion";
    EXPECT_EQ(Inventory()->Hearts(), 2);
}

TEST_F(Hazards, RestingOnAnExplosiveDoesNotHurt) {
    Open({12.0f, -1.0f});
    Frames(60);
    EXPECT_NE(Find("Explosive (no fuse)"), nullptr) << "a soft landing does not set the box off";
    EXPECT_EQ(HitPoints(), 3) << "an explosive hurts only by its blast";
}

} // namespace
