/*
 * Checks that an engine context keeps its state to itself when it is restarted, nested or ended.
 * Constructing an Engine makes it the one the static accessors reach, and leaving its scope brings
 * the outer one back. The tests move settings away from their defaults, switch engines and look
 * for leaks in either direction. The order of teardown is recorded by a component and attached
 * states that write to one trace, which must outlive the engine they belong to.
 */
#include "Support/EngineTest.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Graphics/Debug.h"
#include "Engine/Loop/MainThread.h"
#include "Engine/Objects/Scene.h"
#include "Engine/Physics/CircleCollider2D.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Scenes/AssetIndex.h"

using testing_support::EngineTest;

namespace {

class EngineContext : public EngineTest {};

// Reads other areas from its end, as components do: they must still stand.
class Witness : public engine::ComponentOf<Witness> {
public:
    // Has to be set before the object can be destroyed, as OnDestroy uses it without a check.
    std::vector<std::string>* trace = nullptr;
    void OnDestroy() override {
        trace->push_back("destroyed at frame " + std::to_string(engine::Time::FrameCount()) +
                         (engine::PhysicsWorld::Exists() ? " with the world" : " without the world"));
    }
};

// Ends with its engine, after the objects and before the areas.
class Attached : public engine::AreaState {
public:
    Attached(std::string name_, std::vector<std::string>& trace_) : name(std::move(name_)), trace(trace_) {}
    ~Attached() override {
        // Asks the object system during teardown: it must still be reachable, and a count of 0
        // proves that the objects went first.
        trace.push_back(name + " ends with " + std::to_string(engine::ObjectSystem::Get().ObjectCount()) + " objects");
    }
    std::string name;
    std::vector<std::string>& trace;
};

TEST_F(EngineContext, ARestartKeepsNothingOfTheEngineBefore) {
    engine::GameObject* ball = engine::GameObject::Create("Ball");
    ball->AddComponent<engine::Rigidbody2D>();
    ball->AddComponent<engine::CircleCollider2D>();
    engine::AssetIndex::SetContentRoot(GAME_TEST_DATA_DIR);
    // Like the frames run next, this moves the engine away from its starting state, so the checks
    // after the restart cannot pass by accident.
    engine::Time::SetScale(0.5f);
    RunFrames(3);
    // Without a world at this point, its absence after the restart would prove nothing.
    ASSERT_TRUE(engine::PhysicsWorld::Exists());

    // From here on ball points to an object of the ended engine and must not be used.
    RestartEngine();
    EXPECT_EQ(engine::ObjectSystem::Get().ObjectCount(), 0u);
    EXPECT_TRUE(engine::SceneRegistry::LoadedScenes().empty());
    EXPECT_EQ(engine::Time::FrameCount(), 0);
    EXPECT_EQ(engine::Time::Scale(), 1.0f);
    EXPECT_EQ(engine::AssetIndex::ContentRoot(), std::filesystem::path(GAME_CONTENT_DIR));
    EXPECT_FALSE(engine::PhysicsWorld::Exists()) << "the world is made again on first use";
    EXPECT_EQ(engine::MainLoop::Get().StepCount(), 0);
}

// The fixture's engine runs headless on a virtual clock; a context of its own shows the defaults.
TEST_F(EngineContext, ANestedContextStartsFromTheDefaultsOfTheApplicationClockAndMainThread) {
    int outerRuns = 0;
    // The outer values differ from the defaults, so a leak into the inner engine would show: 1920
    // against 960, 75 against 60, 30 against -1.
    engine::Application::SetHeadless(false);
    engine::Application::Quit();
    engine::Screen::SetSize(1920, 1080);
    engine::Screen::SetRefreshRate(75);
    engine::Screen::SetTargetFrameRate(30);
    engine::MainThread::Post([&] { ++outerRuns; });
    {
        engine::Engine inner;
        EXPECT_TRUE(engine::Application::IsHeadless());
        EXPECT_FALSE(engine::Application::QuitRequested());
        EXPECT_EQ(engine::Screen::Width(), 960);
        EXPECT_EQ(engine::Screen::Height(), 540);
        EXPECT_EQ(engine::Screen::RefreshRate(), 60);
        EXPECT_EQ(engine::Screen::TargetFrameRate(), -1);
        EXPECT_FALSE(engine::Clock::IsVirtual());
        // Drains the inner queue only; the outer action stays queued until the drain after this
        // scope.
        engine::MainThread::Drain();
        EXPECT_EQ(outerRuns, 0) << "the outer context's action ran in the inner one";
    }
    // The outer settings must be back as they were left, not reset to defaults.
    EXPECT_FALSE(engine::Application::IsHeadless());
    EXPECT_EQ(engine::Screen::Width(), 1920);
    EXPECT_TRUE(engine::Clock::IsVirtual());
    engine::MainThread::Drain();
    EXPECT_EQ(outerRuns, 1);
}

TEST_F(EngineContext, ARestartDropsPostedActionsAndAPendingQuit) {
    int runs = 0;
    engine::MainThread::Post([&] { ++runs; });
    engine::Application::Quit();

    RestartEngine();
    // Gives an action that survived the restart its chance to run; without this call the count
    // would be 0 either way.
    engine::MainThread::Drain();
    EXPECT_EQ(runs, 0);
    EXPECT_FALSE(engine::Application::QuitRequested());
}

TEST_F(EngineContext, ItsEndDestroysTheObjectsFirstThenTheAttachedStateNewestFirst) {
    std::vector<std::string> trace;
    {
        engine::Engine inner;
        // Attach takes over ownership, so the engine decides when the state ends.
        engine::Engine::Get().Attach(std::make_unique<Attached>("first", trace));
        engine::Engine::Get().Attach(std::make_unique<Attached>("second", trace));
        engine::GameObject* object = engine::GameObject::Create("Witness");
        // The body gives this engine a physics world, which the witness must still find when it is
        // destroyed.
        object->AddComponent<engine::Rigidbody2D>();
        object->AddComponent<Witness>()->trace = &trace;
        // Two frames give the inner clock a count that differs from the outer one, which is still
        // 0.
        engine::MainLoop::Get().RunFrames(2);
    }
    // The scope has ended, so the trace is complete. Attached states end in reverse order, so a
    // later one may still rely on an earlier one.
    EXPECT_EQ(trace, (std::vector<std::string>{"destroyed at frame 2 with the world", "second ends with 0 objects",
                                               "first ends with 0 objects"}));
    // The engine it replaced is current again, as it was left.
    EXPECT_EQ(engine::Time::FrameCount(), 0);
    RunFrames(1);
    EXPECT_EQ(engine::Time::FrameCount(), 1);
}

TEST_F(EngineContext, AreasThatPlugIntoTheLoopOnFirstUseDoSoInEveryEngine) {
    // The second pass matters most: a hook installed only once per process would serve the first
    // engine and be missing from the next.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        RestartEngine();
        // This is the first use of the area in the new engine, so it must connect itself to this
        // engine's loop before the frame runs.
        engine::Debug::DrawLine({0, 0, 0}, {1, 0, 0}, engine::Color(1, 0, 0));
        RunFrames(1);
        EXPECT_TRUE(engine::Debug::Lines().empty()) << "the render stage's end cleared the list";
        // The line has moved to the previous frame's list, which shows that the end of the render
        // stage really ran.
        EXPECT_EQ(engine::Debug::PreviousFrameLines().size(), 1u);
    }
}

} // namespace
