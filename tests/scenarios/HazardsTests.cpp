// The hazards level (content/scenes/levels/episode1-level2-1.json), and the mechanisms and
// water-and-light levels (episode1-level6-1.json, episode1-level7-1.json) for the zones, run
// headless through the real main loop: the context root of the design guide, the player placed
// where a test needs it, the level loaded beside them. The player's spawn is another system's work;
// the test stands in for it by giving the player its hit points.
#include "Support/EngineTest.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "Arvix/Core/ArContextRoot.h"
#include "Arvix/ECS/ArEntityMappingService.h"
#include "Arvix/ECS/IArWorldsService.h"
#include "Arvix/Generated/ArTags.h"
#include "Ecs/World.h"
#include "Engine/Graphics/LineRenderer.h"
#include "Engine/Input/Input.h"
#include "Engine/Loop/MainLoop.h"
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
#include "Game/Components/AffectedByLaser.h"
#include "Game/Components/ConveyorMode.h"
#include "Game/Components/Destroy.h"
#include "Game/Components/Health.h"
#include "Game/Components/Player.h"
#include "Game/Components/PushCooldown.h"
#include "Game/Components/Vase.h"
#include "Game/Context/GameRegistration.h"
#include "Game/Context/GameSystems.h"
#include "Game/Context/SystemRegistry.h"
#include "Game/Services/Input/IInputService.h"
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
        feed.Unsubscribe();
        if (runner) runner->Finish();
        runner.reset();
        EngineTest::TearDown();
        fs::remove_all(dataDir);
    }

    // The design guide's context root and the player at `at`, then the level beside them, known
    // to be loaded by one of its objects.
    void Open(engine::Vector2 at, const fs::path& level = kLevel, std::string_view landmark = "Floor") {
        std::ifstream in(kContent / "scenes" / "debug" / "design-guide.json");
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        boost::json::object guide = boost::json::parse(text).as_object();
        boost::json::array objects;
        for (const boost::json::value& object : guide["objects"].as_array())
            if (object.as_object().at("name") == "ContextRoot") objects.push_back(object);
        objects.push_back(boost::json::object{{"fileId", 900},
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
        // The test's own keys, applied after the runner's platform stage like a script's lines.
        feed = engine::MainLoop::Get().AddHook(engine::LoopStage::PlatformEvents, 1, [this] {
            auto actions = std::move(pending);
            pending.clear();
            for (auto& action : actions) action();
        });
        engine::SceneManager::LoadSceneFileAsync(level);
        Frames(3);
        ASSERT_NE(Find(landmark), nullptr) << "the level never loaded";
        player = Entity(Find("Player"));
        ASSERT_TRUE(World().IsAlive(player));
        World().GetOrAdd<Game::Health>(player)->Amount = Inventory()->Hearts();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) runner->Frame();
    }
    void Key(engine::KeyCode key, bool down) {
        pending.push_back([key, down] { down ? engine::Input::PressKey(key) : engine::Input::ReleaseKey(key); });
    }
    // A tap as a finger gives it: a tenth of a second, so that a physics step sees it.
    void Tap(engine::KeyCode key) {
        Key(key, true);
        Frames(6);
        Key(key, false);
        Frames(1);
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
    std::vector<std::function<void()>> pending;
    engine::Subscription feed;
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
// Names the case in failure output and in the listing, so ctest names stay stable.
void PrintTo(const Drop& c, std::ostream* os) { *os << "height" << c.height; }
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

// ---- Zones and mechanisms: the conveyor, force streams, spring and trampoline of the mechanisms
// level; the pool, laser, mirror and door, and trap of the water-and-light level ----

const fs::path kMechanismsLevel = kContent / "scenes" / "levels" / "episode1-level6-1.json";
const fs::path kWaterLevel = kContent / "scenes" / "levels" / "episode1-level7-1.json";
constexpr float kGravity = 9.81f;

class Zones : public Hazards {
protected:
    void OpenMechanisms(engine::Vector2 at) { Open(at, kMechanismsLevel, "Floor 1"); }
    void OpenWater(engine::Vector2 at, const fs::path& level = kWaterLevel) { Open(at, level, "Floor 1"); }

    bool RunUntil(const std::function<bool()>& done, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }
    static engine::Rigidbody2D* Body(std::string_view name) {
        engine::GameObject* object = Find(name);
        return object ? object->GetComponent<engine::Rigidbody2D>() : nullptr;
    }
    static Game::IInputService* Input() {
        return Arvix::Core::ArContextRoot::Container()->Resolve<Game::IInputService>();
    }
    // The highest point the body reaches before it comes down again, from where it is now.
    float Apex(engine::Rigidbody2D* body, int frames = 240) {
        float top = body->position().y;
        for (int frame = 0; frame < frames && body->velocity().y > -0.5f; ++frame) {
            Frames(1);
            top = std::max(top, body->position().y);
        }
        return top;
    }
};

TEST_F(Zones, AConveyorCarriesTheBallToItsEndAndPushesItOff) {
    OpenMechanisms({4.0f, -2.5f});
    Frames(10);
    ASSERT_TRUE(World().Has<Game::ConveyorMode>(player)) << "a ball resting on the conveyor is taken over";
    EXPECT_FALSE(Input()->IsActive()) << "the conveyor takes the controls";
    Frames(30);
    engine::Rigidbody2D* body = Body("Player");
    EXPECT_NEAR(body->velocity().magnitude(), 4.0f, 0.4f) << "carried at the conveyor's speed";
    EXPECT_GT(body->velocity().x, 3.5f);

    ASSERT_TRUE(RunUntil([&] { return !World().Has<Game::ConveyorMode>(player); }, 180))
        << "the ball never left the conveyor";
    EXPECT_GT(body->position().x, 8.5f) << "it left at the conveyor's end";
    const Game::PushCooldown* push = World().Get<Game::PushCooldown>(player);
    ASSERT_NE(push, nullptr) << "leaving the conveyor pushes the ball off";
    EXPECT_GT(push->Direction.x, 0.9f) << "along the conveyor's last stretch";
    Frames(30);
    EXPECT_TRUE(Input()->IsActive()) << "the controls come back once the push is over";
    EXPECT_GT(body->position().x, 9.5f) << "the ball rolls on off the conveyor";
}

// The crate stood in either stream of the mechanisms level: the stream with a speed threshold lifts
// it no faster than the threshold, lets it over its top only a little and brakes its fall back;
// the steady one throws it well above.
struct StreamCase {
    float x;
    bool threshold;
};
void PrintTo(const StreamCase& c, std::ostream* os) { *os << "x" << c.x << (c.threshold ? "_threshold" : "_plain"); }
class ForceStreamLift : public Zones, public ::testing::WithParamInterface<StreamCase> {};

TEST_P(ForceStreamLift, LiftsTheCrateAndOnlyTheThresholdHoldsItsRiseBack) {
    OpenMechanisms({2.0f, -2.5f});
    engine::GameObject* crate = Find("Crate");
    ASSERT_NE(crate, nullptr);
    Place(crate, {GetParam().x, -2.5f});
    engine::Rigidbody2D* body = crate->GetComponent<engine::Rigidbody2D>();
    float top = body->position().y;
    float fastestRise = 0.0f;
    float fastestFall = 0.0f;
    for (int frame = 0; frame < 240; ++frame) {
        Frames(1);
        top = std::max(top, body->position().y);
        fastestRise = std::max(fastestRise, body->velocity().y);
        fastestFall = std::max(fastestFall, -body->velocity().y);
    }
    EXPECT_GT(top, 2.0f) << "lifted to the top of the stream";
    if (GetParam().threshold) {
        EXPECT_LT(fastestRise, 8.0f) << "never rising faster than the threshold";
        EXPECT_LT(top, 4.5f) << "held near the stream's top";
        // Falling back against the stream faster than its down threshold, the crate is braked.
        EXPECT_GT(fastestFall, 3.0f);
        EXPECT_LT(fastestFall, 5.0f);
    } else {
        EXPECT_GT(fastestRise, 8.0f);
        EXPECT_GT(top, 5.0f) << "thrown well above the stream";
    }
}
INSTANTIATE_TEST_SUITE_P(Streams, ForceStreamLift,
                         ::testing::Values(StreamCase{16.0f, true}, StreamCase{22.0f, false}));

TEST_F(Zones, TheBallSplashesIntoTheWaterSwimsAndJumpsOut) {
    OpenWater({10.5f, 2.0f});
    ASSERT_TRUE(RunUntil([] { return Find("Splash") != nullptr; }, 90)) << "falling in made no splash";
    EXPECT_TRUE(RunUntil([] { return Find("Splash") == nullptr; }, 45)) << "the splash stays after it played";
    engine::Rigidbody2D* body = Body("Player");
    ASSERT_TRUE(RunUntil([&] { return std::abs(body->velocity().y) < 0.01f && body->position().y < -2.4f; }, 120))
        << "the ball never came to the bottom of the pool";
    // The pool's bubbles show, and follow, a player inside it.
    engine::Transform* bubbles = Find("Water")->transform()->Find("Bubbles");
    ASSERT_NE(bubbles, nullptr);
    EXPECT_TRUE(bubbles->gameObject()->activeSelf());

    // Swimming: the stick drives the ball along the bottom.
    const float from = body->position().x;
    Key(engine::KeyCode::RightArrow, true);
    Frames(15);
    Key(engine::KeyCode::RightArrow, false);
    Frames(1);
    EXPECT_GT(body->position().x, from + 0.5f);
    EXPECT_TRUE(bubbles->gameObject()->activeSelf());
    EXPECT_NEAR(bubbles->position().x, body->position().x, 0.2f);
    ASSERT_TRUE(RunUntil([&] { return std::abs(body->velocity().x) < 0.05f; }, 120));
    ASSERT_LT(body->position().x, 14.0f) << "still well inside the pool";

    // One jump from the bottom, deeper than the pool's jump band: the full liquid jump, not the
    // ground jump, so the ball stays under the surface (y 0).
    const float bottom = body->position().y;
    Key(engine::KeyCode::Space, true);
    Frames(6);
    Key(engine::KeyCode::Space, false);
    const float firstTop = Apex(body);
    EXPECT_NEAR(firstTop - bottom, 6.0f * 6.0f / (2.0f * kGravity), 0.15f) << "liquidJumpVelocity 6";
    EXPECT_LT(firstTop + 0.5f, 0.0f) << "still under the surface";

    // A second press while rising carries it out of the water.
    ASSERT_TRUE(RunUntil([&] { return body->position().y < bottom + 0.05f; }, 120));
    Tap(engine::KeyCode::Space);
    Frames(20);
    Tap(engine::KeyCode::Space);
    const float secondTop = Apex(body);
    EXPECT_GT(secondTop - 0.5f, 0.0f) << "the ball's bottom clears the surface";
}

// The beam runs along the level to the mirror above the door's button; turned at 45 degrees the
// mirror sends it down onto the button and the door's receiver opens it, upright it does not.
struct BeamCase {
    float mirrorAngle;
    bool opens;
};
void PrintTo(const BeamCase& c, std::ostream* os) { *os << "mirror" << c.mirrorAngle; }
class LaserDoor : public Zones, public ::testing::WithParamInterface<BeamCase> {};

TEST_P(LaserDoor, TheButtonOpensTheDoorOnlyWhenTheBeamReachesIt) {
    std::ifstream in(kWaterLevel);
    boost::json::object level = boost::json::parse(std::string((std::istreambuf_iterator<char>(in)), {})).as_object();
    for (boost::json::value& object : level["objects"].as_array())
        if (object.as_object().at("name") == "Mirror")
            object.as_object()["transform"].as_object()["rotation"] =
                boost::json::object{{"x", 0}, {"y", 0}, {"z", GetParam().mirrorAngle}};
    level["id"] = "0f3e2d1c-0000-4000-8000-00000000c0de";
    const fs::path file = dataDir / "laser-level.json";
    std::ofstream(file) << boost::json::serialize(level);

    OpenWater({2.0f, -2.5f}, file);
    Frames(10);
    engine::GameObject* doorway = Find("Laser Door");
    ASSERT_NE(doorway, nullptr);
    engine::Transform* door = doorway->transform()->Find("Door");
    engine::Transform* button = doorway->transform()->Find("Laser Button");
    ASSERT_TRUE(door && button);
    const Game::AffectedByLaser* touched = World().Get<Game::AffectedByLaser>(Entity(button->gameObject()));
    ASSERT_NE(touched, nullptr);
    EXPECT_EQ(touched->Affected, GetParam().opens);
    EXPECT_EQ(door->gameObject()->activeSelf(), !GetParam().opens);

    const auto* line = Find("Laser")->GetComponent<engine::LineRenderer>();
    ASSERT_GE(line->positionCount(), 2);
    const engine::Vector3 end = line->GetPosition(line->positionCount() - 1);
    if (GetParam().opens) {
        EXPECT_EQ(line->positionCount(), 3) << "emitter, mirror, button";
        EXPECT_NEAR(end.x, 38.0f, 0.15f);
        EXPECT_NEAR(end.y, -2.6f, 0.15f) << "the button's top";
    } else {
        EXPECT_LT(end.x, 38.0f) << "the upright mirror sends the beam back";
    }
}
INSTANTIATE_TEST_SUITE_P(Mirror, LaserDoor, ::testing::Values(BeamCase{45.0f, true}, BeamCase{0.0f, false}));

TEST_F(Zones, ATrapSwallowsTheBallRollsUnderTheStickAndSpitsItOut) {
    OpenWater({43.5f, -2.5f});
    engine::GameObject* trapObject = Find("Trap");
    ASSERT_NE(trapObject, nullptr);
    const ecs::Entity trap = Entity(trapObject);
    engine::Rigidbody2D* trapBody = trapObject->GetComponent<engine::Rigidbody2D>();
    Key(engine::KeyCode::RightArrow, true);
    ASSERT_TRUE(RunUntil([&] { return !World().IsAlive(player); }, 90)) << "the trap never swallowed the ball";
    EXPECT_EQ(Find("Player"), nullptr);
    EXPECT_TRUE(World().Has<Game::Player>(trap)) << "the trap is the player now";
    const float from = trapBody->position().x;
    Frames(20);
    EXPECT_GT(trapBody->velocity().x, 2.0f) << "the stick keeps the trap rolling";
    EXPECT_GT(trapBody->position().x, from + 1.0f);

    ASSERT_TRUE(RunUntil([] { return Find("Player") != nullptr; }, 60)) << "the trap never let the ball out";
    Frames(1);
    EXPECT_FALSE(World().Has<Game::Player>(trap));
    engine::Rigidbody2D* body = Body("Player");
    ASSERT_NE(body, nullptr);
    EXPECT_GT(body->position().y, trapBody->position().y + 0.5f) << "spat out above the trap";
    EXPECT_GT(body->velocity().y, 5.0f) << "with a jump";
    EXPECT_GT(body->velocity().x, 2.0f) << "and the trap's speed";
    EXPECT_TRUE(Input()->IsActive());
    Key(engine::KeyCode::RightArrow, false);
}

TEST_F(Zones, TheSpringThrowsTheBallOverTheWallWithoutControlUntilItLands) {
    OpenMechanisms({30.0f, -2.4f});
    engine::Rigidbody2D* body = Body("Player");
    ASSERT_TRUE(RunUntil([&] { return body->velocity().y > 10.0f; }, 60)) << "the spring never threw the ball";
    const engine::Vector2 launch = body->velocity();
    EXPECT_NEAR(launch.x / launch.y, std::tan(8.0f * 3.14159265f / 180.0f), 0.01f) << "along the spring's axis";
    EXPECT_NEAR(launch.magnitude(), 16.0f, 0.5f) << "at the spring's impulse";
    EXPECT_FALSE(Input()->IsActive()) << "no control while pushed";
    const float expected = body->position().y + launch.y * launch.y / (2.0f * kGravity);
    EXPECT_NEAR(Apex(body), expected, 0.3f);
    ASSERT_TRUE(RunUntil([&] { return std::abs(body->velocity().y) < 0.01f && body->position().y < -2.4f; }, 180))
        << "the ball never landed";
    EXPECT_GT(body->position().x, 34.5f) << "over the wall";
    Frames(3);
    EXPECT_TRUE(Input()->IsActive()) << "control comes back on landing";
}

// Dropped onto the trampoline from two heights, the ball is thrown to the same height above its
// jump point (the pad at y -2.7, 6 units and the 0.11 margin), whatever its fall.
class TrampolineBounce : public Zones, public ::testing::WithParamInterface<float> {};

TEST_P(TrampolineBounce, ThrowsTheBallToItsHeightWhateverTheFall) {
    OpenMechanisms({40.0f, GetParam()});
    engine::Rigidbody2D* body = Body("Player");
    ASSERT_TRUE(RunUntil([&] { return body->velocity().y > 5.0f; }, 120)) << "the trampoline never threw the ball";
    EXPECT_NEAR(body->velocity().x, 0.0f, 0.01f) << "straight along its axis";
    EXPECT_NEAR(Apex(body), -2.7f + 6.11f, 0.2f);
}
INSTANTIATE_TEST_SUITE_P(DropHeights, TrampolineBounce, ::testing::Values(-1.5f, 4.0f));

} // namespace
