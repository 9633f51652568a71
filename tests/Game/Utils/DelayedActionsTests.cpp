#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "Engine/Objects/ComponentOf.h"
#include "Engine/Scenes/ComponentRegistry.h"
#include "Game/Utils/CoroutineHandler.h"
#include "Game/Utils/Extensions.h"
#include "Game/Utils/NullReferenceError.h"
#include "Game/Utils/UtilsTypes.h"
#include "Support/AsyncTest.h"

namespace {

using engine::GameObject;
using engine::LogCapture;
using engine::LogLevel;
using engine::Time;
using Game::CoroutineHandler;
namespace Extensions = Game::Extensions;

// Plays clips by writing down their names and the frame.
class FakeAudioSource : public engine::ComponentOf<FakeAudioSource> {
public:
    std::vector<std::string> played;
    std::vector<std::int64_t> frames;
    void PlayOneShot(const std::string& clip) {
        played.push_back(clip);
        frames.push_back(Time::FrameCount());
    }
};

// The async loop launched on a headless clock of 1/60 s per frame, with one frame run so that the
// frame delta is 1/60 s when a test starts.
class DelayedActionsTest : public testing_support::AsyncTest {
protected:
    void SetUp() override {
        AsyncTest::SetUp();
        host = GameObject::Create("Host")->AddComponent<testing_support::Recorder>();
        RunFrames(1);
    }

    // Runs frames until the action has fired or `limit` frames have run; the frames it took, or -1.
    int FramesUntilFired(int limit = 120) {
        for (int frame = 1; frame <= limit; ++frame) {
            RunFrames(1);
            if (fired > 0) return frame;
        }
        return -1;
    }

    std::function<void()> Count() {
        return [this] { ++fired; };
    }

    engine::Behaviour* host = nullptr;
    int fired = 0;
};

TEST_F(DelayedActionsTest, NothingLeftToWaitFiresInsideTheCall) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (float delay : {0.0f, -1.0f, nan}) {
        SCOPED_TRACE(delay);
        fired = 0;
        Extensions::FireAction(host, delay, Count());
        EXPECT_EQ(fired, 1);
    }
    for (std::int32_t frames : {0, -3, INT32_MIN}) {
        SCOPED_TRACE(frames);
        fired = 0;
        Extensions::FireAction(host, frames, Count());
        EXPECT_EQ(fired, 1);
    }
}

TEST_F(DelayedActionsTest, FrameDelayFiresThatManyFramesLater) {
    for (std::int32_t frames : {1, 2, 5}) {
        SCOPED_TRACE(frames);
        fired = 0;
        Extensions::FireAction(host, frames, Count());
        EXPECT_EQ(fired, 0);
        EXPECT_EQ(FramesUntilFired(), frames);
        RunFrames(3);
        EXPECT_EQ(fired, 1) << "fires once";
    }
}

TEST_F(DelayedActionsTest, PausingDelaysAFrameCountdownByThePausedFrames) {
    Extensions::FireCoroutine handle = Extensions::FireAction(host, 3, Count());
    RunFrames(1);
    handle.Pause();
    EXPECT_TRUE(handle.paused());
    RunFrames(4);
    handle.Continue();
    // 1 frame before the pause, 4 paused, then the 2 that were left.
    EXPECT_EQ(FramesUntilFired(), 2);
}

TEST_F(DelayedActionsTest, TimeDelayCountsScaledFrameTimeFromTheStartFrame) {
    // 0.04 s at 1/60 s a frame: the start step leaves 0.0233, then 0.0067, then -0.01, and the step
    // after that finds it spent.
    Extensions::FireAction(host, 0.04f, Count());
    EXPECT_EQ(FramesUntilFired(), 3);

    // At time scale 0 no time passes, however many frames run.
    fired = 0;
    Time::SetScale(0.0f);
    RunFrames(1);
    Extensions::FireAction(host, 0.04f, Count());
    RunFrames(30);
    EXPECT_EQ(fired, 0);
    Time::SetScale(1.0f);
    // The start step took nothing off this time, so one frame more.
    EXPECT_EQ(FramesUntilFired(), 4);
}

TEST_F(DelayedActionsTest, KillEndsTheCountdownUnlessItWasAlreadySpent) {
    Extensions::FireCoroutine timed = Extensions::FireAction(host, 0.5f, Count());
    Extensions::FireCoroutine framed = Extensions::FireAction(host, 10, Count());
    RunFrames(2);
    timed.Kill();
    framed.Kill();
    EXPECT_TRUE(framed.killed());
    EXPECT_EQ(FramesUntilFired(60), -1);

    // One frame left: the start step already brought it to zero, so the next step fires.
    Extensions::FireCoroutine last = Extensions::FireAction(host, 1, Count());
    last.Kill();
    EXPECT_EQ(FramesUntilFired(), 1);
    // Flags on a finished countdown change nothing.
    last.Pause();
    last.Continue();
}

TEST_F(DelayedActionsTest, DestroyingTheHostStopsItsCountdowns) {
    Extensions::FireAction(host, 3, Count());
    Extensions::FireAction(host, 0.1f, Count());
    engine::Destroy(host->gameObject());
    EXPECT_EQ(FramesUntilFired(30), -1);
}

TEST_F(DelayedActionsTest, NullHostThrowsAndANullActionIsReportedWhenDue) {
    EXPECT_THROW(Extensions::FireAction(nullptr, 1, Count()), Game::NullReferenceError);
    EXPECT_THROW(Extensions::FireAction(nullptr, 1.0f, Count()), Game::NullReferenceError);

    LogCapture log;
    Extensions::FireAction(host, 1, nullptr);
    EXPECT_EQ(log.Count(LogLevel::Exception) + log.Count(LogLevel::Error), 0u) << "not due yet";
    RunFrames(1);
    EXPECT_TRUE(log.Contains("the action to fire is null", LogLevel::Error)) << log.Joined();
}

TEST_F(DelayedActionsTest, PlayOneShotDelayedWaitsForItsHostAndTheDelay) {
    auto* source = GameObject::Create("Speaker")->AddComponent<FakeAudioSource>();

    // Zero: plays in the first step, inside the start.
    Extensions::PendingRoutine now = Extensions::PlayOneShotDelayed(source, std::string("click"), 0.0f);
    RunFrames(2);
    EXPECT_TRUE(source->played.empty()) << "nothing plays before the routine is started";
    EXPECT_TRUE(now.StartOn(host));
    EXPECT_EQ(source->played, std::vector<std::string>{"click"});
    EXPECT_FALSE(now.StartOn(host)) << "a routine runs once";
    EXPECT_EQ(source->played.size(), 1u);

    // 0.04 s: the start frame's time does not count; 0.0233, 0.0067, then -0.01 in the third frame.
    Extensions::PendingRoutine later = Extensions::PlayOneShotDelayed(source, std::string("boom"), 0.04f);
    later.StartOn(host);
    const std::int64_t started = Time::FrameCount();
    RunFrames(5);
    ASSERT_EQ(source->played.size(), 2u);
    EXPECT_EQ(source->frames[1] - started, 3);
}

TEST_F(DelayedActionsTest, PlayOneShotDelayedReportsASourceThatIsGone) {
    auto* source = GameObject::Create("Speaker")->AddComponent<FakeAudioSource>();
    Extensions::PendingRoutine routine = Extensions::PlayOneShotDelayed(source, std::string("boom"), 0.02f);
    routine.StartOn(host);
    engine::Destroy(source->gameObject());
    LogCapture log;
    RunFrames(3);
    EXPECT_TRUE(log.Contains("the audio source is gone", LogLevel::Error)) << log.Joined();
    EXPECT_THROW(routine.StartOn(nullptr), Game::NullReferenceError);
}

TEST_F(DelayedActionsTest, CoroutineHandlerIsOneLivePersistentHost) {
    const std::size_t before = engine::ObjectSystem::Get().ObjectCount();
    CoroutineHandler* first = CoroutineHandler::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(CoroutineHandler::Instance(), first);
    EXPECT_EQ(engine::ObjectSystem::Get().ObjectCount(), before + 1);
    EXPECT_EQ(first->gameObject()->name(), "CoroutineHandler");
    EXPECT_TRUE(first->gameObject()->scene().IsPersistent());

    // It hosts routines.
    Extensions::FireAction(first, 1, Count());
    EXPECT_EQ(FramesUntilFired(), 1);

    // One made by the scene loader's registry, placed anywhere else, takes over.
    Game::RegisterUtilsTypes();
    const engine::ComponentRegistry::Entry* entry = engine::ComponentRegistry::Find("CoroutineHandler");
    ASSERT_NE(entry, nullptr);
    engine::Component* placed = GameObject::Create("Placed")->AddComponentInstance(entry->create());
    EXPECT_EQ(CoroutineHandler::Instance(), placed);

    // Once it is being destroyed, a new one is made.
    engine::Destroy(placed->gameObject());
    CoroutineHandler* fresh = CoroutineHandler::Instance();
    EXPECT_NE(fresh, placed);
    RunFrames(1);
    EXPECT_EQ(CoroutineHandler::Instance(), fresh);
}

} // namespace
