#include "Support/EngineTest.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <stdlib.h>

#include "Engine/Prefs/Prefs.h"

using engine::MainLoop;
using engine::Time;
using testing_support::EngineTest;

namespace {

class MainLoopTest : public EngineTest {};

TEST_F(MainLoopTest, FixedStepsFollowScaledTime) {
    struct Case {
        float scale;
        float step;
        int frames;
        std::int64_t expectedSteps;
    } cases[] = {
        {1.0f, 0.02f, 60, 50}, // 1 s of 1/60 frames
        {0.0f, 0.02f, 60, 0},  // paused
        {0.5f, 0.02f, 60, 25},  {1.0f, 0.01f, 60, 100},
        {0.6f, 0.012f, 60, 50}, // a slowed step under a slowed scale: 0.6 s of game time
    };
    for (const auto& c : cases) {
        RestartEngine();
        engine::Clock::UseVirtual(std::chrono::nanoseconds(16'666'667));
        Time::SetScale(c.scale);
        Time::SetStepDuration(c.step);
        RunFrames(c.frames);
        EXPECT_NEAR(MainLoop::Get().StepCount(), c.expectedSteps, 1) << "scale " << c.scale << " step " << c.step;
        EXPECT_EQ(Time::FrameCount(), c.frames);
    }
}

TEST_F(MainLoopTest, CatchUpIsBoundedByTheMaximumFrameDelta) {
    engine::Clock::UseVirtual(std::chrono::seconds(2)); // one very long frame
    RunFrames(1);
    EXPECT_FLOAT_EQ(Time::UnscaledFrameDelta(), 2.0f);
    EXPECT_FLOAT_EQ(Time::FrameDelta(), 1.0f / 3.0f);
    EXPECT_EQ(MainLoop::Get().StepCount(), 16); // floor((1/3) / 0.02)
    EXPECT_LE(MainLoop::Get().StepCount(), Time::MaxStepsPerFrame());
    EXPECT_EQ(Time::MaxStepsPerFrame(), 17);
    engine::Clock::UseVirtual(std::chrono::nanoseconds(16'666'667));
    RunFrames(1);
    EXPECT_EQ(MainLoop::Get().StepCount(), 17) << "the remainder below one step carries over";
}

// Durations measured in local date-time (a level's time from start) must repeat in headless runs.
TEST_F(MainLoopTest, LocalTimeMovesOnlyWithTheVirtualFrames) {
    const std::int64_t start = engine::Clock::LocalNowTicks();
    EXPECT_EQ(engine::Clock::LocalNowTicks(), start) << "no frame, no time";
    RunFrames(90);
    EXPECT_EQ(engine::Clock::LocalNowTicks() - start, 90 * 16'666'667LL / 100) << "90 frames of 1/60 s in 100 ns ticks";
    // Still a plausible wall date (after 2020), not a count from zero.
    EXPECT_GT(start, 637'134'336'000'000'000LL);
}

TEST_F(MainLoopTest, InvalidStepAndScaleAreIgnored) {
    engine::LogCapture log;
    Time::SetStepDuration(0.0f);
    Time::SetStepDuration(std::numeric_limits<float>::quiet_NaN());
    Time::SetScale(-1.0f);
    EXPECT_FLOAT_EQ(Time::StepDuration(), 0.02f);
    EXPECT_FLOAT_EQ(Time::Scale(), 1.0f);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 3u);
}

TEST_F(MainLoopTest, FrameDeltaInsideAStepIsTheStepDuration) {
    struct Probe : engine::ComponentOf<Probe> {
        float inStep = -1;
        void OnStep() override { inStep = Time::FrameDelta(); }
    };
    auto* probe = engine::GameObject::Create("Probe")->AddComponent<Probe>();
    Time::SetScale(0.5f);
    RunFrames(4);
    EXPECT_FLOAT_EQ(probe->inStep, 0.02f);
    EXPECT_FLOAT_EQ(Time::FrameDelta(), 0.5f / 60.0f);
}

TEST_F(MainLoopTest, AsyncWorkCompletesOnALaterFrameAtThePump) {
    engine::AsyncOperation operation;
    int completedAtFrame = -1;
    auto sub = operation.completed.Subscribe(
        [&](engine::AsyncOperation&) { completedAtFrame = static_cast<int>(Time::FrameCount()); });
    RunFrames(1);
    engine::AsyncScheduler::Schedule([&] { operation.Finish(); });
    EXPECT_FALSE(operation.isDone());
    RunFrames(1);
    EXPECT_TRUE(operation.isDone());
    EXPECT_EQ(completedAtFrame, 2);
}

TEST_F(MainLoopTest, FocusLossCancelsPointersAndReachesBehaviours) {
    struct FocusProbe : engine::ComponentOf<FocusProbe> {
        std::vector<std::string> seen;
        void OnFocusChanged(bool focus) override { seen.push_back(focus ? "focus" : "blur"); }
        void OnPauseChanged(bool paused) override { seen.push_back(paused ? "pause" : "resume"); }
    };
    auto* probe = engine::GameObject::Create("Probe")->AddComponent<FocusProbe>();
    engine::Input::PushPointer({-1, engine::PointerKind::Press, {10, 10}, 0});
    MainLoop::Get().NotifyFocus(false);
    MainLoop::Get().NotifyFocus(true);
    EXPECT_EQ(probe->seen, (std::vector<std::string>{"blur", "pause", "focus", "resume"}));
    auto events = engine::Input::PointerEvents();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().kind, engine::PointerKind::Cancel);
}

// A player who switches away and never comes back must not lose what was set before.
TEST_F(MainLoopTest, LosingFocusSavesThePreferences) {
    std::string pattern = (std::filesystem::temp_directory_path() / "focus-save-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path dataDir = pattern;
    engine::Prefs::Open(dataDir);
    engine::Prefs::SetInt("focus_probe", 41);
    ASSERT_FALSE(std::filesystem::exists(dataDir / "prefs.json"));
    MainLoop::Get().NotifyFocus(false);
    std::ifstream in(dataDir / "prefs.json");
    const std::string saved{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_NE(saved.find("focus_probe"), std::string::npos) << saved;
    MainLoop::Get().NotifyFocus(true);
    // The store stays open on the folder but is clean, so later saves write nothing there.
    std::filesystem::remove_all(dataDir);
}

// A long frame runs at most MaxStepsPerFrame steps, whatever the scale and the step, and drops
// what is left over instead of carrying a backlog into the next frames.
TEST_F(MainLoopTest, CatchUpBoundHoldsUnderFastTimeAndShortSteps) {
    struct Case {
        float scale;
        float step;
        int maxSteps;       // ceil((1/3) / step), at most 64
        int stepsNextFrame; // one 1/60 s frame after the long one
    } cases[] = {
        {2.0f, 0.02f, 17, 1}, // 2/3 s of game time pending, 17 steps allowed
        {3.0f, 0.01f, 34, 5},
        {1.0f, 0.005f, 64, 3}, // the cap of 64
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale << " step " << c.step);
        RestartEngine();
        Time::SetScale(c.scale);
        Time::SetStepDuration(c.step);
        EXPECT_EQ(Time::MaxStepsPerFrame(), c.maxSteps);
        engine::Clock::UseVirtual(std::chrono::seconds(2));
        RunFrames(1);
        EXPECT_EQ(MainLoop::Get().StepCount(), c.maxSteps);
        engine::Clock::UseVirtual(std::chrono::nanoseconds(16'666'667));
        RunFrames(1);
        EXPECT_EQ(MainLoop::Get().StepCount(), c.maxSteps + c.stepsNextFrame) << "the backlog was dropped";
    }
}

} // namespace
