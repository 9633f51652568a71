/*
 * Checks how tasks and routines run, pass on values and failures, and end when the object or
 * lifetime they belong to is gone. Coroutines start at once and go on as the test runs frames,
 * writing to the fixture's trace. The owner tests start a wait on a component, destroy its object
 * and run enough frames for the wait to fall due. A FrameGuard then tells whether the coroutine
 * frame was freed, and the trace whether any code after the wait ran.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "Engine/Core/Log.h"
#include "Engine/Objects/ComponentOf.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/ObjectSystem.h"
#include "Engine/Scenes/SceneManager.h"
#include "Tq/Async/AsyncTest.h"
#include "Tq/Async/Delay.h"
#include "Tq/Async/Exceptions.h"
#include "Tq/Async/Routine.h"
#include "Tq/Async/Task.h"
#include "Tq/Async/UnityAwaiterExts.h"
#include "Tq/Async/UnityUpdate.h"
#include "Tq/Async/YieldInstruction.h"

namespace {

using namespace Tq::Async;

class TaskTest : public async_test::AsyncTest {};

// Sets a flag when the frame holding it is destroyed.
struct FrameGuard {
    bool* destroyed;
    ~FrameGuard() { *destroyed = true; }
};

Task<int> AfterFrames(int frames, int value, std::vector<std::string>* trace) {
    // With 0 frames the loop body is skipped and the task is complete when the call returns.
    for (int i = 0; i < frames; ++i) co_await UnityUpdate();
    trace->push_back("child " + std::to_string(value));
    co_return value;
}

Task<int> Failing() {
    // Suspends first, so the failure arrives through a resumption and not during the call.
    co_await UnityUpdate();
    throw std::runtime_error("child broke");
}

TEST_F(TaskTest, RunsEagerlyAndKeepsRunningWhenDropped) {
    // A lambda coroutine reaches its captures through the closure object and does not copy them.
    // The closure is therefore a named local that outlives the last resumption.
    auto body = [this]() -> Task<> {
        trace.push_back("start");
        co_await UnityUpdate();
        trace.push_back("resumed");
    };
    body(); // the handle is dropped at once
    EXPECT_EQ(trace, std::vector<std::string>{"start"});
    RunFrames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"start", "resumed"}));
}

TEST_F(TaskTest, AwaitingATaskGivesItsValueOrItsFailure) {
    auto parent = [this]() -> Task<int> {
        int a = co_await AfterFrames(2, 3, &trace);
        int b = co_await AfterFrames(0, 4, &trace); // finished before it is awaited
        try {
            co_await Failing();
        } catch (const std::runtime_error& error) {
            trace.push_back(error.what());
        }
        co_return a* b;
    };
    Task<int> task = parent();
    EXPECT_FALSE(task.IsCompleted());
    // Asking too early is an error; GetResult does not wait.
    EXPECT_THROW(task.GetResult(), InvalidOperationException);

    // Two frames for the first child, none for the second and one for Failing. This suffices
    // because a parent goes on in the same frame in which its child ends.
    RunFrames(3);

    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.GetResult(), 12);
    EXPECT_EQ(trace, (std::vector<std::string>{"child 3", "child 4", "child broke"}));
}

TEST_F(TaskTest, MoveOnlyValueIsMovedToItsAwaiter) {
    auto make = []() -> Task<std::unique_ptr<int>> {
        co_await UnityUpdate();
        co_return std::make_unique<int>(7);
    };
    // A unique_ptr cannot be copied, so this compiles only if the awaited value is moved out of
    // the task.
    auto take = [&make]() -> Task<int> { co_return *(co_await make()); };
    Task<int> task = take();
    RunFrames(1);
    EXPECT_EQ(task.GetResult(), 7);
}

TEST_F(TaskTest, RoutineFailureIsLogged) {
    // Set up before the routine starts. The returned Routine is dropped, so the log is where the
    // failure can be seen.
    engine::LogCapture log;
    auto routine = []() -> Routine {
        co_await UnityUpdate();
        throw std::runtime_error("routine broke");
    };
    routine();
    RunFrames(1);
    EXPECT_TRUE(log.Contains("routine broke", engine::LogLevel::Exception));
}

// A component whose member coroutines belong to it.
class Waiter : public engine::ComponentOf<Waiter> {
public:
    std::vector<std::string>* trace = nullptr;
    bool* frameDestroyed = nullptr;

    template <class Awaitable>
    Task<> WaitOn(Awaitable awaitable) {
        // Built before the wait, so it stays alive in the suspended frame and fires when that
        // frame is destroyed.
        FrameGuard guard{frameDestroyed};
        co_await std::move(awaitable);
        trace->push_back("resumed");
    }
    // The flag is read through the pointer each time the condition is asked, so it must outlive
    // the wait.
    Task<> WaitUntil(bool* flag) {
        FrameGuard guard{frameDestroyed};
        // The condition reads the component: it must never be asked once the component is gone.
        co_await UnityAwaiterExts::GetAwaiter([this, flag] {
            trace->push_back("asked");
            return *flag;
        });
        trace->push_back("resumed");
    }
};

class OwnerTest : public TaskTest {
protected:
    Waiter* MakeWaiter() {
        engine::GameObject* object = engine::GameObject::Create("waiter");
        Waiter* waiter = object->AddComponent<Waiter>();
        // Both pointers are set before any coroutine starts: WaitUntil asks its condition, which
        // writes to the trace, during the call itself.
        waiter->trace = &trace;
        waiter->frameDestroyed = &frameDestroyed;
        return waiter;
    }
    void DestroyAndRun(Waiter* waiter, int frames) {
        // The object is read from the component before any frame runs, while the component is
        // still there.
        engine::Destroy(waiter->gameObject());
        RunFrames(frames);
    }
    bool frameDestroyed = false;
};

TEST_F(OwnerTest, MemberCoroutineIsDroppedWithItsComponent) {
    struct Case {
        const char* name;
        std::function<Task<>(Waiter*)> start;
        int frames;
    };
    // The frame counts go past the point where each wait would be over: 0.02 s takes two frames at
    // 1/60 s, and three are run. A coroutine that was not dropped would have written "resumed" by
    // then.
    const std::vector<Case> cases = {
        {"next frame", [](Waiter* w) { return w->WaitOn(UnityUpdate()); }, 2},
        {"delay", [](Waiter* w) { return w->WaitOn(Delay(0.02f)); }, 3},
        {"scaled seconds", [](Waiter* w) { return w->WaitOn(UnityAwaiterExts::GetAwaiter(WaitSeconds(0.02f))); }, 3},
        {"operation", [](Waiter* w) { return w->WaitOn(engine::SceneManager::UnloadUnusedAssetsAsync()); }, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        trace.clear();
        // The fixture is shared by all cases, so the flag and the trace are cleared or an earlier
        // case could decide this one.
        frameDestroyed = false;
        Waiter* waiter = MakeWaiter();
        Task<> task = c.start(waiter);
        DestroyAndRun(waiter, c.frames);
        EXPECT_TRUE(trace.empty());
        EXPECT_TRUE(frameDestroyed) << "the frame is freed, not kept forever";
        EXPECT_TRUE(task.IsCanceled());
    }
}

TEST_F(OwnerTest, ConditionOfADeadOwnerIsNeverAsked) {
    bool open = false;
    Waiter* waiter = MakeWaiter();
    waiter->WaitUntil(&open);
    RunFrames(1);
    // One question at the await and one in the frame that was run.
    EXPECT_EQ(trace, (std::vector<std::string>{"asked", "asked"}));

    // The condition would now hold, so if it were asked once more the trace would show both
    // "asked" and "resumed".
    open = true;
    DestroyAndRun(waiter, 2);
    EXPECT_EQ(trace, (std::vector<std::string>{"asked", "asked"}));
    EXPECT_TRUE(frameDestroyed);
}

TEST_F(OwnerTest, BindOwnerTiesALambdaCoroutineToAnObject) {
    Waiter* waiter = MakeWaiter();
    auto body = [this](Waiter* owner) -> Task<> {
        // Bound ahead of the frame wait, so that wait already belongs to the object when it is
        // destroyed.
        co_await BindOwner(owner->gameObject());
        co_await UnityUpdate();
        trace.push_back("resumed");
    };
    // The lambda's first parameter is the closure, so the owner has to be named explicitly.
    Task<> task = body(waiter);
    engine::Destroy(waiter->gameObject());
    RunFrames(2);
    EXPECT_TRUE(trace.empty());
    EXPECT_TRUE(task.IsCanceled());
}

// A service's routine: its lifetime token ends it at the next resumption after the service went.
// The token is read by the routine's promise, not by its body.
Routine WaitTwoFramesFor([[maybe_unused]] Lifetime lifetime, std::vector<std::string>* trace, bool* frameDestroyed) {
    const FrameGuard guard{frameDestroyed};
    co_await UnityUpdate();
    trace->push_back("first");
    co_await UnityUpdate();
    trace->push_back("second");
}

TEST_F(OwnerTest, RoutineOfAnEndedLifetimeIsDroppedAtItsNextResumption) {
    Lifetime lifetime;
    WaitTwoFramesFor(lifetime, &trace, &frameDestroyed);
    RunFrames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"first"}));

    // Ended between the two waits: "first" is already written, and the routine is suspended at its
    // second wait.
    lifetime.End();
    RunFrames(2);
    EXPECT_EQ(trace, (std::vector<std::string>{"first"})) << "nothing after the wait runs";
    EXPECT_TRUE(frameDestroyed);
}

TEST_F(OwnerTest, RoutineOfALiveLifetimeRunsToItsEnd) {
    Lifetime lifetime;
    WaitTwoFramesFor(lifetime, &trace, &frameDestroyed);
    // Two frames reach the end; the third shows that nothing more is written.
    RunFrames(3);
    EXPECT_EQ(trace, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(frameDestroyed);
}

TEST_F(OwnerTest, AwaiterOfADroppedTaskIsCanceled) {
    Waiter* waiter = MakeWaiter();
    auto parent = [this, waiter]() -> Routine {
        try {
            // The parent is not a member of the component and lives on. Its child is dropped, and
            // the parent must be resumed with a cancellation, not left waiting for a result that
            // will not come.
            co_await waiter->WaitOn(UnityUpdate());
            trace.push_back("finished");
        } catch (const OperationCanceledException&) {
            trace.push_back("canceled");
        }
    };
    parent();
    DestroyAndRun(waiter, 2);
    EXPECT_EQ(trace, std::vector<std::string>{"canceled"});
}

} // namespace
