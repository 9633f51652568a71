// The real game through its interface, headless: the loader and its consent, the level map, Play,
// the game screen and the pause pop-up, driven by pointer and key input, with the screens' presence
// checked on rendered frames.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

#include "Arvix/Core/ArContextRoot.h"
#include "Arvix/Generated/ArScreens.h"
#include "Arvix/NodeCanvas/ArActionTask.h"
#include "Arvix/NodeCanvas/ArConditionTask.h"
#include "Arvix/NodeCanvas/TaskServices.h"
#include "Arvix/UI/IArUIService.h"
#include "Engine/Core/Log.h"
#include "Engine/Flow/TaskFactory.h"
#include "Engine/Graphics/GraphicsOutput.h"
#include "Engine/Graphics/SceneRenderer.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/UI.h"
#include "Engine/Loop/Application.h"
#include "Engine/Loop/AsyncOperation.h"
#include "Engine/Loop/MainLoop.h"
#include "Engine/Loop/Time.h"
#include "Engine/Objects/Scene.h"
#include "Engine/Prefs/Prefs.h"
#include "Engine/Scenes/Assets.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/Sdk/Sdk.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Context/GameRegistration.h"
#include "Game/Context/RemoteConfigResponse.h"
#include "Game/Context/SystemRegistry.h"
#include "Game/Interfaces/ITimeService.h"
#include "Game/Services/Levels/ILevelsService.h"
#include "Support/ContentTest.h"
#include "Tq/Async/UnityLoops.h"

namespace {

namespace fs = std::filesystem;
using Arvix::Generated::ArScreens;
using Arvix::UI::ArScreenState;

const fs::path kContent = GAME_CONTENT_DIR;

// The level tasks the game flow calls on. The game registers its own; these stand in only where a
// build has none yet, so that the interface can be driven on its own.
class StandInLoadLevel final : public Arvix::NodeCanvas::ArActionTask {
public:
    // Init stores the service pointer that OnExecute later uses without a check, so it has to run
    // before the task is executed.
    void Init(Arvix::Core::IArContainer* c) override {
        levels = Arvix::NodeCanvas::detail::RequireService<Game::ILevelsService>(c, "ILevelsService");
    }

protected:
    void OnExecute() override {
        // The task does not end when OnExecute returns. It stays running until the levels service
        // calls back, and End(true) in that callback is what reports success, so a flow waiting on
        // this task moves on once the level has loaded.
        levels->LoadLevel(RunScope().Bind([this] { End(true); }));
    }
    Game::ILevelsService* levels = nullptr;
    BOOST_DESCRIBE_CLASS(StandInLoadLevel, (Arvix::NodeCanvas::ArActionTask), (), (), ())
};
class StandInRestartLevel final : public Arvix::NodeCanvas::ArActionTask {
public:
    void Init(Arvix::Core::IArContainer* c) override {
        levels = Arvix::NodeCanvas::detail::RequireService<Game::ILevelsService>(c, "ILevelsService");
    }

protected:
    void OnExecute() override {
        // Same pattern as the load task: the restart is only requested here, and the callback ends
        // the task.
        levels->RestartLevel(RunScope().Bind([this] { End(true); }));
    }
    Game::ILevelsService* levels = nullptr;
    BOOST_DESCRIBE_CLASS(StandInRestartLevel, (Arvix::NodeCanvas::ArActionTask), (), (), ())
};
class StandInUnloadLevel final : public Arvix::NodeCanvas::ArActionTask {
public:
    void Init(Arvix::Core::IArContainer* c) override {
        levels = Arvix::NodeCanvas::detail::RequireService<Game::ILevelsService>(c, "ILevelsService");
    }

protected:
    void OnExecute() override {
        levels->UnloadLevel(RunScope().Bind([this] { End(true); }));
    }
    Game::ILevelsService* levels = nullptr;
    BOOST_DESCRIBE_CLASS(StandInUnloadLevel, (Arvix::NodeCanvas::ArActionTask), (), (), ())
};
class StandInLevelCompleted final : public Arvix::NodeCanvas::ArConditionTask {
public:
    void Init(Arvix::Core::IArContainer* c) override {
        auto* levels = Arvix::NodeCanvas::detail::RequireService<Game::ILevelsService>(c, "ILevelsService");
        // The subscription is made once in Init and handed to the task's scope. The level number
        // that comes with the event is ignored, so completing any level yields true.
        Scope().Add(levels->OnLevelCompleted().Subscribe(Scope().Bind([this](std::int32_t) { YieldOnce(true); })));
    }

protected:
    // Polling always answers false. The condition turns true only through the YieldOnce call made
    // from the completion event.
    bool OnEvaluate() override { return false; }
    BOOST_DESCRIBE_CLASS(StandInLevelCompleted, (Arvix::NodeCanvas::ArConditionTask), (), (), ())
};

template <class T>
void StandIn(const char* name) {
    // A name that is already registered is left alone, so the game's own task wins. This works
    // only when the game's registration has run before this call.
    if (!engine::TaskFactory::Find(name)) engine::TaskFactory::Register<T>(name);
}

class InterfaceFlow : public testing_support::ContentTest {
protected:
    void SetUp() override {
        ContentTest::SetUp();
        // Has to come before the StandIn calls below, which fill in only the names still missing
        // after it.
        Game::RegisterGameTypes();
        StandIn<StandInLoadLevel>("LoadLevelActionTask");
        StandIn<StandInRestartLevel>("RestartLevelActionTask");
        StandIn<StandInUnloadLevel>("UnloadActiveLevelActionTask");
        StandIn<StandInLevelCompleted>("LevelCompletedConditionTask");
        Game::StartAsyncLoops();
        // The instance is static and would carry over between tests in one process, so it is
        // cleared both here and in TearDown.
        Game::RemoteConfigResponse::SetInstance(nullptr);
        // The process id keeps test processes running at the same time apart, and the test name
        // keeps tests within one process apart. Removing the folder first clears anything left by
        // an earlier run that had the same id, so the test starts with no saved state.
        dataDir = fs::temp_directory_path() / ("interface-flow-" + std::to_string(::getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dataDir);
        fs::create_directories(dataDir);
        engine::Sdk::Start(engine::SdkSettings{}, dataDir);
        output = std::make_unique<engine::GraphicsOutput>();
        // The interface over the scene, as the runner draws it.
        uiOverlay = engine::SceneRenderer::AddOverlay(100, [](engine::Image& image, const engine::Camera*) {
            engine::UI::Draw(image);
        });
        // Input is delivered from inside the frame, at the PlatformEvents stage, instead of
        // straight from the test body. Tap and PressAndRelease only queue actions, which take
        // effect in the next frame that runs.
        feed = engine::MainLoop::Get().AddHook(engine::LoopStage::PlatformEvents, 1, [this] {
            // The list is moved out before it is run, so an action that queues another one does
            // not disturb this loop; the new one waits for the next frame. The clear gives the
            // moved-from vector a known, empty state.
            auto actions = std::move(pending);
            pending.clear();
            for (auto& action : actions) action();
        });
    }
    void TearDown() override {
        // The hook and the overlay are dropped first because frames are still run below, and those
        // should neither replay queued input nor draw the interface.
        feed.Unsubscribe();
        uiOverlay.Unsubscribe();
        output.reset();
        // Gives outstanding asynchronous work up to 60 frames to finish while the registry it may
        // use is still filled. The limit keeps an operation that never completes from hanging the
        // test.
        for (int frame = 0; frame < 60 && engine::AsyncScheduler::PendingCount() > 0; ++frame) RunFrames(1);
        Game::SystemRegistry::Global().Clear();
        Game::RemoteConfigResponse::SetInstance(nullptr);
        EngineTest::TearDown();
        fs::remove_all(dataDir);
    }

    // Searches the loaded scenes depth first and returns the first active object with this exact
    // name. Inactive objects do not count, so a non-null result also tells that the object is
    // switched on. Where names repeat, the earliest in scene and child order wins.
    static engine::GameObject* Find(std::string_view name) {
        for (engine::Scene scene : engine::SceneRegistry::LoadedScenes())
            for (engine::GameObject* root : scene.GetRootGameObjects())
                if (engine::GameObject* found = FindBelow(root, name)) return found;
        return nullptr;
    }
    static engine::GameObject* FindBelow(engine::GameObject* object, std::string_view name) {
        if (object->name() == name && object->activeInHierarchy()) return object;
        for (engine::Transform* child : object->transform()->children())
            if (engine::GameObject* found = FindBelow(child->gameObject(), name)) return found;
        return nullptr;
    }
    static bool IsOpen(std::string_view name) {
        for (engine::Scene scene : engine::SceneRegistry::LoadedScenes())
            if (scene.name() == name) return true;
        return false;
    }

    // A tap in the middle of the object's rectangle: pressed in one frame, released in the next.
    void Tap(std::string_view name) {
        engine::GameObject* object = Find(name);
        ASSERT_NE(object, nullptr) << name;
        // The named object must carry a RectTransform, since the component is used without a
        // check.
        auto corners = object->GetComponent<engine::RectTransform>()->WorldCorners();
        // Corners 0 and 2 lie diagonally opposite, so their average is the centre: (100, 40) and
        // (300, 100) give (200, 70).
        const engine::Vector2 at{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
        pending.push_back([at] { engine::Input::PushPointer({-1, engine::PointerKind::Press, at}); });
        RunFrames(1);
        pending.push_back([at] { engine::Input::PushPointer({-1, engine::PointerKind::Release, at}); });
        RunFrames(1);
    }
    void PressAndRelease(engine::KeyCode key) {
        // Press and release go into separate frames, so that each is seen as a change of its own.
        pending.push_back([key] { engine::Input::PressKey(key); });
        RunFrames(1);
        pending.push_back([key] { engine::Input::ReleaseKey(key); });
        RunFrames(1);
    }

    Arvix::UI::IArUIService* Ui() {
        // Resolved afresh on each call, so no pointer is kept from before the container exists.
        // Call it only once the loader has set up the context; StartToTheMap first asks for a
        // state after the interface scene is open.
        return Arvix::Core::ArContextRoot::Container()->Resolve<Arvix::UI::IArUIService>();
    }
    ArScreenState State(const Arvix::Types::ArScreen& screen) { return Ui()->GetScreenState(screen); }
    // The condition is checked before each frame, so one that already holds costs no frames. It is
    // checked once more after the last frame, so a change made by frame 240 still counts.
    bool RunUntil(const std::function<bool()>& done, int frames = 240) {
        for (int frame = 0; frame < frames; ++frame) {
            if (done()) return true;
            RunFrames(1);
        }
        return done();
    }

    // Draws the next frame and writes it beside the test data.
    const engine::Image& Shot(const std::string& name) {
        // The request names the coming frame, the current count plus one, so it must be made
        // before RunFrames(1) draws that frame.
        EXPECT_TRUE(output->RequestScreenshot(dataDir / (name + ".png"), engine::Time::FrameCount() + 1));
        RunFrames(1);
        EXPECT_TRUE(fs::exists(dataDir / (name + ".png")));
        return output->LastImage();
    }
    // The pixel at a fraction of the picture's width and height from its top-left corner.
    static engine::Rgba8 Pixel(const engine::Image& image, float fx, float fy) {
        // Scaling by width minus one keeps a fraction of 1.0 on the last pixel. With a width of
        // 960, 0.97 gives 930.23, which is cut to column 930.
        return image.At(static_cast<int>(fx * static_cast<float>(image.Width() - 1)),
                        static_cast<int>(fy * static_cast<float>(image.Height() - 1)));
    }
    static void ExpectColour(engine::Rgba8 pixel, int r, int g, int b, const char* what) {
        // Each channel may differ by up to 6, so an expected red of 41 accepts 35 to 47. Alpha is
        // not compared.
        EXPECT_NEAR(pixel.r, r, 6) << what;
        EXPECT_NEAR(pixel.g, g, 6) << what;
        EXPECT_NEAR(pixel.b, b, 6) << what;
    }

    // From a fresh data folder through the consent to the map.
    void StartToTheMap() {
        std::string error;
        engine::Scene loader;
        ASSERT_TRUE(engine::SceneManager::LoadSceneFileNow(kContent / "scenes" / "loader.json", loader, error))
            << error;
        engine::SceneManager::SetActiveScene(loader);
        // Each wait guards the step after it: the button must be active before it can be tapped,
        // and the interface scene must be open before screen states are asked for.
        ASSERT_TRUE(RunUntil([] { return Find("Accept") != nullptr; })) << "the consent pop-up never showed";
        Tap("Accept");
        ASSERT_TRUE(RunUntil([] { return IsOpen("UI"); })) << "the interface scene never came";
        ASSERT_TRUE(RunUntil([this] { return State(ArScreens::Screens_x_Levels_Map) == ArScreenState::Shown; }));
    }

    fs::path dataDir;
    std::unique_ptr<engine::GraphicsOutput> output;
    std::vector<std::function<void()>> pending;
    engine::Subscription feed;
    engine::Subscription uiOverlay;
};

TEST_F(InterfaceFlow, ConsentLeadsToTheMapPlayToTheGameScreenAndEscapePausesAndResumes) {
    // The tutorial is behind us: the first level is selected.
    engine::Prefs::SetInt("ACTIVE_LEVEL", 1);
    StartToTheMap();
    EXPECT_EQ(State(ArScreens::Screens_x_Game), ArScreenState::Closed);
    const engine::Image& map = Shot("map");
    ASSERT_FALSE(map.Empty());
    ExpectColour(Pixel(map, 0.97f, 0.5f), 41, 92, 77, "the map's background fills the screen's edge");

    Tap("Play");
    // All three must hold in the same frame: the screen is shown, the level's scene is loaded and
    // the loading pop-up has closed. Any one alone could come true while the others are still
    // under way.
    ASSERT_TRUE(RunUntil([this] {
        return State(ArScreens::Screens_x_Game) == ArScreenState::Shown && IsOpen("Episode 1 Level 1-1") &&
               State(ArScreens::Pop_Ups_x_Loading) == ArScreenState::Closed;
    })) << "Play did not load the level and show the game screen";
    // Only Shown is ruled out here, so the map may be closed or in any other state.
    EXPECT_NE(State(ArScreens::Screens_x_Levels_Map), ArScreenState::Shown);
    RunFrames(30);
    const engine::Image& game = Shot("game");
    ExpectColour(Pixel(game, 0.6f, 0.01f), 23, 29, 40, "the game screen's top bar");
    ExpectColour(Pixel(game, 0.97f, 0.5f), 30, 42, 56, "the level shows through, no curtain or map over it");

    auto* time = Arvix::Core::ArContextRoot::Container()->Resolve<Game::ITimeService>();
    PressAndRelease(engine::KeyCode::Escape);
    ASSERT_TRUE(RunUntil([this] { return State(ArScreens::Pop_Ups_x_Pause) == ArScreenState::Shown; }))
        << "Escape did not open the pause pop-up";
    // The pop-up being shown and the game's time being paused are separate facts, so both are
    // checked, here and again after Resume.
    EXPECT_TRUE(time->Pause());
    const engine::Image& pause = Shot("pause");
    // A point 180 pixels left of the centre in a picture 960 wide: 0.5 - 0.1875 = 0.3125, which
    // lands on column 299.
    ExpectColour(Pixel(pause, 0.5f - 180.0f / 960.0f, 0.5f), 38, 46, 61, "the pause panel");

    Tap("Resume");
    // The wait counts engine frames, not game time, so it goes on while the game is paused.
    ASSERT_TRUE(RunUntil([this] { return State(ArScreens::Pop_Ups_x_Pause) == ArScreenState::Closed; }))
        << "Resume did not close the pause pop-up";
    EXPECT_FALSE(time->Pause());
    EXPECT_EQ(State(ArScreens::Screens_x_Game), ArScreenState::Shown);
}

} // namespace
