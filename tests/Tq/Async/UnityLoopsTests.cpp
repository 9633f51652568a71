/*
 * Drives the per-frame passes of UnityLoops with callbacks that append a name to the shared
 * `trace`, then compares that list with the expected order. A test schedules its work first, runs
 * a chosen number of frames and reads `trace` afterwards, so one vector shows both what ran and
 * when. Failures are observed through a log capture that has to exist before the frames run. Tests
 * of the state before launch restart the engine first.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>

#include "Engine/Core/Log.h"
#include "Engine/Input/Input.h"
#include "Engine/Loop/Clock.h"
#include "Engine/Objects/GameObject.h"
#include "Tq/Async/AsyncTest.h"
#include "Tq/Async/Exceptions.h"
#include "Tq/Async/UnityLoops.h"
#include "Tq/Async/UnityThreadContextCapture.h"

namespace {

using namespace std::chrono_literals;
using engine::KeyCode;
using Tq::Async::KeyInputType;
using Tq::Async::UnityLoops;

class UnityLoopsTest : public async_test::AsyncTest {
protected:
    // The callback holds its own copy of the text but reaches `trace` through `this`, so it may
    // run only while the fixture is alive.
    auto Note(std::string text) {
        return [this, text] { trace.push_back(text); };
    }
    // Targets are relative to the monotonic clock at the moment of the call; a negative delay
    // gives a target that has already been reached.
    static engine::Clock::TimePoint In(engine::Clock::Duration delay) { return engine::Clock::Monotonic() + delay; }
};

TEST_F(UnityLoopsTest, PassesRunAfterTheFramePassInFixedOrder) {
    engine::GameObject* object = engine::GameObject::Create("recorder");
    testing_support::AddRecorder(object, "obj", trace);
    engine::Input::PressKey(KeyCode::Space);
    // Scheduled in the reverse of the pass order.
    UnityLoops::ScheduleYieldTask({std::make_unique<Tq::Async::WaitNextFrame>(), Note("yield")});
    UnityLoops::ScheduleConditionalTask({[] { return true; }, Note("condition")});
    UnityLoops::ScheduleKeyInput({KeyCode::Space, KeyInputType::Any, Note("key")});
    // A reached target would run inside this call, so even 1 ns is enough to keep the task waiting
    // for the frame's time pass.
    UnityLoops::ScheduleTimeTask(In(1ns), Note("time"));
    UnityLoops::ScheduleUpdate(Note("update"));
    // Drops whatever was recorded during the setup, so the comparison below holds the entries of
    // one frame only.
    trace.clear();

    RunFrames(1);

    EXPECT_EQ(trace, (std::vector<std::string>{"obj.First", "obj.Frame", "update", "time", "key", "condition", "yield",
                                               "obj.Late"}));
}

TEST_F(UnityLoopsTest, ActionQueuedByTheUpdatePassWaitsForTheNextFrame) {
    UnityLoops::ScheduleUpdate([this] {
        trace.push_back("first");
        // Queued while the update pass is running. If the pass also took entries added to it
        // meanwhile, "second" would show up after the first frame.
        UnityLoops::ScheduleUpdate(Note("second"));
    });
    RunFrames(1);
    EXPECT_EQ(trace, std::vector<std::string>{"first"});
    RunFrames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"first", "second"}));
}

TEST_F(UnityLoopsTest, TimeTasksRunByTargetThenSchedulingOrder) {
    UnityLoops::ScheduleTimeTask(In(-1ms), Note("past"));
    EXPECT_EQ(trace, std::vector<std::string>{"past"}) << "a reached target runs inside the call";
    EXPECT_EQ(UnityLoops::TimeTaskCount(), 0u);

    // The targets are scheduled out of order and in pairs. With 16.7 ms frames, 5 ms falls due in
    // the first frame, 20 ms in the second and 40 ms in the third, and within a pair the one
    // scheduled first runs first.
    UnityLoops::ScheduleTimeTask(In(40ms), Note("late-1"));
    UnityLoops::ScheduleTimeTask(In(20ms), Note("early-1"));
    UnityLoops::ScheduleTimeTask(In(40ms), Note("late-2"));
    UnityLoops::ScheduleTimeTask(In(20ms), Note("early-2"));
    UnityLoops::ScheduleTimeTask(In(5ms), Note("first"));
    EXPECT_EQ(UnityLoops::TimeTaskCount(), 5u);
    trace.clear();

    RunFrames(1); // 16.7 ms
    EXPECT_EQ(trace, std::vector<std::string>{"first"});
    RunFrames(1); // 33.3 ms
    EXPECT_EQ(trace, (std::vector<std::string>{"first", "early-1", "early-2"}));
    RunFrames(1); // 50 ms
    EXPECT_EQ(trace, (std::vector<std::string>{"first", "early-1", "early-2", "late-1", "late-2"}));
    EXPECT_EQ(UnityLoops::TimeTaskCount(), 0u);
}

TEST_F(UnityLoopsTest, FailingUpdateAndTimeTasksAreLoggedAndThePassGoesOn) {
    engine::LogCapture log;
    // The failing callback is queued ahead of the good one, so "update" can be recorded only if
    // the pass survives the exception. The timers below are arranged the same way.
    UnityLoops::ScheduleUpdate([] { throw std::runtime_error("update broke"); });
    UnityLoops::ScheduleUpdate(Note("update"));
    UnityLoops::ScheduleTimeTask(In(1ns), [] { throw std::runtime_error("timer broke"); });
    UnityLoops::ScheduleTimeTask(In(1ns), Note("time"));

    // The second frame would record the names again if finished tasks stayed queued.
    RunFrames(2);

    EXPECT_EQ(trace, (std::vector<std::string>{"update", "time"}));
    EXPECT_TRUE(log.Contains("update broke", engine::LogLevel::Exception));
    EXPECT_TRUE(log.Contains("timer broke", engine::LogLevel::Exception));
}

TEST_F(UnityLoopsTest, ReleaseOfTheOnlyHeldKeyIsSeen) {
    RunFrameWithInput([] { engine::Input::PressKey(KeyCode::A); });
    // Scheduled while the key is already down: the next frame sees it held, and that must not
    // count as a release.
    UnityLoops::ScheduleKeyInput({KeyCode::A, KeyInputType::Up, Note("released")});
    RunFrames(1);
    EXPECT_TRUE(trace.empty());

    RunFrameWithInput([] { engine::Input::ReleaseKey(KeyCode::A); });
    // In the frame of the release no key is held any more, so a key pass that did its work only
    // while some key is held would miss the event.
    EXPECT_FALSE(engine::Input::AnyKeyHeld());
    EXPECT_EQ(trace, std::vector<std::string>{"released"});
}

TEST_F(UnityLoopsTest, FailingKeyTaskRunsOnceAndDoesNotBlockTheRest) {
    engine::LogCapture log;
    int failures = 0;
    // The key stays down for three frames. A task kept after its exception would run in each of
    // them and raise the count to 3.
    UnityLoops::ScheduleKeyInput({KeyCode::A, KeyInputType::Any, [&failures] {
                                      ++failures;
                                      throw std::runtime_error("key broke");
                                  }});
    UnityLoops::ScheduleKeyInput({KeyCode::A, KeyInputType::Any, Note("key")});
    UnityLoops::ScheduleConditionalTask({[] { return true; }, Note("condition")});

    RunFrameWithInput([] { engine::Input::PressKey(KeyCode::A); });
    RunFrames(2); // still held

    EXPECT_EQ(failures, 1);
    EXPECT_EQ(trace, (std::vector<std::string>{"key", "condition"}));
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 1u);
}

TEST_F(UnityLoopsTest, FailingConditionIsReportedOnceAndDoesNotBlockTheRest) {
    engine::LogCapture log;
    int asked = 0;
    // The condition itself throws here, not the action. Over three frames `asked` would reach 3 if
    // the entry were kept, and its action must not run at all.
    UnityLoops::ScheduleConditionalTask({[&asked]() -> bool {
                                             ++asked;
                                             throw std::runtime_error("condition broke");
                                         },
                                         Note("never")});
    UnityLoops::ScheduleConditionalTask({[] { return true; }, Note("after")});

    RunFrames(3);

    EXPECT_EQ(asked, 1);
    EXPECT_EQ(trace, std::vector<std::string>{"after"});
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 1u);
}

TEST_F(UnityLoopsTest, ConditionsAppendedDuringThePassAreTestedInThatPass) {
    // Captured by reference, so the test can open the gate between frames. Two frames with it
    // closed show that an unmet condition stays queued.
    bool open = false;
    UnityLoops::ScheduleConditionalTask({[&open] { return open; },
                                         [this] {
                                             trace.push_back("outer");
                                             // Unlike the update pass, this one also reaches
                                             // entries appended while it runs, so "inner" follows
                                             // in the same frame as "outer".
                                             UnityLoops::ScheduleConditionalTask({[] { return true; }, Note("inner")});
                                         }});
    RunFrames(2);
    EXPECT_TRUE(trace.empty());
    open = true;
    RunFrames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"outer", "inner"}));
}

TEST_F(UnityLoopsTest, YieldTasksWaitForLaunchAndStartInOrder) {
    // The restart leaves no loop object, so tasks scheduled now can only be queued.
    RestartEngine();
    ASSERT_EQ(UnityLoops::Instance(), nullptr);
    UnityLoops::ScheduleYieldTask({std::make_unique<Tq::Async::WaitNextFrame>(), Note("one")});
    // An entry without a wait object is accepted too and keeps its place behind "one".
    UnityLoops::ScheduleYieldTask({nullptr, Note("two")});
    EXPECT_EQ(UnityLoops::YieldTaskCount(), 2u);
    RunFrames(2);
    EXPECT_TRUE(trace.empty());

    UnityLoops::Launch();
    // Launching takes the queued tasks over at once: the count is zero before a frame has run.
    EXPECT_EQ(UnityLoops::YieldTaskCount(), 0u);
    RunFrames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"one", "two"}));
}

TEST_F(UnityLoopsTest, LoopObjectIsPersistentAndLaunchedOnce) {
    UnityLoops* loops = UnityLoops::Instance();
    ASSERT_NE(loops, nullptr);
    EXPECT_EQ(loops->gameObject()->name(), "UnityLoops");
    EXPECT_TRUE(loops->gameObject()->scene().IsPersistent());
    // A second launch must keep the existing object, so the pointer taken earlier still matches.
    UnityLoops::Launch();
    EXPECT_EQ(UnityLoops::Instance(), loops);
}

TEST_F(UnityLoopsTest, ThreadQueriesBeforeCaptureRaise) {
    using Tq::Async::CompilerServices::UnityThreadContextCapture;
    // After the restart no thread has been captured, and the query has to raise instead of
    // answering false.
    RestartEngine();
    try {
        UnityThreadContextCapture::IsUnityThread();
        FAIL() << "expected a failure";
    } catch (const Tq::Async::FieldAccessException& error) {
        EXPECT_STREQ(error.what(),
                     "UnityThreadContextCapture has not been initialized. Please call "
                     "UnityThreadContextCapture.Initialize in UnityThread first before you use await UnityThread()");
    }
    // Capturing on the test's own thread makes the same query succeed.
    UnityThreadContextCapture::Launch();
    EXPECT_TRUE(UnityThreadContextCapture::IsUnityThread());
}

} // namespace
