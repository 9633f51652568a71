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
#include <string>

#include "Arvix/Core/ArContextRoot.h"
#include "Arvix/Core/ArDebug.h"
#include "Arvix/ECS/ArEntityMappingService.h"
#include "Engine/Core/Log.h"
#include "Engine/Graphics/SceneRenderer.h"
#include "Engine/Loop/Application.h"
#include "Engine/Loop/Clock.h"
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
        std::ifstream in(kScene);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (auto [from, to] : {std::pair<std::string, std::string>{"\"_openInterface\": false", "\"_openInterface\": true"},
                                {"3b88e272-131f-41cd-8820-a0cf6db6d5cb", "3b88e272-131f-41cd-8820-a0cf6db6d5cc"}}) {
            const auto at = text.find(from);
            EXPECT_NE(at, std::string::npos) << from;
            if (at != std::string::npos) text.replace(at, from.size(), to);
        }
        const fs::path copy = dataDir / "design-guide-with-interface.json";
        std::ofstream(copy) << text;
        return copy;
    }

    void SetUp() override {
        EngineTest::SetUp();
        Game::RegisterGameTypes();
        Game::RegisterGameSystems(Game::SystemRegistry::Global());
        dataDir = fs::temp_directory_path() / ("debug-commands-" + std::to_string(::getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dataDir);
        fs::create_directories(dataDir);
    }
    void TearDown() override {
        engine::Prefs::DeleteAll();
        engine::Application::ClearQuitForTests();
        fs::remove_all(dataDir);
        EngineTest::TearDown();
    }

    // Runs the scene under the script (docs/scripted-input.md) for up to `frames` frames, then
    // lets the test look at the state before the run ends. Returns the frames run.
    int Play(const std::string& script, int frames, const std::function<void()>& inspect = {}) {
        RestartEngine();
        Arvix::ECS::ArEntityMappingService::Clean();
        engine::Application::SetHeadless(true);
        engine::Clock::UseVirtual(std::chrono::nanoseconds(16'666'667));
        Game::StartAsyncLoops();

        const fs::path file = dataDir / "script.txt";
        std::ofstream(file) << script;
        engine::RunOptions options;
        options.headless = true;
        options.dataDir = dataDir;
        options.scene = WithInterface();
        options.inputFile = file;
        options.screenshot = dataDir / "last.png";
        options.seed = 0;
        engine::Runner runner(options);
        std::string error;
        EXPECT_TRUE(runner.Start(error)) << error;
        int ran = 0;
        while (ran < frames && runner.Frame()) ++ran;
        if (inspect) inspect();
        runner.Finish();
        return ran;
    }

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
    static bool IsOpen(std::string_view name) {
        for (engine::Scene scene : engine::SceneRegistry::LoadedScenes())
            if (scene.name() == name) return true;
        return false;
    }
    // The frame as a screenshot would show it, overlays included.
    static engine::Image Frame() {
        engine::Image image(960, 540);
        engine::SceneRenderer renderer;
        renderer.Render(image);
        return image;
    }

    fs::path dataDir;
};

TEST_F(DebugCommands, TheDebugSceneOffersEveryCommand) {
    Play("", 25, [] {
        for (const char* name : {"SetDebug", "SwitchFPSCounter", "ShowVersion", "TestException", "AdsDebug",
                                 "ClearPlayerPrefs", "UnlockAllLevels", "RestartSubLevel", "RestartLevel",
                                 "TogglePlayerDebugGraphic", "TogglePlayerDebugInfo", "ReloadActiveScene",
                                 "UnloadActiveScene", "LoadScene", "ToggleUI"})
            EXPECT_TRUE(DebugConsole::IsRegistered(name)) << name;
        const auto completions = DebugConsole::Complete("LoadScene \"Debug/Des");
        EXPECT_NE(std::find(completions.begin(), completions.end(), "Debug/Design Guide"), completions.end());
    });
}

TEST_F(DebugCommands, FrameRateCounterAndConsoleAreDrawnIntoFrames) {
    engine::Image before;
    Play("", 25, [&] { before = Frame(); });
    Play("23 console SwitchFPSCounter true\n", 28, [&] {
        EXPECT_TRUE(DebugConsole::FpsCounterEnabled());
        const engine::Image counter = Frame();
        EXPECT_NE(counter.At(950, 6), before.At(950, 6)) << "the counter in the top-right corner";
        EXPECT_EQ(counter.At(480, 200), before.At(480, 200));
        // Headless the back-quote key is left to the game; the console opens as in a window.
        DebugConsole::Open();
        const engine::Image console = Frame();
        DebugConsole::Close();
        EXPECT_NE(console.At(480, 200), before.At(480, 200)) << "the console panel over the top half";
        EXPECT_EQ(console.At(480, 500), before.At(480, 500)) << "the game below it";
    });
    EXPECT_TRUE(fs::exists(dataDir / "last.png")) << "headless screenshots are taken with the overlay";

    Play("23 console SwitchFPSCounter true\n26 console SwitchFPSCounter false\n", 28,
         [] { EXPECT_FALSE(DebugConsole::FpsCounterEnabled()); });
}

TEST_F(DebugCommands, GlobalCommandsSetTheFlagShowTheVersionAndSurviveTheirException) {
    engine::LogCapture log;
    Play("23 console ShowVersion\n24 console TestException\n25 console SetDebug false\n", 28,
         [] { EXPECT_FALSE(Arvix::Core::ArDebug::IsDebug()); });
    EXPECT_TRUE(log.Contains("test exception please ignore")) << log.Joined();
    EXPECT_TRUE(log.Contains(engine::Application::Version())) << log.Joined();
}

TEST_F(DebugCommands, ClearPlayerPrefsDeletesEverySavedEntryAndQuits) {
    const int ran = Play("22 console ClearPlayerPrefs\n", 50, [] {
        EXPECT_FALSE(engine::Prefs::HasKey("LEVELS_MODELS"));
        EXPECT_FALSE(engine::Prefs::HasKey("ACTIVE_LEVEL"));
        EXPECT_TRUE(engine::Application::QuitRequested());
    });
    EXPECT_LT(ran, 30) << "the run ends";
}

TEST_F(DebugCommands, UnlockAllLevelsUnlocksEveryLevel) {
    Play("23 console UnlockAllLevels\n", 26, [] {
        auto* levels = Arvix::Core::ArContextRoot::Container()->Resolve<Game::ILevelsService>();
        ASSERT_NE(levels, nullptr);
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
        for (ecs::Entity player : world.Filter<ecs::Inc<Game::Player, Game::Rigidbody2DRef>>()) {
            world.Replace<Game::Health>(player, {3});
            world.Get<Game::Rigidbody2DRef>(player)->Rigidbody2D->SetVelocity({1.5f, -2});
            found = true;
            break;
        }
        ASSERT_TRUE(found);
        Find("Debug")->GetComponent<Game::PlayerDebugInfoCommandsView>()->OnFrame();
        EXPECT_EQ(text->text, "HP: 3\nVelocity: (1.50, -2.00)");
        // Without an entity that has both Player and Health, a dash.
        for (ecs::Entity player : world.Filter<ecs::Inc<Game::Player, Game::Health>>()) world.Del<Game::Health>(player);
        Find("Debug")->GetComponent<Game::PlayerDebugInfoCommandsView>()->OnFrame();
        EXPECT_EQ(text->text, "HP: -\nVelocity: -");
    });
    Play("23 console TogglePlayerDebugInfo\n24 console TogglePlayerDebugInfo\n", 28,
         [] { EXPECT_FALSE(Find("Player Info")->activeSelf()); });
}

TEST_F(DebugCommands, LoadSceneRejectsANameWithoutGroupAndLoadsNothingForAnUnknownScene) {
    engine::LogCapture log;
    Play("23 console LoadScene Nowhere\n", 40, [] {
        EXPECT_TRUE(IsOpen("UI")) << "nothing is unloaded";
        EXPECT_TRUE(IsOpen("Design Guide"));
    });
    EXPECT_TRUE(log.Contains("'Nowhere' is not of the form Group/Name", engine::LogLevel::Warning)) << log.Joined();

    // A well-formed name the database lacks still unloads the active scene (the interface) and
    // then asks for a scene the service does not know, so nothing else opens.
    const auto scenes = [] {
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
        std::vector<engine::Graphic*> found;
        auto* ui = Arvix::Core::ArContextRoot::Container()->Resolve<Arvix::UI::IArUIService>();
        engine::GameObject* root = ui ? ui->GetScreenRootGO(Arvix::Generated::ArScreens::Screens_x_Game) : nullptr;
        EXPECT_NE(root, nullptr);
        if (!root) return found;
        for (engine::Text* text : root->GetComponentsInChildren<engine::Text>(true)) found.push_back(text);
        for (engine::UiImage* image : root->GetComponentsInChildren<engine::UiImage>(true))
            if (!image->sprite.id.empty()) found.push_back(image);
        EXPECT_FALSE(found.empty());
        return found;
    };
    Play("23 console ToggleUI\n", 28, [&] {
        for (engine::Graphic* g : graphics()) EXPECT_EQ(g->color.a, 0.0f) << g->gameObject()->name();
    });
    Play("23 console ToggleUI\n24 console ToggleUI\n", 28, [&] {
        for (engine::Graphic* g : graphics()) {
            EXPECT_EQ(g->color.r, 1.0f) << g->gameObject()->name();
            EXPECT_EQ(g->color.a, 1.0f) << g->gameObject()->name();
        }
    });
}

TEST_F(DebugCommands, CommandsWithNothingToActOnSayWhyAndChangeNothing) {
    engine::LogCapture log;
    Play("23 console TogglePlayerDebugGraphic\n25 console ReloadActiveScene\n26 console UnloadActiveScene\n", 28,
         [] {
             EXPECT_TRUE(IsOpen("Design Guide"));
             EXPECT_FALSE(engine::Prefs::GetBool("DEBUG/PLAYER_DEBUG_GRAPHIC", false));
         });
    EXPECT_TRUE(log.Contains("TogglePlayerDebugGraphic", engine::LogLevel::Warning)) << log.Joined();
}

} // namespace
