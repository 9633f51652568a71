// The enemy levels (content/scenes/levels/boss-1.json, episode1-level4-1.json and 5-1) run headless
// through the real main loop: the context root of the design guide, the player placed where a
// test needs it, the level loaded beside them. The player's spawn is another system's work; the
// test stands in for it by giving the player its hit points.
#include "Support/EngineTest.h"

#include <unistd.h>

#include <algorithm>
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
#include "Game/Components/Destroy.h"
#include "Game/Components/Enemy.h"
#include "Game/Components/Health.h"
#include "Game/Components/StartAttack.h"
#include "Game/Components/BossMovement.h"
#include "Game/Components/CanMove.h"
#include "Arvix/UI/IArUIService.h"
#include "Arvix/Generated/ArScreens.h"
#include "Game/Context/GameRegistration.h"
#include "Game/Context/GameSystems.h"
#include "Game/Context/SystemRegistry.h"
#include "Game/Services/Inventory/BagService.h"
#include "Game/Services/Inventory/InventoryService.h"
#include "Tq/Async/UnityLoops.h"

namespace {

namespace fs = std::filesystem;

const fs::path kContent = GAME_CONTENT_DIR;
const fs::path kLevel = kContent / "scenes" / "levels" / "boss-1.json";
const fs::path kPatrolsLevel = kContent / "scenes" / "levels" / "episode1-level4-1.json";
const fs::path kGunnersLevel = kContent / "scenes" / "levels" / "episode1-level5-1.json";
// Where the route of the patrols level jumps to land on its guard (x 68).
constexpr float kGuardJumpAt = 57.2f;
// The prefab that `Open` names for the "Player" object it adds to the wrapper scene.
constexpr const char* kPlayerPrefab = "92e1aa40-46ac-4998-bd2d-0e9a698af25e";

// Fixture that runs a level frame by frame. `Open` builds and starts everything, `Frames` advances
// it, and the helpers read or change the world between frames. Helpers that resolve services need
// the container, so they work only after `Open` has succeeded.
class BossLevel : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The mapping from objects to entities is static, so entries from an earlier test are
        // cleared before new objects appear.
        Arvix::ECS::ArEntityMappingService::Clean();
        engine::Application::SetHeadless(true);
        // Each frame advances the clock by a sixtieth of a second whatever the real speed. The
        // frame counts in the tests rely on it: 60 * 5 frames are five seconds of play.
        engine::Clock::UseVirtual(std::chrono::nanoseconds(16'666'667));
        Game::RegisterGameTypes();
        Game::RegisterGameSystems(Game::SystemRegistry::Global());
        Game::StartAsyncLoops();
        // The process id and the test name keep runs in parallel from sharing a folder; leftovers
        // under the same name are removed before use.
        dataDir = fs::temp_directory_path() / ("boss-level-" + std::to_string(::getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dataDir);
        fs::create_directories(dataDir);
    }
    // The order matters. The hook captures `this` and goes first, the runner finishes while the
    // engine is still up, and the folder goes last because the runner was given it as its data
    // folder. `runner` is null when a test never got as far as creating it.
    void TearDown() override {
        feed.Unsubscribe();
        if (runner) runner->Finish();
        runner.reset();
        EngineTest::TearDown();
        fs::remove_all(dataDir);
    }

    // The design guide's context root and the player at `at`, then the level beside them.
    void Open(engine::Vector2 at, const fs::path& level = kLevel) {
        // Only the "ContextRoot" object is taken from the guide scene; its other objects are left
        // out so that they can't affect the level.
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
                                    {"name", "Boss Level Test"},
                                    {"objects", objects}};
        const fs::path file = dataDir / "wrapper.json";
        // The temporary stream closes at the end of the statement, so the scene is fully on disk
        // before the runner reads it.
        std::ofstream(file) << boost::json::serialize(wrapper);

        engine::RunOptions options;
        options.headless = true;
        options.dataDir = dataDir;
        options.scene = file;
        options.seed = 0;
        runner = std::make_unique<engine::Runner>(options);
        std::string error;
        // GoogleTest's ASSERT macros return from the enclosing function, which is why `Open` has
        // to return void.
        ASSERT_TRUE(runner->Start(error)) << error;
        // The test's own keys, applied after the runner's platform stage like a script's lines.
        feed = engine::MainLoop::Get().AddHook(engine::LoopStage::PlatformEvents, 1, [this] {
            // The list is moved out before it runs, so an action that queues another one leaves it
            // for the next frame and can't disturb the loop. The clear gives the moved-from vector
            // a known state.
            auto actions = std::move(pending);
            pending.clear();
            for (auto& action : actions) action();
        });
        // The wrapper scene gets two frames to come up before the level is requested. The load is
        // asynchronous and gets three more, and the search for "Floor" then confirms that it
        // finished.
        Frames(2);
        engine::SceneManager::LoadSceneFileAsync(level);
        Frames(3);
        ASSERT_NE(Find("Floor"), nullptr) << "the level never loaded";
        player = Entity(Find("Player"));
        ASSERT_TRUE(World().IsAlive(player));
        // Adds the component if the player has none yet, or else overwrites its amount with the
        // hearts of the inventory.
        World().GetOrAdd<Game::Health>(player)->Amount = Inventory()->Hearts();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) runner->Frame();
    }

    // Looks at root objects only, over all loaded scenes, and returns the first match or null.
    // Objects already being destroyed are passed over.
    static engine::GameObject* Find(std::string_view name) {
        for (engine::Scene scene : engine::SceneRegistry::LoadedScenes())
            for (engine::GameObject* object : scene.GetRootGameObjects())
                if (object->name() == name && !object->IsDestroying()) return object;
        return nullptr;
    }
    // A null object skips the lookup and gives a default entity back, so a failed `Find` can be
    // passed straight in.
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
    // Moves the physics body and stops it, so no earlier fall or run carries on from the new spot.
    // One call is a single move; tests that hold the player in place repeat it before every frame.
    // The object must have a Rigidbody2D.
    static void Place(engine::GameObject* object, engine::Vector2 at) {
        auto* body = object->GetComponent<engine::Rigidbody2D>();
        body->SetPosition(at);
        body->SetVelocity({0.0f, 0.0f});
        body->SetAngularVelocity(0.0f);
    }
    // Needs a living player with a Health component, so tests that read it during a fight raise
    // the amount first.
    int HitPoints() { return World().Get<Game::Health>(player)->Amount; }
    // Nothing is pressed yet: the change waits in `pending` until the hook runs in the next frame,
    // where the game sees it as input of that frame.
    void Key(engine::KeyCode key, bool down) {
        pending.push_back([key, down] { down ? engine::Input::PressKey(key) : engine::Input::ReleaseKey(key); });
    }

    fs::path dataDir;
    std::unique_ptr<engine::Runner> runner;
    ecs::Entity player;
    // Filled by `Key` and emptied once per frame by the hook that `Open` installs.
    std::vector<std::function<void()>> pending;
    engine::Subscription feed;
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
    // Checks the motion as well as the component, since a body could still drift without
    // `CanMove`.
    EXPECT_NEAR(bossBody->velocity().magnitude(), 0.0f, 1e-4f);
    engine::GameObject* playerObject = Find("Player");
    // Taken while the boss is still waiting, so any later gain in x comes from the chase.
    const float startX = bossBody->position().x;

    // The player walks into the start trigger and stands there.
    Place(playerObject, {-1.0f, -2.4f});
    Frames(5);
    EXPECT_TRUE(World().Has<Game::CanMove>(boss)) << "the start trigger never switched the boss on";
    Frames(30);
    EXPECT_GT(bossBody->position().x, startX) << "it chases along its path";
    // Ten seconds, enough for the boss to reach a player who stands still.
    Frames(600);
    // The kill may be seen at two stages: the entity is already gone, or it still lives but
    // carries a `Destroy` with the boss's tag. The component is read only if the entity is alive.
    const Game::Destroy* destroy = World().IsAlive(player) ? World().Get<Game::Destroy>(player) : nullptr;
    EXPECT_TRUE(!World().IsAlive(player) || (destroy && destroy->DamageTag == Arvix::Generated::ArTags::Enemy_x_Boss))
        << "the boss reached the player and its mouth did not kill";
    EXPECT_LT(bossBody->position().x, 26.0f) << "it never leaves its path";
}

// The patrols level: its enemies where the level places them, the player put beside them.
class PatrolsLevel : public BossLevel {
protected:
    void OpenPatrols(engine::Vector2 at) { Open(at, kPatrolsLevel); }
    // The name is looked up again on each call, so the state is the current one. The check is an
    // EXPECT because an ASSERT can't be used in a function that returns a value.
    const Game::Enemy& EnemyOf(const char* name) {
        const ecs::Entity entity = Entity(Find(name));
        EXPECT_TRUE(World().IsAlive(entity)) << name;
        return *World().Get<Game::Enemy>(entity);
    }
    // Frames until the enemy's alert state is `state`, at most `frames`.
    bool WaitForState(const char* name, Game::EnemyState state, int frames) {
        // The state is tested before each frame, so no time passes if it already holds. The check
        // after the loop covers the last frame: a limit of 60 gives up to 61 looks.
        for (int i = 0; i < frames; ++i) {
            if (EnemyOf(name).State == state) return true;
            Frames(1);
        }
        return EnemyOf(name).State == state;
    }
    // Counts bag entries with the coin tag, one for each entry.
    static int BagCoins() {
        int coins = 0;
        for (const Game::BagItem& item : Arvix::Core::ArContextRoot::Container()->Resolve<Game::BagService>()->Items())
            if (item.Tag == Arvix::Generated::ArTags::Pickable_x_Coin) ++coins;
        return coins;
    }
};

TEST_F(PatrolsLevel, AnEnemySeesThePlayerAtTheEdgeOfItsViewAndLosesItBehindAWall) {
    // The guard stands at x 68 looking left and sees 6 units; the player's near side is what a
    // sight ray meets.
    OpenPatrols({2.0f, -2.5f});
    engine::GameObject* playerObject = Find("Player");
    // The view ends at x 62. A centre at 61.2 must stay unseen and one at 61.7 must be seen, so
    // the test holds only while the player's near side lies between 0.3 and 0.8 units ahead of its
    // centre.
    Place(playerObject, {68.0f - 6.8f, -2.5f});
    // A second and a half, so that a sighting that is merely slow would still be caught.
    Frames(90);
    EXPECT_EQ(EnemyOf("Guard").State, Game::EnemyState::Default) << "seen from beyond its reach";
    Place(playerObject, {68.0f - 6.3f, -2.5f});
    EXPECT_TRUE(WaitForState("Guard", Game::EnemyState::PlayerVisible, 60)) << "not seen at the edge of its view";

    // The lookout (x 50) sees the player before its low wall (x 46.5) and loses it behind.
    Place(playerObject, {48.5f, -2.5f});
    EXPECT_TRUE(WaitForState("Lookout", Game::EnemyState::PlayerVisible, 60)) << "not seen in the open";
    Place(playerObject, {45.3f, -2.5f});
    // One second behind the wall must not be enough to lose the player. The wait below allows 90
    // more frames, so the loss has to come between 1 and about 2.5 seconds after the move.
    Frames(60);
    EXPECT_EQ(EnemyOf("Lookout").State, Game::EnemyState::PlayerVisible) << "lost before its lost-sight time";
    EXPECT_TRUE(WaitForState("Lookout", Game::EnemyState::PlayerLost, 90)) << "seen through the wall";
}

TEST_F(PatrolsLevel, PatrolsTurnAtTheirBordersAndTheJumperJumpsItsLog) {
    OpenPatrols({2.0f, -2.5f});
    auto* patroller = Find("Patroller")->GetComponent<engine::Rigidbody2D>();
    auto* jumper = Find("Jumper")->GetComponent<engine::Rigidbody2D>();
    // The extremes start far outside the level, so the first frame's position replaces them.
    float patrolMin = 1e9f, patrolMax = -1e9f, jumpMin = 1e9f, jumpMax = -1e9f, jumpTop = -1e9f;
    int logCrossings = 0;
    bool jumperLeftOfLog = jumper->position().x < 35.0f;
    // Forty seconds, long enough for the walks to go out to a border and come back.
    for (int frame = 0; frame < 60 * 40; ++frame) {
        Frames(1);
        patrolMin = std::min(patrolMin, patroller->position().x);
        patrolMax = std::max(patrolMax, patroller->position().x);
        jumpMin = std::min(jumpMin, jumper->position().x);
        jumpMax = std::max(jumpMax, jumper->position().x);
        jumpTop = std::max(jumpTop, jumper->position().y);
        // A crossing is a change of side at x 35, where the log lies. Going from 34.9 to 35.1
        // counts one and coming back counts the second; staying on one side adds nothing.
        if ((jumper->position().x < 35.0f) != jumperLeftOfLog) {
            jumperLeftOfLog = !jumperLeftOfLog;
            ++logCrossings;
        }
    }
    // Each walk reaches a border, and each border turns it back.
    EXPECT_GT(patrolMin, 12.0f);
    // Each border is checked from both sides. A minimum between 12 and 13.5 means the patroller
    // came close to its left end without passing it, and 17.5 to 19 does the same on the right.
    EXPECT_LT(patrolMin, 13.5f);
    EXPECT_LT(patrolMax, 19.0f);
    EXPECT_GT(patrolMax, 17.5f);
    EXPECT_GT(jumpMin, 30.0f);
    EXPECT_LT(jumpMax, 40.0f);
    EXPECT_GE(logCrossings, 2) << "the jumper never went over its log and back";
    // The floor position is about -2.5, so the body must have risen above -2.0 at some moment.
    EXPECT_GT(jumpTop, -2.5f + 0.5f) << "it went over the log without jumping";
}

TEST_F(PatrolsLevel, LandingOnTheGuardKillsItAndItsCoinsAreThePlayers) {
    OpenPatrols({54.0f, -2.5f});
    const ecs::Entity guard = Entity(Find("Guard"));
    // The bag may already hold coins, so the gain is measured and not the total.
    const int coinsBefore = BagCoins();
    Key(engine::KeyCode::RightArrow, true);
    engine::Rigidbody2D* body = Find("Player")->GetComponent<engine::Rigidbody2D>();
    // Also serves as the state of the jump: -1 before it, a positive number while the key is down,
    // 0 once it is released. It never returns to -1, so there is just one jump.
    int jumpHeld = -1; // a tap of six frames, as the play-through routes make
    // Ends early when the guard is gone or marked with `Destroy`, and after five seconds
    // otherwise.
    for (int frame = 0; frame < 60 * 5 && World().IsAlive(guard) && !World().Has<Game::Destroy>(guard); ++frame) {
        if (jumpHeld < 0 && body->position().x >= kGuardJumpAt) {
            Key(engine::KeyCode::Space, true);
            jumpHeld = 6;
        }
        // Counts down in the same pass that set it to 6, before the frame runs. The press
        // therefore reaches the first frame of the tap and the release reaches the sixth.
        if (jumpHeld > 0 && --jumpHeld == 0) Key(engine::KeyCode::Space, false);
        Frames(1);
    }
    EXPECT_TRUE(!World().IsAlive(guard) || World().Has<Game::Destroy>(guard)) << "the landing did not kill the guard";
    // Its coins burst out where it stood; the player rolls back for them.
    Key(engine::KeyCode::RightArrow, false);
    Key(engine::KeyCode::LeftArrow, true);
    // Stops as soon as five coins have arrived, or after four seconds.
    for (int frame = 0; frame < 60 * 4 && BagCoins() < coinsBefore + 5; ++frame) Frames(1);
    Key(engine::KeyCode::LeftArrow, false);
    EXPECT_EQ(BagCoins(), coinsBefore + 5) << "the guard's five coins did not reach the bag";
}

TEST_F(PatrolsLevel, AMeleeEnemyStrikesAPlayerInReachOncePerAttack) {
    // Held right in front of the lookout (x 50, looking left), inside its strike zone.
    OpenPatrols({2.0f, -2.5f});
    engine::GameObject* playerObject = Find("Player");
    const ecs::Entity lookout = Entity(Find("Lookout"));
    // Enough points to outlast five seconds of strikes, so the player lives and `HitPoints` stays
    // readable.
    World().Get<Game::Health>(player)->Amount = 100;
    int attacks = 0;
    int hits = 0;
    bool attacking = false;
    int hitPoints = HitPoints();
    for (int frame = 0; frame < 60 * 5; ++frame) {
        // Repeated before every frame, so neither gravity nor a push from a strike can carry the
        // player out of reach.
        Place(playerObject, {49.0f, -2.5f});
        Frames(1);
        // Counts an attack when the component appears, not for each frame it is present: one that
        // stays for 20 frames is still a single attack.
        if (World().Has<Game::StartAttack>(lookout) != attacking) {
            attacking = !attacking;
            if (attacking) ++attacks;
        }
        if (HitPoints() < hitPoints) {
            // Adds the points lost, not the number of drops, so two strikes landing in one frame
            // are not taken for one. Equality with `attacks` therefore means one point for each
            // attack.
            hits += hitPoints - HitPoints();
            hitPoints = HitPoints();
        }
    }
    EXPECT_GE(attacks, 2) << "it never attacked again after its cooldown";
    EXPECT_EQ(hits, attacks) << "each attack strikes exactly once";
}

// The gunners level, with the patrols level's helpers.
class GunnersLevel : public PatrolsLevel {
protected:
    void OpenGunners(engine::Vector2 at) { Open(at, kGunnersLevel); }
    // Every live object of that name, children included.
    static std::vector<engine::GameObject*> FindAll(std::string_view name) {
        std::vector<engine::GameObject*> found;
        // A std::function, because the lambda has to call itself through the captured variable.
        // The walk goes on below objects that don't match, so nested bullets are found too.
        std::function<void(engine::GameObject*)> walk = [&](engine::GameObject* object) {
            if (object->name() == name && object->activeInHierarchy() && !object->IsDestroying())
                found.push_back(object);
            for (engine::Transform* child : object->transform()->children()) walk(child->gameObject());
        };
        for (engine::Scene scene : engine::SceneRegistry::LoadedScenes())
            for (engine::GameObject* root : scene.GetRootGameObjects()) walk(root);
        return found;
    }
};

TEST_F(GunnersLevel, TheMortarsArcingShotComesDownOnThePlayer) {
    // Held on the floor 6 units in front of the mortar (x 62, looking left).
    OpenGunners({2.0f, -2.5f});
    engine::GameObject* playerObject = Find("Player");
    const engine::Vector2 target{56.0f, -2.5f};
    float peak = -1e9f;
    float nearest = 1e9f;
    bool fired = false;
    // Ends after four seconds, or earlier once a bullet has come within half a unit of the target.
    for (int frame = 0; frame < 60 * 4 && nearest > 0.5f; ++frame) {
        Place(playerObject, target);
        Frames(1);
        for (engine::GameObject* bullet : FindAll("Arc Bullet")) {
            const engine::Vector3 at = bullet->transform()->position();
            fired = true;
            peak = std::max(peak, at.y);
            // Distance in the plane, sampled once per frame and kept as the minimum over all
            // bullets seen so far.
            nearest = std::min(nearest, (engine::Vector2(at.x, at.y) - target).magnitude());
        }
    }
    ASSERT_TRUE(fired) << "the mortar never shot at the player in its sight";
    // The shot must have been seen above -1.5, one unit higher than the target.
    EXPECT_GT(peak, -2.5f + 1.0f) << "the shot did not arc";
    // The arc is aimed from the mortar's body, not from its muzzle ahead of it, so it comes down
    // near the player, not on its centre.
    EXPECT_LT(nearest, 1.5f) << "the arc came down away from the player";
}

TEST_F(GunnersLevel, TheShootersBulletsHurtThePlayerInTheirLineAndAreGone) {
    // Held in the air in the line of the shooter (x 14, firing left at height -1.2).
    OpenGunners({2.0f, -2.5f});
    engine::GameObject* playerObject = Find("Player");
    World().Get<Game::Health>(player)->Amount = 100;
    const engine::Vector2 held{8.0f, -1.2f};
    int passed = 0;
    bool fired = false;
    // Runs until three points are lost or three seconds pass. Should one frame take the amount
    // below 97, the exact comparison after the loop reports it.
    for (int frame = 0; frame < 60 * 3 && HitPoints() > 97; ++frame) {
        Place(playerObject, held);
        Frames(1);
        for (engine::GameObject* bullet : FindAll("Bullet")) {
            fired = true;
            // Bullets come from x 14 and fly left, so an x below 8 means one has got past the
            // player.
            if (bullet->transform()->position().x < held.x) ++passed;
        }
    }
    EXPECT_TRUE(fired) << "the shooter never fired";
    EXPECT_EQ(HitPoints(), 97) << "a burst of three did not hurt three times";
    EXPECT_EQ(passed, 0) << "a bullet flew on through the player";
    // Takes the player out of the line and gives bullets that hit two frames to disappear. Those
    // still to the right of x 8 had not reached the player and may remain.
    Place(playerObject, {2.0f, -2.5f});
    Frames(2);
    for (engine::GameObject* bullet : FindAll("Bullet"))
        EXPECT_GT(bullet->transform()->position().x, held.x) << "a bullet that hit stayed";
}

} // namespace
