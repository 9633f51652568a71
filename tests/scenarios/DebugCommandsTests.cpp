// The debug console's commands, typed as scripted `console` lines in headless runs of the design
// guide scene, as `game --scene content/scenes/debug/design-guide.json --input script.txt` runs
// them: the debug scene's command views offer them and the console overlay draws into frames.
#include "Support/EngineTest.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>
#include <functional>
#include <memory>
#include <string>

#include <boost/json.hpp>

#include "Arvix/Core/ArContextRoot.h"
#include "Arvix/Core/ArDebug.h"
#include "Arvix/ECS/ArEntityMappingService.h"
#include "Engine/Core/Log.h"
#include "Engine/Graphics/SceneRenderer.h"
#include "Engine/Loop/Application.h"
#include "Engine/Loop/Clock.h"
#include "Engine/Loop/MainLoop.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Scene.h"
#include "Engine/Physics/Physics2D.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Platform/Runner.h"
#include "Engine/Prefs/Prefs.h"
#include "Engine/Render/Image.h"
#include "Engine/Scenes/AssetIndex.h"
#include "Engine/Scenes/Assets.h"
#include "Engine/Scenes/Prefabs.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/Sdk/DebugConsole.h"
#include "Engine/Sdk/Sdk.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiImage.h"
#include "Arvix/Generated/ArScreens.h"
#include "Arvix/UI/IArUIService.h"
#include "Arvix/ECS/IArWorldsService.h"
#include "Ecs/World.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Game/Components/DestructibleObject.h"
#include "Game/Components/ExplosionTimer.h"
#include "Game/Components/Health.h"
#include "Game/Components/Player.h"
#include "Game/Components/Rigidbody2DRef.h"
#include "Game/Context/GameRegistration.h"
#include "Game/Views/Debug/DebugCommandViews.h"
#include "Game/Context/GameSystems.h"
#include "Game/Context/SystemRegistry.h"
#include "Game/Services/Levels/ILevelsService.h"
#include "Tq/Async/UnityLoops.h"

namespace {

namespace fs = std::filesystem;
using engine::DebugConsole;

const fs::path kScene = fs::path(GAME_CONTENT_DIR) / "scenes" / "debug" / "design-guide.json";

class DebugCommands : public testing_support::EngineTest {
protected:
    // The design guide with the interface scene over it, as the debug commands act on both: a copy
    // beside the test data, under an id of its own.
    fs::path WithInterface() const {
        // The scene is edited as text, not as parsed JSON, so each search string must match the
        // file to the character, spacing included. Only the first occurrence is replaced.
        std::ifstream in(kScene);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The first pair makes the context open the interface. The second changes the last digit
        // of the scene's id from b to c, so the copy does not share an id with the original scene.
        for (auto [from, to] :
             {std::pair<std::string, std::string>{"\"_openInterface\": false", "\"_openInterface\": true"},
              {"3b88e272-131f-41cd-8820-a0cf6db6d5cb", "3b88e272-131f-41cd-8820-a0cf6db6d5cc"}}) {
            const auto at = text.find(from);
            // A missing string is reported but does not stop the function, which has to return a
            // path. The check below then skips the replacement, because replace at npos would
            // throw.
            EXPECT_NE(at, std::string::npos) << from;
            if (at != std::string::npos) text.replace(at, from.size(), to);
        }
        const fs::path copy = dataDir / "design-guide-with-interface.json";
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the runner reads it.
        std::ofstream(copy) << text;
        return copy;
    }

    void SetUp() override {
        EngineTest::SetUp();
        Game::RegisterGameTypes();
        Game::RegisterGameSystems(Game::SystemRegistry::Global());
        // The process id and the test's name keep tests that run at the same time out of each
        // other's files. A parameterised test has a slash in its name, as in
        // "OpensWithItsPlayerAndRunsWithoutAComplaint/Sticks", which gives two directory levels;
        // create_directories makes both.
        dataDir = fs::temp_directory_path() / ("debug-commands-" + std::to_string(::getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dataDir);
        fs::create_directories(dataDir);
    }
    void TearDown() override {
        // The directory is deleted last, so it still exists while the base class tears the engine
        // down.
        EngineTest::TearDown();
        fs::remove_all(dataDir);
    }

    // Runs the scene under the script (docs/scripted-input.md) for up to `frames` frames, then
    // lets the test look at the state before the run ends. Returns the frames run.
    int Play(const std::string& script, int frames, const std::function<void()>& inspect = {}) {
        // Launch restarts the engine, so a test may call Play several times and compare the runs.
        // The data directory is shared by all runs of one test.
        std::unique_ptr<engine::Runner> runner = Launch(WithInterface(), script);
        // The frame for which Frame() returns false is not counted. A run that quits early
        // therefore returns less than `frames`, which is how a test can tell that the game ended
        // by itself.
        int ran = 0;
        while (ran < frames && runner->Frame()) ++ran;
        if (inspect) inspect();
        runner->Finish();
        return ran;
    }

    // Starts `scene` under the script, ready for its first frame.
    std::unique_ptr<engine::Runner> Launch(const fs::path& scene, const std::string& script) {
        // The restart comes before the settings below it, and the static map from game objects to
        // entities is emptied as well, so that a second run in the same test does not find entries
        // of the first.
        RestartEngine();
        Arvix::ECS::ArEntityMappingService::Clean();
        engine::Application::SetHeadless(true);
        // Each frame advances the virtual clock by a sixtieth of a second, whatever the real time
        // taken. Frame counts in these tests are thus durations: 30 frames are half a second, 180
        // are three seconds.
        engine::Clock::UseVirtual(std::chrono::nanoseconds(16'666'667));
        Game::StartAsyncLoops();

        const fs::path file = dataDir / "script.txt";
        // A script line starts with the number of the frame it is applied in: "23 console
        // ShowVersion" types ShowVersion at frame 23. An empty script is valid and types nothing.
        std::ofstream(file) << script;
        engine::RunOptions options;
        options.headless = true;
        options.dataDir = dataDir;
        options.scene = scene;
        options.inputFile = file;
        options.screenshot = dataDir / "last.png";
        // With the seed and the clock both fixed, the runs of a test can be compared with each
        // other.
        options.seed = 0;
        auto runner = std::make_unique<engine::Runner>(options);
        std::string error;
        // A failed start is recorded, yet the runner is still returned, as a fatal assertion
        // cannot be used in a function that returns a value.
        EXPECT_TRUE(runner->Start(error)) << error;
        return runner;
    }

    // Searches the loaded scenes in order, depth first, and returns the first object with exactly
    // this name, or null. Inactive objects are found too, which the overlay test relies on, and so
    // are objects already being destroyed, which There() sorts out.
    static engine::GameObject* Find(std::string_view name) {
        for (engine::Scene scene : engine::SceneRegistry::LoadedScenes())
            for (engine::GameObject* root : scene.GetRootGameObjects())
                if (engine::GameObject* found = FindBelow(root, name)) return found;
        return nullptr;
    }
    static engine::GameObject* FindBelow(engine::GameObject* object, std::string_view name) {
        if (object->name() == name) return object;
        for (engine::Transform* child : object->transform()->children())
            if (engine::GameObject* found = FindBelow(child->gameObject(), name)) return found;
        return nullptr;
    }
    // Compares the scene's own name, without its group: "Debug/Design Guide" is open as "Design
    // Guide".
    static bool IsOpen(std::string_view name) {
        for (engine::Scene scene : engine::SceneRegistry::LoadedScenes())
            if (scene.name() == name) return true;
        return false;
    }
    // The frame as a screenshot would show it, overlays included.
    static engine::Image Frame() {
        // The pixel positions in the drawing test belong to this size; a change here moves what
        // they point at.
        engine::Image image(960, 540);
        engine::SceneRenderer renderer;
        renderer.Render(image);
        return image;
    }

    fs::path dataDir;
};

TEST_F(DebugCommands, TheDebugSceneOffersEveryCommand) {
    // 25 frames take the run past frame 23, where other tests type their commands, so this also
    // shows that the commands are registered by then.
    Play("", 25, [] {
        for (const char* name :
             {"SetDebug", "SwitchFPSCounter", "ShowVersion", "TestException", "AdsDebug", "ClearPlayerPrefs",
              "UnlockAllLevels", "RestartSubLevel", "RestartLevel", "TogglePlayerDebugGraphic", "TogglePlayerDebugInfo",
              "ReloadActiveScene", "UnloadActiveScene", "LoadScene", "ToggleUI"})
            EXPECT_TRUE(DebugConsole::IsRegistered(name)) << name;
        // The quote is left open because the scene's name contains a space. The completion is of
        // the argument, not of the command, and comes back as the full name without a quote.
        const auto completions = DebugConsole::Complete("LoadScene \"Debug/Des");
        EXPECT_NE(std::find(completions.begin(), completions.end(), "Debug/Design Guide"), completions.end());
    });
}

TEST_F(DebugCommands, FrameRateCounterAndConsoleAreDrawnIntoFrames) {
    engine::Image before;
    // The reference picture comes from a run without commands. It is taken at frame 25 and the
    // others at frame 28, so the pixels compared for equality must lie where the scene does not
    // change in between.
    Play("", 25, [&] { before = Frame(); });
    Play("23 console SwitchFPSCounter true\n", 28, [&] {
        EXPECT_TRUE(DebugConsole::FpsCounterEnabled());
        const engine::Image counter = Frame();
        // In a frame of 960 by 540, (950, 6) is ten pixels from the right edge and six from the
        // top. Further down, (480, 200) lies in the upper half, which ends at 270, and (480, 500)
        // in the lower one.
        EXPECT_NE(counter.At(950, 6), before.At(950, 6)) << "the counter in the top-right corner";
        EXPECT_EQ(counter.At(480, 200), before.At(480, 200));
        // Headless the back-quote key is left to the game; the console opens as in a window.
        DebugConsole::Open();
        const engine::Image console = Frame();
        DebugConsole::Close();
        EXPECT_NE(console.At(480, 200), before.At(480, 200)) << "the console panel over the top half";
        EXPECT_EQ(console.At(480, 500), before.At(480, 500)) << "the game below it";
    });
    // Play has returned, so the runner has finished. Only the file's existence is checked here,
    // not its pixels.
    EXPECT_TRUE(fs::exists(dataDir / "last.png")) << "headless screenshots are taken with the overlay";

    // Both commands are typed in one run, three frames apart, so it is the second command that
    // clears the flag and not a restart of the engine.
    Play("23 console SwitchFPSCounter true\n26 console SwitchFPSCounter false\n", 28,
         [] { EXPECT_FALSE(DebugConsole::FpsCounterEnabled()); });
}

TEST_F(DebugCommands, GlobalCommandsSetTheFlagShowTheVersionAndSurviveTheirException) {
    // The capture has to exist before Play starts, and it outlives the run so that the lines can
    // be searched afterwards.
    engine::LogCapture log;
    // The exception is thrown one frame before SetDebug is typed, so the later command can take
    // effect only if the main loop has carried on after the throw.
    Play("23 console ShowVersion\n24 console TestException\n25 console SetDebug false\n", 28,
         [] { EXPECT_FALSE(Arvix::Core::ArDebug::IsDebug()); });
    EXPECT_TRUE(log.Contains("test exception please ignore")) << log.Joined();
    EXPECT_TRUE(log.Contains(engine::Application::Version())) << log.Joined();
}

TEST_F(DebugCommands, ClearPlayerPrefsDeletesEverySavedEntryAndQuits) {
    // 50 frames are allowed but the command comes at frame 22. Without the quit Play would return
    // 50; the check below wants fewer than 30.
    const int ran = Play("22 console ClearPlayerPrefs\n", 50, [] {
        EXPECT_FALSE(engine::Prefs::HasKey("LEVELS_MODELS"));
        EXPECT_FALSE(engine::Prefs::HasKey("ACTIVE_LEVEL"));
        EXPECT_TRUE(engine::Application::QuitRequested());
    });
    EXPECT_LT(ran, 30) << "the run ends";
}

TEST_F(DebugCommands, UnlockAllLevelsUnlocksEveryLevel) {
    Play("23 console UnlockAllLevels\n", 26, [] {
        // The container belongs to the running game, so the service is looked up inside the
        // inspection. A fatal assertion here leaves just this lambda, and Play still finishes the
        // runner.
        auto* levels = Arvix::Core::ArContextRoot::Container()->Resolve<Game::ILevelsService>();
        ASSERT_NE(levels, nullptr);
        // The loop below would pass without checking anything if there were no levels, and would
        // say little about "every level" if there were one.
        ASSERT_GT(levels->LevelsCount(), 1);
        for (std::int32_t i = 0; i < levels->LevelsCount(); ++i)
            EXPECT_EQ(levels->GetLevelModel(i)->LevelState, Game::LevelState::Unlocked) << i;
    });
}

TEST_F(DebugCommands, PlayerInfoOverlayShowsHealthAndVelocityOrADashWithoutPlayer) {
    Play("23 console TogglePlayerDebugInfo\n", 28, [] {
        engine::GameObject* info = Find("Player Info");
        ASSERT_NE(info, nullptr);
        EXPECT_TRUE(info->activeSelf());
        engine::Text* text = Find("Player Info Text")->GetComponent<engine::Text>();
        EXPECT_EQ(text->text, "HP: 3\nVelocity: (0.00, 0.00)") << "the design guide's ball, at rest";

        auto* worlds = Arvix::Core::ArContextRoot::Container()->Resolve<Arvix::ECS::IArWorldsService>();
        ecs::World& world = worlds->Default();
        bool found = false;
        // The ball is the first entity with both a Player and a rigid body reference. The loop is
        // left right after the change, so it does not go on iterating while components are being
        // replaced.
        for (ecs::Entity player : world.Filter<ecs::Inc<Game::Player, Game::Rigidbody2DRef>>()) {
            Game::Health health;
            health.Amount = 3;
            world.Replace<Game::Health>(player, health);
            world.Get<Game::Rigidbody2DRef>(player)->Rigidbody2D->SetVelocity({1.5f, -2});
            found = true;
            break;
        }
        ASSERT_TRUE(found);
        // The view is refreshed by hand instead of running a frame, because a physics step would
        // alter the velocity just set. The text then shows exactly 1.5 and -2, with two decimals.
        Find("Debug")->GetComponent<Game::PlayerDebugInfoCommandsView>()->OnFrame();
        EXPECT_EQ(text->text, "HP: 3\nVelocity: (1.50, -2.00)");
        // Without an entity that has both Player and Health, a dash.
        for (ecs::Entity player : world.Filter<ecs::Inc<Game::Player, Game::Health>>()) world.Del<Game::Health>(player);
        // The player's body still exists and still has its velocity, yet both lines turn into
        // dashes: the overlay needs the Health component for either of them.
        Find("Debug")->GetComponent<Game::PlayerDebugInfoCommandsView>()->OnFrame();
        EXPECT_EQ(text->text, "HP: -\nVelocity: -");
    });
    Play("23 console TogglePlayerDebugInfo\n24 console TogglePlayerDebugInfo\n", 28,
         [] { EXPECT_FALSE(Find("Player Info")->activeSelf()); });
}

TEST_F(DebugCommands, LoadSceneRejectsANameWithoutGroupAndLoadsNothingForAnUnknownScene) {
    engine::LogCapture log;
    // The 17 frames after the command leave time for a scene to be unloaded or opened, so a wrong
    // reaction would show up in the checks.
    Play("23 console LoadScene Nowhere\n", 40, [] {
        EXPECT_TRUE(IsOpen("UI")) << "nothing is unloaded";
        EXPECT_TRUE(IsOpen("Design Guide"));
    });
    EXPECT_TRUE(log.Contains("'Nowhere' is not of the form Group/Name", engine::LogLevel::Warning)) << log.Joined();

    // A well-formed name the database lacks still unloads the active scene (the interface) and
    // then asks for a scene the service does not know, so nothing else opens.
    const auto scenes = [] {
        // The comparison adds 0 or 1 per scene. The interface is left out because it is open in
        // the reference run and gone in the other: with "UI" and "Design Guide" loaded the count
        // is 1, and it is still 1 once "UI" is unloaded. A higher count would mean that something
        // opened.
        std::size_t count = 0;
        for (engine::Scene scene : engine::SceneRegistry::LoadedScenes()) count += scene.name() != "UI";
        return count;
    };
    std::size_t before = 0;
    Play("", 40, [&] { before = scenes(); });
    Play("23 console LoadScene \"General/Nowhere\"\n", 40, [&] {
        EXPECT_FALSE(IsOpen("UI"));
        EXPECT_EQ(scenes(), before);
    });
}

TEST_F(DebugCommands, ToggleUIHidesTheGameScreenAndShowsItAgainInWhite) {
    auto graphics = [] {
        // Collects the texts and those images that have a sprite. Images without one are skipped,
        // so the test makes no claim about them.
        std::vector<engine::Graphic*> found;
        auto* ui = Arvix::Core::ArContextRoot::Container()->Resolve<Arvix::UI::IArUIService>();
        engine::GameObject* root = ui ? ui->GetScreenRootGO(Arvix::Generated::ArScreens::Screens_x_Game) : nullptr;
        EXPECT_NE(root, nullptr);
        if (!root) return found;
        for (engine::Text* text : root->GetComponentsInChildren<engine::Text>(true)) found.push_back(text);
        for (engine::UiImage* image : root->GetComponentsInChildren<engine::UiImage>(true))
            if (!image->sprite.id.empty()) found.push_back(image);
        // Without this check the callers' loops would pass on an empty list.
        EXPECT_FALSE(found.empty());
        return found;
    };
    Play("23 console ToggleUI\n", 28, [&] {
        for (engine::Graphic* g : graphics()) EXPECT_EQ(g->color.a, 0.0f) << g->gameObject()->name();
    });
    Play("23 console ToggleUI\n24 console ToggleUI\n", 28, [&] {
        for (engine::Graphic* g : graphics()) {
            // The second toggle does not bring back the earlier colours but leaves white. Red and
            // alpha are the two channels compared.
            EXPECT_EQ(g->color.r, 1.0f) << g->gameObject()->name();
            EXPECT_EQ(g->color.a, 1.0f) << g->gameObject()->name();
        }
    });
}

TEST_F(DebugCommands, CommandsWithNothingToActOnSayWhyAndChangeNothing) {
    engine::LogCapture log;
    Play("23 console TogglePlayerDebugGraphic\n25 console ReloadActiveScene\n26 console UnloadActiveScene\n", 28, [] {
        EXPECT_TRUE(IsOpen("Design Guide"));
        // The default is false, so a preference that was never written passes just like one stored
        // as off.
        EXPECT_FALSE(engine::Prefs::GetBool("DEBUG/PLAYER_DEBUG_GRAPHIC", false));
    });
    EXPECT_TRUE(log.Contains("TogglePlayerDebugGraphic", engine::LogLevel::Warning)) << log.Joined();
}

// ---- The debug showcase scenes, one per mechanic, opened by LoadScene ----

// The game's context root with the interface and nothing else, as a level leaves it once
// LoadScene has unloaded the level: the showcase brings its own camera, ground and player.
class Showcases : public DebugCommands {
protected:
    // Copies the "ContextRoot" objects out of the design guide and wraps them in a new scene with
    // an id of its own, so the context's settings stay those of the real scene.
    fs::path ContextOnly() const {
        std::ifstream in(kScene);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        boost::json::object guide = boost::json::parse(text).as_object();
        boost::json::array objects;
        for (const boost::json::value& object : guide["objects"].as_array())
            if (object.as_object().at("name") == "ContextRoot") objects.push_back(object);
        // Relies on the context root's first component being the one that holds `_openInterface`.
        // With no such object or component, at(0) throws and the test fails here instead of
        // running without a context.
        objects.at(0).as_object()["components"].as_array().at(0).as_object()["_openInterface"] = true;
        const boost::json::object scene{{"id", "5a0c7e1f-0000-4000-8000-0000000000d1"},
                                        {"kind", "scene"},
                                        {"name", "Showcase Context"},
                                        {"objects", objects}};
        const fs::path file = dataDir / "context-only.json";
        std::ofstream(file) << boost::json::serialize(scene);
        return file;
    }

    // Opens "Debug/<name>" through the console and waits for its player.
    void Open(const std::string& name) {
        // The name is quoted in the script because some scenes have a space in theirs, such as
        // "Graphics Test".
        runner = Launch(ContextOnly(), "23 console LoadScene \"Debug/" + name + "\"\n");
        // An open scene is not enough: the player's object must also be mapped to a living entity,
        // since the tests read components through it.
        const auto ready = [&] { return IsOpen(name) && World().IsAlive(EntityOf("Player")); };
        // Stops at the first frame where the showcase is ready, after at most 200 frames. Frame
        // counts in the tests therefore start from that moment and not from the launch.
        for (int frame = 0; frame < 200 && !ready(); ++frame) runner->Frame();
        ASSERT_TRUE(IsOpen(name)) << "LoadScene did not open " << name << "\n" << log.Joined();
        ASSERT_TRUE(ready()) << name << " has no player with an entity";
        player = EntityOf("Player");
        // What the start-up said is the context's business; from here on it is the showcase's.
        log.Clear();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) runner->Frame();
    }
    // Finishes the runner while the engine and the data directory still exist; the base class
    // removes both afterwards. The runner is null if a test failed before launching it.
    void TearDown() override {
        if (runner) runner->Finish();
        runner.reset();
        DebugCommands::TearDown();
    }

    static ecs::World& World() {
        return Arvix::Core::ArContextRoot::Container()->Resolve<Arvix::ECS::IArWorldsService>()->Default();
    }
    // Returns a default entity when there is no such object or it has no entity yet. Callers check
    // the result with IsAlive before using it.
    static ecs::Entity EntityOf(std::string_view name) {
        ecs::Entity entity;
        if (engine::GameObject* object = Find(name)) Arvix::ECS::ArEntityMappingService::GetEntity(object, entity);
        return entity;
    }
    // Present in a loaded scene and not on its way out.
    static bool There(std::string_view name) {
        engine::GameObject* object = Find(name);
        return object && !object->IsDestroying();
    }
    // The velocity is cleared along with the move, so the player starts from rest and does not
    // carry over the speed of an earlier fall.
    void PlacePlayer(engine::Vector2 at) {
        auto* body = Find("Player")->GetComponent<engine::Rigidbody2D>();
        body->SetPosition(at);
        body->SetVelocity({0.0f, 0.0f});
    }
    // Stricter than its name: warnings fail the test as well. It covers what was logged since Open
    // cleared the capture.
    void ExpectNoErrors(const std::string& name) {
        for (const auto& line : log.Lines())
            if (line.level >= engine::LogLevel::Warning) ADD_FAILURE() << name << " logged: " << line.text;
    }

    // As a member it captures from before the launch, so Open can print the start-up log when a
    // scene fails to open.
    engine::LogCapture log;
    std::unique_ptr<engine::Runner> runner;
    ecs::Entity player;
};

class EveryShowcase : public Showcases, public ::testing::WithParamInterface<const char*> {};

TEST_P(EveryShowcase, OpensWithItsPlayerAndRunsWithoutAComplaint) {
    Open(GetParam());
    // A fatal assertion inside Open returns from Open alone. Without this check the test would go
    // on with no scene or no player.
    if (HasFatalFailure()) return;
    Frames(180);
    EXPECT_TRUE(IsOpen(GetParam()));
    ExpectNoErrors(GetParam());
}
// The strings are scene names as LoadScene and IsOpen compare them, so the spelling "Destrcut
// Objects" has to stay as the scene has it.
INSTANTIATE_TEST_SUITE_P(Debug, EveryShowcase,
                         ::testing::Values("Sticks", "Spike", "Destrcut Objects", "Trigger", "Trap", "Animations",
                                           "Graphics Test", "Music", "Aztec Mechanics"),
                         [](const auto& info) {
                             std::string name = info.param;
                             // Test names may not contain spaces, so "Aztec Mechanics" is listed
                             // as "AztecMechanics".
                             std::erase(name, ' ');
                             return name;
                         });

TEST_F(Showcases, SpikesHurtThePlayerOnceBurstTheVaseAndSetTheExplosiveOff) {
    Open("Spike");
    if (HasFatalFailure()) return;
    ASSERT_EQ(World().Get<Game::Health>(player)->Amount, 3);
    EXPECT_TRUE(There("Vase"));
    PlacePlayer({106.0f, -2.4f});
    // A second and a half, far longer than the entry itself takes, so damage repeated on every
    // step in the spikes would bring the health below 2.
    Frames(90);
    EXPECT_EQ(World().Get<Game::Health>(player)->Amount, 2) << "one hit point for entering the spikes";
    EXPECT_FALSE(There("Vase")) << "the vase burst on the spikes";
    EXPECT_FALSE(There("Explosive Box")) << "the explosive box blew up on the spikes";
}

TEST_F(Showcases, TheTriggerSwitchesItsReceiverOffWhenThePlayerEnters) {
    Open("Trigger");
    if (HasFatalFailure()) return;
    engine::GameObject* receiver = Find("Receiver");
    ASSERT_NE(receiver, nullptr);
    // Half a second without touching the trigger shows that the receiver does not switch off by
    // itself. The pointer stays usable later because the receiver is deactivated, not destroyed.
    Frames(30);
    EXPECT_TRUE(receiver->activeSelf()) << "nothing has entered yet";
    PlacePlayer({107.0f, -2.4f});
    Frames(10);
    EXPECT_FALSE(receiver->activeSelf());
}

// A press held in the middle of the on-screen right button rolls the player right.
TEST_F(Showcases, TheOnScreenRightButtonRollsThePlayer) {
    Open("Sticks");
    if (HasFatalFailure()) return;
    Frames(20);
    engine::GameObject* button = Find("Right");
    ASSERT_NE(button, nullptr);
    const auto corners = button->GetComponent<engine::RectTransform>()->WorldCorners();
    // Corners 0 and 2 lie diagonally opposite, so their mean is the centre: (800, 40) and (900,
    // 140) would give (850, 90).
    const engine::Vector2 at{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    bool pending = true;
    // Applied after the runner's own platform stage, as a script's line would be.
    engine::Subscription press = engine::MainLoop::Get().AddHook(engine::LoopStage::PlatformEvents, 1, [&] {
        // The press is pushed in the first frame only and no release follows, so the button counts
        // as held for all 60 frames.
        if (pending) engine::Input::PushPointer({-1, engine::PointerKind::Press, at});
        pending = false;
    });
    auto* body = Find("Player")->GetComponent<engine::Rigidbody2D>();
    const float before = body->position().x;
    Frames(60);
    // The hook refers to local variables of this test and must be removed before they go out of
    // scope.
    press.Unsubscribe();
    EXPECT_GT(body->position().x, before + 2.0f);
    ExpectNoErrors("Sticks");
}

// The falling explosive box blows up as it lands; in that same step its blast breaks the wall
// beside it and sets off the neighbouring box, whose blast lights the fused barrel, which blows
// up when its fuse has burnt down. A crate dropped on the other wall cracks it, and the dropped
// vase bursts.
TEST_F(Showcases, BreakablesBreakAndOneExplosionSetsOffTheNext) {
    Open("Destrcut Objects");
    if (HasFatalFailure()) return;
    // The entity is kept from the start, because once the barrel is gone it can no longer be
    // looked up by name, while IsAlive still answers for the old handle.
    const ecs::Entity barrel = EntityOf("Explosive Barrel (fuse)");
    ASSERT_TRUE(World().IsAlive(barrel));
    int frame = 0;
    // Runs one frame at a time and checks the neighbour before each. When the loop ends, the
    // neighbour was still there just before the last frame, so its absence below means that both
    // boxes went within that one frame.
    for (; frame < 120 && There("Explosive Box (falling)"); ++frame) {
        EXPECT_TRUE(There("Explosive Box (neighbour)")) << "the neighbour went before the blast, at frame " << frame;
        runner->Frame();
    }
    ASSERT_FALSE(There("Explosive Box (falling)")) << "the falling box never blew up";
    EXPECT_FALSE(There("Explosive Box (neighbour)")) << "the neighbour blew up in the same step";
    ASSERT_TRUE(World().IsAlive(barrel));
    // The component is checked first because the next line dereferences the pointer that Get
    // returns.
    ASSERT_TRUE(World().Has<Game::ExplosionTimer>(barrel));
    EXPECT_TRUE(World().Get<Game::ExplosionTimer>(barrel)->CanExplosionCount) << "the second blast lit the fuse";
    Frames(3);
    EXPECT_FALSE(There("Breakable Wall (chain)")) << "the first blast broke the wall beside it";

    Frames(180);
    EXPECT_FALSE(World().IsAlive(barrel)) << "the fused barrel blew up when its fuse had burnt";
    // Names are compared whole, so this is the wall under the crate and not "Breakable Wall
    // (chain)". Unlike that one it must still exist, in its half-destroyed state.
    const auto* wall = World().Get<Game::DestructibleObject>(EntityOf("Breakable Wall"));
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->State, Game::DestructibleState::SemiDestruction) << "the dropped crate cracked the wall";
    EXPECT_FALSE(There("Falling Vase")) << "the dropped vase burst";
    ExpectNoErrors("Destrcut Objects");
}

} // namespace
