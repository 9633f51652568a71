// The whole game as a player meets it, headless through the real main loop and the runner, from
// the loader scene `game` opens with no --scene: the consent, the map, Play, the levels played to
// their finish by rolling and jumping, the result and win screens, back to the map, and a second
// start that finds the progress again.
#include "Support/EngineTest.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "Arvix/Core/ArContextRoot.h"
#include "Arvix/ECS/ArEntityMappingService.h"
#include "Arvix/ECS/IArWorldsService.h"
#include "Arvix/Generated/ArScreens.h"
#include "Arvix/UI/IArUIService.h"
#include "Ecs/World.h"
#include "Engine/Core/Log.h"
#include "Engine/Graphics/GraphicsOutput.h"
#include "Engine/Input/Input.h"
#include "Engine/Loop/Application.h"
#include "Engine/Loop/Clock.h"
#include "Engine/Loop/MainLoop.h"
#include "Engine/Loop/Time.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Scene.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Physics/Physics2D.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Platform/Runner.h"
#include "Engine/Prefs/Prefs.h"
#include "Engine/Prefs/PrefsStore.h"
#include "Engine/Scenes/AssetIndex.h"
#include "Engine/Scenes/Assets.h"
#include "Engine/Scenes/Prefabs.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/Sdk/Sdk.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Components/Destroy.h"
#include "Game/Context/GameRegistration.h"
#include "Game/Context/GameSystems.h"
#include "Game/Context/RemoteConfigResponse.h"
#include "Game/Context/SystemRegistry.h"
#include "Game/Enums/LevelState.h"
#include "Game/Services/Inventory/InventoryService.h"
#include "Game/Services/Levels/ILevelsService.h"
#include "Game/Services/Levels/LevelModelsDocument.h"
#include "Tq/Async/UnityLoops.h"

namespace {

namespace fs = std::filesystem;
using Arvix::Generated::ArScreens;
using Arvix::UI::ArScreenState;

const fs::path kContent = GAME_CONTENT_DIR;

// Where the player jumps in each sub-level, read off the level layouts (content/scenes/levels):
// the x at which the jump key goes down while rolling right at top speed (8 units/s, a jump
// clears 2.8 units up and about 12 along, docs/tuning.md).
struct SubLevelRoute {
    const char* scene;
    std::vector<float> jumpsAt;
};

class PlayThrough : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Game::RegisterGameTypes();
        Game::RegisterGameSystems(Game::SystemRegistry::Global());
        dataDir = fs::temp_directory_path() / ("play-through-" + std::to_string(::getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dataDir);
        fs::create_directories(dataDir);
    }
    void TearDown() override {
        Stop();
        EngineTest::TearDown();
        fs::remove_all(dataDir);
    }

    // A run of the game as a new process would start it, on the test's data folder.
    void Start() {
        // A runner still going ends with its engine, as the process it stood for would.
        feed.Unsubscribe();
        runner.reset();
        RestartEngine();
        Arvix::ECS::ArEntityMappingService::Clean();
        Game::RemoteConfigResponse::SetInstance(nullptr);
        engine::Application::SetHeadless(true);
        engine::Clock::UseVirtual(std::chrono::nanoseconds(16'666'667));
        Game::StartAsyncLoops();
        log = std::make_unique<engine::LogCapture>();
        engine::RunOptions options;
        options.headless = true;
        options.dataDir = dataDir;
        options.scene = kContent / "scenes" / "loader.json";
        options.seed = 0;
        runner = std::make_unique<engine::Runner>(options);
        std::string error;
        ASSERT_TRUE(runner->Start(error)) << error;
        // The test's own input, applied after the runner's platform stage like a script's lines.
        feed = engine::MainLoop::Get().AddHook(engine::LoopStage::PlatformEvents, 1, [this] {
            auto actions = std::move(pending);
            pending.clear();
            for (auto& action : actions) action();
        });
    }
    // Quits the way closing the window does: saves and unloads.
    void Stop() {
        if (!runner) return;
        feed.Unsubscribe();
        runner->Finish();
        runner.reset();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) runner->Frame();
    }
    bool RunUntil(const std::function<bool()>& done, int frames = 300) {
        for (int frame = 0; frame < frames; ++frame) {
            if (done()) return true;
            runner->Frame();
        }
        return done();
    }

    static engine::GameObject* Find(std::string_view name) {
        for (engine::Scene scene : engine::SceneRegistry::LoadedScenes())
            for (engine::GameObject* root : scene.GetRootGameObjects())
                if (engine::GameObject* found = FindBelow(root, name)) return found;
        return nullptr;
    }
    static engine::GameObject* FindBelow(engine::GameObject* object, std::string_view name) {
        if (object->name() == name && object->activeInHierarchy() && !object->IsDestroying()) return object;
        for (engine::Transform* child : object->transform()->children())
            if (engine::GameObject* found = FindBelow(child->gameObject(), name)) return found;
        return nullptr;
    }
    static bool IsOpen(std::string_view name) {
        for (engine::Scene scene : engine::SceneRegistry::LoadedScenes())
            if (scene.name() == name) return true;
        return false;
    }

    static Arvix::Core::IArContainer* Container() { return Arvix::Core::ArContextRoot::Container(); }
    static Arvix::UI::IArUIService* Ui() { return Container()->Resolve<Arvix::UI::IArUIService>(); }
    static Game::ILevelsService* Levels() { return Container()->Resolve<Game::ILevelsService>(); }
    static Game::InventoryService* Inventory() { return Container()->Resolve<Game::InventoryService>(); }
    // The level whose first sub-level is the scene with this id, as the levels service lists them,
    // so that levels inserted before it do not move the test; -1 when none is.
    static int LevelIndexOf(const std::string& sceneId) {
        for (int index = 0; index < Levels()->LevelsCount(); ++index) {
            const Game::LevelData level = Levels()->GetLevelData(index);
            if (!level.Scenes().empty() && level.Scenes().front().id == sceneId) return index;
        }
        return -1;
    }
    static bool Shown(const Arvix::Types::ArScreen& screen) {
        return Container() && Ui() && Ui()->GetScreenState(screen) == ArScreenState::Shown;
    }
    static bool Closed(const Arvix::Types::ArScreen& screen) {
        return Container() && Ui() && Ui()->GetScreenState(screen) == ArScreenState::Closed;
    }
    // Whether the map widget `widget` shows its lock.
    static bool LockShown(std::string_view widget) {
        engine::GameObject* object = Find(widget);
        EXPECT_NE(object, nullptr) << widget;
        engine::Transform* lock = object ? object->transform()->Find("Lock") : nullptr;
        EXPECT_NE(lock, nullptr) << widget;
        return lock && lock->gameObject()->activeSelf();
    }
    static engine::Rigidbody2D* PlayerBody() {
        engine::GameObject* player = Find("Player");
        return player ? player->GetComponent<engine::Rigidbody2D>() : nullptr;
    }

    // A click in the middle of the widget: pressed in one frame, released in the next.
    void Tap(std::string_view name) {
        engine::GameObject* object = Find(name);
        ASSERT_NE(object, nullptr) << name;
        auto corners = object->GetComponent<engine::RectTransform>()->WorldCorners();
        const engine::Vector2 at{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
        pending.push_back([at] { engine::Input::PushPointer({-1, engine::PointerKind::Press, at}); });
        Frames(1);
        pending.push_back([at] { engine::Input::PushPointer({-1, engine::PointerKind::Release, at}); });
        Frames(1);
    }
    void Key(engine::KeyCode key, bool down) {
        pending.push_back([key, down] { down ? engine::Input::PressKey(key) : engine::Input::ReleaseKey(key); });
    }
    void PressAndRelease(engine::KeyCode key) {
        Key(key, true);
        Frames(1);
        Key(key, false);
        Frames(1);
    }

    // Draws the next frame and writes it beside the test data.
    const engine::Image& Shot(const std::string& name) {
        EXPECT_TRUE(runner->graphics()->RequestScreenshot(dataDir / (name + ".png"), engine::Time::FrameCount() + 1));
        Frames(1);
        EXPECT_TRUE(fs::exists(dataDir / (name + ".png"))) << name;
        return runner->graphics()->LastImage();
    }
    static engine::Rgba8 Pixel(const engine::Image& image, float fx, float fy) {
        return image.At(static_cast<int>(fx * static_cast<float>(image.Width() - 1)),
                        static_cast<int>(fy * static_cast<float>(image.Height() - 1)));
    }
    static void ExpectColour(engine::Rgba8 pixel, int r, int g, int b, const char* what) {
        EXPECT_NEAR(pixel.r, r, 6) << what;
        EXPECT_NEAR(pixel.g, g, 6) << what;
        EXPECT_NEAR(pixel.b, b, 6) << what;
    }

    // Waits for the sub-level's player, then rolls right, jumping where the route says, until the
    // scene is gone (the next sub-level or the result screen took its place).
    void PlaySubLevel(const SubLevelRoute& route) {
        ASSERT_TRUE(RunUntil([&] { return IsOpen(route.scene) && PlayerBody() != nullptr; }))
            << route.scene << " never opened with a player in it";
        Key(engine::KeyCode::RightArrow, true);
        std::size_t nextJump = 0;
        int jumpHeld = 0; // frames left with the jump key down: a tap lasts a tenth of a second,
                          // as a finger's does, so a physics step always sees it
        const bool finished = RunUntil(
            [&] {
                if (!IsOpen(route.scene)) return true;
                if (jumpHeld > 0 && --jumpHeld == 0) Key(engine::KeyCode::Space, false);
                engine::Rigidbody2D* body = PlayerBody();
                if (body && jumpHeld == 0 && nextJump < route.jumpsAt.size() &&
                    body->position().x >= route.jumpsAt[nextJump]) {
                    Key(engine::KeyCode::Space, true);
                    jumpHeld = 6;
                    ++nextJump;
                }
                return false;
            },
            900);
        Key(engine::KeyCode::RightArrow, false);
        Key(engine::KeyCode::Space, false);
        Frames(1);
        ASSERT_TRUE(finished) << route.scene << " was not finished by rolling right; the player is at "
                              << (PlayerBody() ? PlayerBody()->position().x : -999.0f);
        EXPECT_EQ(nextJump, route.jumpsAt.size()) << route.scene;
    }

    // From the map: Play, the level's sub-levels, the result and win screens, back to the map.
    void PlayLevelFromTheMap(const std::vector<SubLevelRoute>& route, bool shoot) {
        ASSERT_TRUE(RunUntil([] { return Shown(ArScreens::Screens_x_Levels_Map); }));
        Tap("Play");
        ASSERT_TRUE(RunUntil([&] {
            return Shown(ArScreens::Screens_x_Game) && IsOpen(route.front().scene) &&
                   Closed(ArScreens::Pop_Ups_x_Loading);
        })) << "Play did not load the level and show the game screen";
        EXPECT_FALSE(Shown(ArScreens::Screens_x_Levels_Map));
        if (shoot) {
            Frames(30);
            const engine::Image& game = Shot("game");
            ExpectColour(Pixel(game, 0.6f, 0.01f), 23, 29, 40, "the game screen's top bar");

            PressAndRelease(engine::KeyCode::Escape);
            ASSERT_TRUE(RunUntil([] { return Shown(ArScreens::Pop_Ups_x_Pause); })) << "Escape did not pause";
            const engine::Image& pause = Shot("pause");
            ExpectColour(Pixel(pause, 0.5f - 180.0f / 960.0f, 0.5f), 38, 46, 61, "the pause panel");
            Tap("Resume");
            ASSERT_TRUE(RunUntil([] { return Closed(ArScreens::Pop_Ups_x_Pause); })) << "Resume did not resume";
        }
        for (const SubLevelRoute& sub : route) {
            PlaySubLevel(sub);
            if (HasFatalFailure()) return;
        }
        ASSERT_TRUE(RunUntil([] { return Shown(ArScreens::Screens_x_Result); }, 600))
            << "the last finish did not lead to the result screen";
        Tap("Continue");
        ASSERT_TRUE(RunUntil([] { return Shown(ArScreens::Screens_x_Win); }))
            << "Continue did not show the win screen\n"
            << log->Joined();
        if (shoot) {
            const engine::Image& win = Shot("win");
            ASSERT_FALSE(win.Empty());
            ExpectColour(Pixel(win, 0.97f, 0.5f), 140, 97, 26, "the win screen's background");
            winShot = true;
        }
        Tap("Map");
        ASSERT_TRUE(RunUntil([] { return Shown(ArScreens::Screens_x_Levels_Map) && Closed(ArScreens::Screens_x_Win); }))
            << "the win screen's map button did not lead back to the map";
    }

    fs::path dataDir;
    std::unique_ptr<engine::Runner> runner;
    std::vector<std::function<void()>> pending;
    engine::Subscription feed;
    bool winShot = false;
    std::unique_ptr<engine::LogCapture> log;
};

const std::vector<SubLevelRoute> kTutorial = {
    // Up the slope onto the plateau, where the jump zone throws the player over the groove.
    {"Tutorial 1", {19.0f}},
};
const std::vector<SubLevelRoute> kFirstLevel = {
    {"Episode 1 Level 1-1", {}},
    // Over the spikes at x 2 to 4.
    {"Episode 1 Level 1-2", {0.5f}},
    {"Episode 1 Level 1-3", {}},
};

TEST_F(PlayThrough, FromAFreshStartThroughTheTutorialAndTheFirstLevelAndTheProgressIsThereNextTime) {
    Start();
    ASSERT_TRUE(RunUntil([] { return Find("Accept") != nullptr; })) << "the consent pop-up never showed";
    Tap("Accept");
    ASSERT_TRUE(RunUntil([] { return Shown(ArScreens::Screens_x_Levels_Map); })) << "no map after the consent";
    // A fresh start warns about no content but the scenes not built yet; the remote configuration
    // is offline on a fresh data folder, which is not a content fault.
    for (const auto& line : log->Lines())
        if (line.level >= engine::LogLevel::Warning &&
            line.text.find("have no scene reference yet") == std::string::npos &&
            line.text != "Unable To Fetch Remote Config")
            ADD_FAILURE() << "start-up warned: " << line.text;
    const engine::Image& map = Shot("map");
    ASSERT_FALSE(map.Empty());
    ExpectColour(Pixel(map, 0.97f, 0.97f), 41, 92, 77, "the map's background fills the screen's corner");
    ASSERT_EQ(Levels()->ActiveLevelIndex(), 0) << "a fresh start selects the tutorial";
    // The tutorial has no widget on the map: the first one is the first level's, locked until
    // the tutorial is won.
    EXPECT_TRUE(LockShown("Level 1"));

    PlayLevelFromTheMap(kTutorial, false);
    if (HasFatalFailure()) return;
    EXPECT_EQ(Levels()->ActiveLevelIndex(), 1) << "the won tutorial selects the first level";
    EXPECT_FALSE(LockShown("Level 1"));
    PlayLevelFromTheMap(kFirstLevel, true);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(winShot);
    Stop();

    engine::PrefsStore prefs(dataDir / "prefs.json");
    prefs.Load();
    Game::LevelModelList models;
    std::string error;
    ASSERT_TRUE(Game::LevelModelsDocument::Parse(prefs.GetString("LEVELS_MODELS"), models, error)) << error;
    ASSERT_GE(models.size(), 2u);
    for (std::size_t level : {0u, 1u}) {
        EXPECT_TRUE(models[level]->Completed) << level;
        EXPECT_EQ(models[level]->LevelState, Game::LevelState::Unlocked) << level;
        ASSERT_TRUE(models[level]->SubLevelModels) << level;
        for (const auto& sub : *models[level]->SubLevelModels) EXPECT_TRUE(sub->Completed) << level;
    }
    if (models.size() > 2) {
        EXPECT_EQ(models[2]->LevelState, Game::LevelState::Unlocked) << "the next level opens";
    }
    EXPECT_TRUE(models[0]->SubLevelModels->at(0)->HasApple) << "the tutorial was finished with its apple";

    // A second start goes past the consent straight to the map, with the progress.
    Start();
    ASSERT_TRUE(RunUntil([] { return Shown(ArScreens::Screens_x_Levels_Map); })) << "the second run missed the map\n"
                                                                                 << log->Joined();
    EXPECT_EQ(Find("Accept"), nullptr);
    EXPECT_TRUE(Levels()->GetLevelModel(1)->Completed);
    EXPECT_EQ(Levels()->ActiveLevelIndex(), models.size() > 2 ? 2 : 1);
}

// The tutorial's finish stays closed until its apple is taken: a player put past the apple rolls
// through the finish and nothing happens; back for the apple, the next entry finishes the tutorial.
TEST_F(PlayThrough, TheTutorialFinishWaitsForTheApple) {
    Start();
    ASSERT_TRUE(RunUntil([] { return Find("Accept") != nullptr; }));
    Tap("Accept");
    ASSERT_TRUE(RunUntil([] { return Shown(ArScreens::Screens_x_Levels_Map); }));
    Tap("Play");
    ASSERT_TRUE(
        RunUntil([] { return IsOpen("Tutorial 1") && PlayerBody() != nullptr && Shown(ArScreens::Screens_x_Game); }));
    const auto hasApple = [] { return Levels()->GetSubLevelModel(0, 0)->HasApple; };
    PlayerBody()->SetPosition({37.0f, -0.9f});
    PlayerBody()->SetVelocity({0.0f, 0.0f});
    Key(engine::KeyCode::RightArrow, true);
    Frames(240);
    Key(engine::KeyCode::RightArrow, false);
    ASSERT_FALSE(hasApple());
    EXPECT_FALSE(Shown(ArScreens::Pop_Ups_x_Loading)) << "the finish reacted without the apple";
    ASSERT_TRUE(IsOpen("Tutorial 1") && PlayerBody() != nullptr) << "the tutorial ended without its apple";
    EXPECT_GT(PlayerBody()->position().x, 39.0f) << "the player rolled through the finish";

    Key(engine::KeyCode::LeftArrow, true);
    EXPECT_TRUE(RunUntil(hasApple)) << "rolling back left never took the apple";
    Key(engine::KeyCode::LeftArrow, false);
    Key(engine::KeyCode::RightArrow, true);
    EXPECT_TRUE(RunUntil([] { return !IsOpen("Tutorial 1"); }, 600))
        << "the finish did not take the player with the apple";
    Key(engine::KeyCode::RightArrow, false);
    EXPECT_TRUE(RunUntil([] { return Shown(ArScreens::Screens_x_Result); }, 600));
    EXPECT_TRUE(Levels()->GetLevelModel(0)->Completed);
}

// The game screen's on-screen right button, held in its middle, rolls the player right.
TEST_F(PlayThrough, TheOnScreenRightButtonRollsThePlayer) {
    Start();
    ASSERT_TRUE(RunUntil([] { return Find("Accept") != nullptr; }));
    Tap("Accept");
    ASSERT_TRUE(RunUntil([] { return Shown(ArScreens::Screens_x_Levels_Map); }));
    Tap("Play");
    ASSERT_TRUE(
        RunUntil([] { return IsOpen("Tutorial 1") && PlayerBody() != nullptr && Shown(ArScreens::Screens_x_Game); }));
    Frames(20);
    engine::GameObject* button = Find("Right");
    ASSERT_NE(button, nullptr);
    auto corners = button->GetComponent<engine::RectTransform>()->WorldCorners();
    const engine::Vector2 at{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    const float before = PlayerBody()->position().x;
    pending.push_back([at] { engine::Input::PushPointer({-1, engine::PointerKind::Press, at}); });
    Frames(60);
    pending.push_back([at] { engine::Input::PushPointer({-1, engine::PointerKind::Release, at}); });
    Frames(1);
    EXPECT_GT(PlayerBody()->position().x, before + 2.0f);
}

// The further levels of the location play from the map to their finish, one after another.
const std::vector<std::vector<SubLevelRoute>> kFurtherLevels = {
    // Over the spikes, the damage zone and the vases; over the crate and the wall; over the
    // explosives and the gap with its death zone.
    {{"Episode 1 Level 2-1", {-16.0f, -4.5f, 8.5f}}},
    // Over the wheel and its spokes.
    {{"Episode 1 Level 3-1", {33.0f}}},
    // Over the first patrol, over the jumper and its log, over the low wall and its lookout, and
    // onto the guard's head.
    {{"Episode 1 Level 4-1", {9.0f, 29.0f, 42.0f, 57.2f}}},
    // Onto the gunner's head and onto the mortar's, under the shooter's line of fire.
    {{"Episode 1 Level 5-1", {19.5f, 51.5f}}},
};

TEST_F(PlayThrough, TheLevelsAfterTheFirstPlayFromTheMapToTheirFinishOneAfterAnother) {
    Start();
    ASSERT_TRUE(RunUntil([] { return Find("Accept") != nullptr; }));
    Tap("Accept");
    PlayLevelFromTheMap(kTutorial, false);
    if (HasFatalFailure()) return;
    PlayLevelFromTheMap(kFirstLevel, false);
    if (HasFatalFailure()) return;
    for (std::size_t i = 0; i < kFurtherLevels.size(); ++i) {
        SCOPED_TRACE(kFurtherLevels[i].front().scene);
        EXPECT_EQ(Levels()->ActiveLevelIndex(), static_cast<int>(i) + 2) << "the won level selects the next";
        PlayLevelFromTheMap(kFurtherLevels[i], false);
        if (HasFatalFailure()) return;
    }
    Stop();
}

// The index of the level whose first sub-level is the scene file `scene` in the levels database,
// so that a level's test follows it when levels are inserted before it; -1 when it is not listed.
int LevelIndexOfSceneFile(const fs::path& scene) {
    auto read = [](const fs::path& file) {
        std::ifstream in(file);
        return boost::json::parse(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
    };
    const boost::json::value id = read(scene).at("id");
    const boost::json::value database = read(kContent / "levels" / "LevelsDatabase.json");
    const boost::json::array& levels = database.at("data").at("_locationContainers").at(0).at("levelData").as_array();
    for (std::size_t i = 0; i < levels.size(); ++i)
        if (levels[i].at("_scenes").at(0).at("asset") == id) return static_cast<int>(i);
    return -1;
}

// The boss level is the location's last: chased from the start trigger on, the player rolls to the
// finish ahead of the boss, and winning it leaves the map with no further level to select.
TEST_F(PlayThrough, TheBossLevelPlaysFromTheMapToItsFinishAheadOfTheBoss) {
    const int boss = LevelIndexOfSceneFile(kContent / "scenes" / "levels" / "boss-1.json");
    ASSERT_GE(boss, 0) << "the boss level is not in the levels database";
    {
        engine::PrefsStore prefs(dataDir / "prefs.json");
        prefs.SetBool("GDPR", true);
        prefs.SetInt("ACTIVE_LEVEL", boss);
        ASSERT_TRUE(prefs.Save());
    }
    Start();
    ASSERT_TRUE(RunUntil([] { return Shown(ArScreens::Screens_x_Levels_Map); }));
    ASSERT_EQ(Levels()->LevelsCount(), boss + 1) << "the boss level is not the location's last";
    // One widget per level after the tutorial, numbered in play order.
    for (int level = 1; level <= boss; ++level)
        EXPECT_NE(Find("Level " + std::to_string(level)), nullptr) << "no map widget for level " << level;
    // Over the explosive at x 11.
    PlayLevelFromTheMap({{"Boss 1", {5.5f}}}, false);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(Levels()->GetLevelModel(boss)->Completed);
    Stop();
}

// The mechanisms level (conveyor, force streams, spring, trampoline) and the water-and-light level
// (pool, acid, laser and mirror opening a door, trigger, trap), chosen on the map by their scenes.
struct LevelByScene {
    const char* sceneId;
    std::vector<SubLevelRoute> route;
};
const std::vector<LevelByScene> kZoneLevels = {
    // No jump of the player's own: the conveyor carries the ball, the spring throws it over the
    // wall no jump clears, the trampoline onto the finish's ledge.
    {"136318f7-47ce-4fad-81aa-3236d07372e5", {{"Episode 1 Level 6-1", {}}}},
    // Through the pool, over the acid's narrow gaps at full speed, through the door the beam has
    // opened, into the trap, which spits the ball over the curb into the finish.
    {"e0a82222-132b-4fc3-ac2a-4ec53b1b8ec0", {{"Episode 1 Level 7-1", {}}}},
};

TEST_F(PlayThrough, TheMechanismsAndWaterAndLightLevelsPlayFromTheMapToTheirFinish) {
    {
        engine::PrefsStore prefs(dataDir / "prefs.json");
        prefs.SetBool("GDPR", true);
        ASSERT_TRUE(prefs.Save());
    }
    Start();
    for (const LevelByScene& level : kZoneLevels) {
        SCOPED_TRACE(level.route.front().scene);
        ASSERT_TRUE(RunUntil([] { return Shown(ArScreens::Screens_x_Levels_Map); }));
        const int index = LevelIndexOf(level.sceneId);
        ASSERT_GE(index, 0) << "the level is not in the levels database";
        Levels()->SetActiveLevel(index);
        PlayLevelFromTheMap(level.route, false);
        if (HasFatalFailure()) return;
        EXPECT_TRUE(Levels()->GetLevelModel(index)->Completed);
    }
    Stop();
}

// A death in the second sub-level of the first level: with hearts left the sub-level starts again
// with a new player; with none the level is left for the map and the hearts are refilled.
struct DeathCase {
    int hearts;
    bool backToTheMap;
};
// Names the case in failure output and in the listing, so ctest names stay stable.
void PrintTo(const DeathCase& c, std::ostream* os) { *os << c.hearts << "hearts"; }
class PlayerDeath : public PlayThrough, public ::testing::WithParamInterface<DeathCase> {};

TEST_P(PlayerDeath, EndsInTheSubLevelOrOnTheMap) {
    {
        engine::PrefsStore prefs(dataDir / "prefs.json");
        prefs.SetBool("GDPR", true);
        prefs.SetInt("ACTIVE_LEVEL", 1);
        ASSERT_TRUE(prefs.Save());
    }
    Start();
    ASSERT_TRUE(RunUntil([] { return Shown(ArScreens::Screens_x_Levels_Map); }));
    Tap("Play");
    PlaySubLevel(kFirstLevel[0]);
    if (HasFatalFailure()) return;
    const char* scene = kFirstLevel[1].scene;
    ASSERT_TRUE(RunUntil([&] { return IsOpen(scene) && PlayerBody() != nullptr && Shown(ArScreens::Screens_x_Game); }));
    Frames(20);

    engine::GameObject* player = Find("Player");
    ecs::Entity entity;
    ASSERT_TRUE(Arvix::ECS::ArEntityMappingService::GetEntity(player, entity));
    ecs::World& world = Container()->Resolve<Arvix::ECS::IArWorldsService>()->Default();
    Inventory()->SetHeart(GetParam().hearts);
    world.Replace<Game::Destroy>(entity, Game::Destroy{});
    ASSERT_TRUE(RunUntil([&] { return !world.IsAlive(entity); })) << "the player was not destroyed";

    if (GetParam().backToTheMap) {
        ASSERT_TRUE(RunUntil([&] {
            return Shown(ArScreens::Screens_x_Levels_Map) && !IsOpen(scene) && Closed(ArScreens::Pop_Ups_x_Loading);
        })) << "a death without hearts did not lead back to the map";
        EXPECT_TRUE(Closed(ArScreens::Screens_x_Game));
        EXPECT_EQ(Inventory()->Hearts(), 3) << "the hearts are refilled";
        // The map still plays: Play opens the level from its start.
        Tap("Play");
        EXPECT_TRUE(RunUntil([] { return IsOpen("Episode 1 Level 1-1") && Shown(ArScreens::Screens_x_Game); }));
    } else {
        ASSERT_TRUE(RunUntil([&] {
            return IsOpen(scene) && PlayerBody() != nullptr && Closed(ArScreens::Pop_Ups_x_Sub_Level_Loading);
        })) << "a death with hearts left did not restart the sub-level with a new player";
        EXPECT_EQ(Levels()->ActiveSubLevelIndex(), 1);
        EXPECT_TRUE(Shown(ArScreens::Screens_x_Game));
        EXPECT_FALSE(Shown(ArScreens::Screens_x_Levels_Map));
        EXPECT_EQ(Inventory()->Hearts(), GetParam().hearts);
        // The new player plays the sub-level on to its finish.
        PlaySubLevel(kFirstLevel[1]);
    }
}
INSTANTIATE_TEST_SUITE_P(Hearts, PlayerDeath, ::testing::Values(DeathCase{2, false}, DeathCase{0, true}));

} // namespace
