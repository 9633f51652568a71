/*
 * Checks when awaiting a delay, frame, key, condition, engine operation or thread switch suspends,
 * and in which frame it resumes. Await wraps an awaitable in a task that starts at once, and
 * FramesUntilDone then drives the main loop and counts frames. The expected counts rest on the
 * virtual clock's fixed step, so no test but the thread one depends on real time. The shutdown
 * test uses guards inside coroutine frames to see that pending work is destroyed.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <limits>
#include <stdexcept>
#include <thread>

#include "Engine/Input/Input.h"
#include "Engine/Loop/AsyncOperation.h"
#include "Engine/Loop/MainLoop.h"
#include "Engine/Loop/Time.h"
#include "Engine/Scenes/SceneManager.h"
#include "Tq/Async/AsyncTest.h"
#include "Tq/Async/BackgroundThread.h"
#include "Tq/Async/Delay.h"
#include "Tq/Async/Exceptions.h"
#include "Tq/Async/KeyInput.h"
#include "Tq/Async/Task.h"
#include "Tq/Async/UnityAwaiterExts.h"
#include "Tq/Async/UnityThread.h"
#include "Tq/Async/UnityUpdate.h"
#include "Tq/Async/YieldInstruction.h"

namespace {

using namespace Tq::Async;
using engine::KeyCode;

class AwaiterTest : public async_test::AsyncTest {
protected:
    // Frames until the task ends, at most `limit`; -1 when it did not.
    static int FramesUntilDone(const Task<>& task, int limit) {
        // The check comes before the frame is run, so a task that never suspended gives 0 and one
        // resumed by the first frame gives 1.
        for (int frame = 0; frame <= limit; ++frame) {
            if (task.IsCompleted()) return frame;
            RunFrames(1);
        }
        return -1;
    }
};

// Takes the awaitable by value, so it lives in the coroutine frame for as long as the wait lasts.
// Errors thrown while awaiting end up in the returned task instead of reaching the caller.
template <class Awaitable>
Task<> Await(Awaitable awaitable) {
    co_await std::move(awaitable);
}

TEST_F(AwaiterTest, DelayRunsOnTheMonotonicClockWhateverTheTimeScale) {
    // 1/60 s per headless frame.
    struct Case {
        float seconds;
        float scale;
        int frames;
    };
    // With the clock's step of 16,666,667 ns, three frames make 50,000,001 ns and just pass 0.05
    // s; six make 100,000,002 ns and pass 0.1 s. Zero and negative delays finish without a frame.
    // Scales 0 and 0.25 still give 3 frames, which shows that scaling plays no part.
    for (const Case& c : {Case{0.0f, 1.0f, 0}, Case{-1.0f, 1.0f, 0}, Case{0.1f, 1.0f, 6}, Case{0.05f, 0.0f, 3},
                          Case{0.05f, 0.25f, 3}}) {
        SCOPED_TRACE(testing::Message() << c.seconds << " s at scale " << c.scale);
        engine::Time::SetScale(c.scale);
        RunFrames(1); // the scale is read at the start of a frame
        Task<> task = Await(Delay(c.seconds));
        EXPECT_EQ(FramesUntilDone(task, 100), c.frames);
    }
}

TEST_F(AwaiterTest, DelayRejectsSecondsItCannotRepresent) {
    EXPECT_THROW(Delay(std::numeric_limits<float>::quiet_NaN()).GetAwaiter(), std::invalid_argument);
    EXPECT_THROW(Delay(std::numeric_limits<float>::infinity()).GetAwaiter(), std::overflow_error);
    // A finite value, so this exercises the range limit and not just the test for infinity: signed
    // 64-bit nanoseconds end near 9.2e9 seconds.
    EXPECT_THROW(Delay(1e30f).GetAwaiter(), std::overflow_error);
}

TEST_F(AwaiterTest, UnityUpdateAlwaysSuspends) {
    Task<> task = Await(UnityUpdate());
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_EQ(FramesUntilDone(task, 5), 1);
}

TEST_F(AwaiterTest, KeyInputCompletesAtOnceWhenTheKeyTestHolds) {
    RunFrameWithInput([] { engine::Input::PressKey(KeyCode::Space); });
    // Still the frame in which Space went down.
    EXPECT_TRUE(Await(KeyInput(KeyCode::Space, KeyInputType::Down)).IsCompleted());
    EXPECT_TRUE(Await(KeyInput(KeyCode::Space, KeyInputType::Any)).IsCompleted());

    // Space is held, not released, so this wait has to last through the two idle frames below.
    Task<> release = Await(KeyInput(KeyCode::Space, KeyInputType::Up));
    RunFrames(2);
    EXPECT_FALSE(release.IsCompleted());
    // The release happens in the platform-events stage and the waiting task is resumed later in
    // that same frame, so one frame is enough.
    RunFrameWithInput([] { engine::Input::ReleaseKey(KeyCode::Space); });
    EXPECT_TRUE(release.IsCompleted());
}

TEST_F(AwaiterTest, ConditionIsAskedOncePerFrameUntilTrue) {
    int asked = 0;
    EXPECT_TRUE(Await(UnityAwaiterExts::GetAwaiter([&asked] { return ++asked > 0; })).IsCompleted());
    EXPECT_EQ(asked, 1);

    asked = 0;
    Task<> task = Await(UnityAwaiterExts::GetAwaiter([&asked] { return ++asked == 4; }));
    // The first question is asked at the await itself, before any frame. Calls 2, 3 and 4 come in
    // frames 1, 2 and 3, which gives 3 frames for 4 calls.
    EXPECT_EQ(FramesUntilDone(task, 10), 3);
    EXPECT_EQ(asked, 4);
}

TEST_F(AwaiterTest, ConditionFailingInTheLoopFailsTheAwaitingTask) {
    int asked = 0;
    Task<> task = Await(UnityAwaiterExts::GetAwaiter([&asked]() -> bool {
        if (++asked == 3) throw std::runtime_error("condition broke");
        return false;
    }));
    // Call 1 is made at the await and call 3 in the second frame. The exception must not escape
    // from RunFrames; it is stored in the task and rethrown by GetResult.
    EXPECT_EQ(FramesUntilDone(task, 10), 2);
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.GetResult(), std::runtime_error);
}

TEST_F(AwaiterTest, ScaledSecondsStopAtTimeScaleZeroRealSecondsDoNot) {
    engine::Time::SetScale(0.0f);
    // The new scale takes effect at the start of a frame, so one frame has to pass before the
    // waits begin.
    RunFrames(1);
    Task<> scaled = Await(UnityAwaiterExts::GetAwaiter(WaitSeconds(0.05f)));
    Task<> real = Await(UnityAwaiterExts::GetAwaiter(WaitRealSeconds(0.05f)));
    Task<> nextFrame = Await(UnityAwaiterExts::GetAwaiter(WaitNextFrame()));
    RunFrames(1);
    EXPECT_TRUE(nextFrame.IsCompleted());
    // Five frames in total, about 0.083 s of real time, which is past the 0.05 s wait.
    RunFrames(4);
    EXPECT_TRUE(real.IsCompleted());
    RunFrames(60);
    EXPECT_FALSE(scaled.IsCompleted()) << "paused game time does not advance";

    engine::Time::SetScale(1.0f);
    // No game time was credited during the pause, so the full 0.05 s is still to come: 3 frames at
    // scale 1.
    EXPECT_EQ(FramesUntilDone(scaled, 10), 3);
}

TEST_F(AwaiterTest, EngineOperationsResumeWhenTheyFinish) {
    auto done = engine::SceneManager::UnloadUnusedAssetsAsync();
    RunFrames(1);
    // Stops the test here if the operation is still running, since the next check is about
    // awaiting a finished one.
    ASSERT_TRUE(done->isDone());
    EXPECT_TRUE(Await(done).IsCompleted()) << "a finished operation does not suspend";

    Task<> pending = Await(engine::SceneManager::UnloadUnusedAssetsAsync());
    EXPECT_FALSE(pending.IsCompleted());
    EXPECT_EQ(FramesUntilDone(pending, 5), 1);
    EXPECT_FALSE(pending.IsFaulted());
}

// Declared as a local ahead of the wait in a coroutine, it sets its flag when the body ends or
// when the suspended frame is destroyed.
struct FrameGone {
    bool* gone;
    ~FrameGone() { *gone = true; }
};

// The frame keeps a share of the operation through its parameter, while the operation holds the
// continuation that resumes the frame. That is the cycle which shutdown has to break.
Task<> WaitForever(std::shared_ptr<engine::AsyncOperation> operation, bool* gone) {
    FrameGone guard{gone};
    co_await operation;
}

Task<> WaitFor(Task<> inner, bool* gone) {
    FrameGone guard{gone};
    co_await inner;
}

// The loop has no exit, so the flag can be set only by destroying the frame, short of an exception
// from the wait.
Task<> WaitEveryFrame(bool* gone) {
    FrameGone guard{gone};
    for (;;) co_await UnityUpdate();
}

// A run ended early (start-up still loading) must not leak: a coroutine waiting on an operation
// and the operation holding its continuation keep each other alive unless shutdown breaks them.
TEST_F(AwaiterTest, ShutdownDestroysEveryPendingCoroutineAndOperation) {
    bool innerGone = false, outerGone = false, framesGone = false;
    std::weak_ptr<engine::AsyncOperation> watch;
    {
        // The inner scope drops the local handles. After it, the operation is kept by the
        // scheduled callback and by the waiting frame, not by the test, and the weak pointer can
        // tell when it is freed.
        auto never = std::make_shared<engine::AsyncOperation>();
        watch = never;
        engine::AsyncScheduler::Schedule([never] { never->Finish(); }, 1000);
        Task<> outer = WaitFor(WaitForever(never, &innerGone), &outerGone);
        Task<> frames = WaitEveryFrame(&framesGone);
    }
    RunFrames(3);
    // Dropping the task handles must not have ended the coroutines already, or the checks after
    // Shutdown would prove nothing.
    ASSERT_FALSE(innerGone || outerGone || framesGone);
    ASSERT_FALSE(watch.expired());

    engine::MainLoop::Get().Shutdown();
    EXPECT_TRUE(innerGone);
    EXPECT_TRUE(outerGone) << "the coroutine awaiting the dropped one goes too";
    EXPECT_TRUE(framesGone);
    EXPECT_TRUE(watch.expired()) << "the operation is freed with its waiter";
    EXPECT_EQ(engine::AsyncScheduler::PendingCount(), 0u);
}

TEST_F(AwaiterTest, FailedEngineOperationRaisesWhereItIsAwaited) {
    Task<> load = Await(engine::SceneManager::LoadSceneFileAsync("/nonexistent/scene.json"));
    // The load call itself does not throw for the missing file; the failure reaches the awaiting
    // task one frame later.
    EXPECT_EQ(FramesUntilDone(load, 5), 1);
    ASSERT_TRUE(load.IsFaulted());
    EXPECT_THROW(load.GetResult(), AsyncOperationException);
}

TEST_F(AwaiterTest, ThreadSwitchesLeaveAndComeBackToTheMainThread) {
    const auto mainThread = std::this_thread::get_id();
    // These flags are written on pool threads and are therefore atomic. backOnMain can be a plain
    // bool because it is written after the switch back to the main thread.
    std::atomic<bool> offMain{false};
    std::atomic<bool> stayedOnPoolThread{false};
    std::atomic<bool> hopped{false};
    bool backOnMain = false;
    auto body = [&]() -> Task<> {
        co_await BackgroundThread(BackgroundThreadType::SwitchAnyway);
        const auto pool = std::this_thread::get_id();
        offMain = pool != mainThread;
        co_await BackgroundThread(BackgroundThreadType::SwitchOnlyInUnityThread);
        stayedOnPoolThread = std::this_thread::get_id() == pool;
        // Only the resumption is checked, not a change of thread id, because a pool may run the
        // continuation on the same thread again.
        co_await BackgroundThread(BackgroundThreadType::SwitchAnyway);
        hopped = true;
        co_await UnityThread();
        backOnMain = std::this_thread::get_id() == mainThread;
        co_await UnityThread(); // on the main thread: no suspension
    };
    Task<> task = body();
    // Frames must keep running because the return to the main thread is carried out by the loop.
    // The sleep gives the pool real time, which the virtual clock does not provide; 500 rounds
    // bound the wait at roughly half a second or more.
    for (int frame = 0; frame < 500 && !task.IsCompleted(); ++frame) {
        RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(offMain);
    EXPECT_TRUE(stayedOnPoolThread);
    EXPECT_TRUE(hopped);
    EXPECT_TRUE(backOnMain);
}

TEST_F(AwaiterTest, ThreadAwaitsOnTheMainThread) {
    EXPECT_TRUE(Await(UnityThread()).IsCompleted());
    auto invalid = BackgroundThread(static_cast<BackgroundThreadType>(7));
    EXPECT_THROW(invalid.GetAwaiter().IsCompleted(), std::invalid_argument);
    // The bad value is accepted at construction and rejected when completion is asked for. Inside
    // a coroutine the same exception faults the task.
    Task<> task = Await(invalid);
    EXPECT_TRUE(task.IsFaulted());
}

} // namespace
