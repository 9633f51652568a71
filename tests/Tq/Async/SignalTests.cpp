/*
 * Checks the signals, the locker and the event source that coroutines wait on, mostly by comparing
 * a trace of what each waiter received. Record awaits a source and turns its value, failure or
 * cancellation into one trace entry. Its task handle is dropped, since the coroutine runs on
 * without it. Completing a signal resumes its waiters inside the call, so most tests run no frame;
 * those that destroy an owner or an event need one for the clean-up.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>

#include "Engine/Core/Event.h"
#include "Engine/Objects/ComponentOf.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/ObjectSystem.h"
#include "Tq/Async/AsyncTest.h"
#include "Tq/Async/AutoResetSingal.h"
#include "Tq/Async/Exceptions.h"
#include "Tq/Async/Locker.h"
#include "Tq/Async/ManualSingal.h"
#include "Tq/Async/Task.h"
#include "Tq/Async/UnityAwaiterExts.h"
#include "Tq/Async/UnityEventSource.h"
#include "Tq/Async/UnityUpdate.h"

namespace {

using namespace Tq::Async;

class SignalTest : public async_test::AsyncTest {
protected:
    // Awaits the source and writes what came of it into the trace.
    template <class Source>
    Task<> Record(Source& source, std::string label) {
        try {
            // Adding 0 compiles for a numeric result but not for void, so this picks at compile
            // time whether there is a value to write: "a=5" for an int source, plain "a" for an
            // empty one.
            if constexpr (requires { source.GetAwaiter().await_resume() + 0; }) {
                auto value = co_await source;
                trace.push_back(label + "=" + std::to_string(value));
            } else {
                co_await source;
                trace.push_back(label);
            }
        } catch (const InvalidOperationException& error) {
            // Handlers are tried in order, so the specific ones stand before the general one.
            // Cancellation falls through to the last and is written with its own message.
            trace.push_back(label + ":" + error.what());
        } catch (const AggregateException& error) {
            try {
                // An exception pointer cannot be read directly; rethrowing it is the way to reach
                // the inner message.
                std::rethrow_exception(error.InnerException());
            } catch (const std::exception& inner) {
                trace.push_back(label + ":aggregate(" + inner.what() + ")");
            }
        } catch (const std::exception& error) {
            trace.push_back(label + ":" + error.what());
        }
    }
};

TEST_F(SignalTest, ManualSignalStaysSetUntilReset) {
    ManualSingal<int> signal;
    Record(signal, "a");
    EXPECT_TRUE(trace.empty());
    signal.SetResult(5);
    // The signal is still set, so this await finishes at once with the stored 5.
    Record(signal, "b");
    EXPECT_EQ(trace, (std::vector<std::string>{"a=5", "b=5"}));

    signal.Reset();
    Record(signal, "c");
    EXPECT_EQ(trace.size(), 2u) << "suspends again after Reset";
    signal.SetResult(6);
    EXPECT_EQ(trace.back(), "c=6");
}

TEST_F(SignalTest, ResetReleasesWaitersWithTokenExpired) {
    ManualSingal<> signal;
    Record(signal, "a");
    Record(signal, "b");
    // Nothing was set, so both waiters are resumed with an error instead of being left suspended
    // for good.
    signal.Reset();
    EXPECT_EQ(trace, (std::vector<std::string>{"a:Token expired", "b:Token expired"}));
}

TEST_F(SignalTest, ManualSignalCompletesOnlyOnce) {
    ManualSingal<int> signal;
    signal.SetResult(1);
    EXPECT_THROW(signal.SetResult(2), InvalidOperationException);
    EXPECT_THROW(signal.SetCanceled(), InvalidOperationException);
    EXPECT_THROW(signal.SetException(std::make_exception_ptr(std::runtime_error("x"))), InvalidOperationException);
    // The rejected completions must leave the first result untouched.
    EXPECT_EQ(signal.GetResult(), 1);
    // The signal is already complete, yet the null pointer is what gets reported: the argument is
    // checked before the state.
    EXPECT_THROW(signal.SetException(nullptr), std::invalid_argument);
}

TEST_F(SignalTest, ManualSignalFailures) {
    ManualSingal<> faulted;
    Record(faulted, "faulted");
    faulted.SetException(std::make_exception_ptr(std::runtime_error("broke")));
    ManualSingal<> canceled;
    Record(canceled, "canceled");
    canceled.Cancel();
    EXPECT_EQ(trace, (std::vector<std::string>{"faulted:aggregate(broke)", "canceled:The operation was canceled."}));
}

TEST_F(SignalTest, FailingCallbackDoesNotStrandTheWaitersBehindIt) {
    ManualSingal<> signal;
    // Registered ahead of the waiter, so its exception is thrown before the waiter's turn.
    // SetResult must still resume the waiter and then pass the exception on to its caller.
    signal.OnComplete([] { throw std::runtime_error("callback broke"); });
    Record(signal, "waiter");
    EXPECT_THROW(signal.SetResult(), std::runtime_error);
    EXPECT_EQ(trace, std::vector<std::string>{"waiter"});
}

TEST_F(SignalTest, AutoResetWakesOnlyTheCurrentWaiters) {
    AutoResetSingal<int> signal;
    Record(signal, "a");
    signal.SetResult(1);
    // The 1 was used up by the waiter above, so this one suspends until the next result.
    Record(signal, "b");
    signal.SetResult(2);
    signal.SetResult(3); // nobody waits
    EXPECT_EQ(trace, (std::vector<std::string>{"a=1", "b=2"}));

    // A waiter that awaits again inside the completion waits for the next one.
    auto again = [this, &signal]() -> Task<> {
        trace.push_back("got " + std::to_string(co_await signal));
        // Reached while SetResult(4) is still running. It has to join the next round; if it took
        // part in the current one, 4 would show up twice.
        trace.push_back("got " + std::to_string(co_await signal));
    };
    trace.clear();
    again();
    signal.SetResult(4);
    signal.SetResult(5);
    EXPECT_EQ(trace, (std::vector<std::string>{"got 4", "got 5"}));
}

TEST_F(SignalTest, AutoResetFailures) {
    AutoResetSingal<int> signal;
    Record(signal, "given");
    // An exception given to SetCanceled reaches the waiter as it is, while one given to
    // SetException arrives wrapped in an aggregate. After each failure the signal can be awaited
    // again.
    signal.SetCanceled(std::make_exception_ptr(std::runtime_error("stop")));
    Record(signal, "plain");
    signal.SetCanceled();
    Record(signal, "faulted");
    signal.SetException(std::make_exception_ptr(std::runtime_error("broke")));
    EXPECT_EQ(trace, (std::vector<std::string>{"given:stop", "plain:The operation was canceled.",
                                               "faulted:aggregate(broke)"}));
}

TEST_F(SignalTest, LockerHandsItselfToWaitersInArrivalOrder) {
    Locker locker;
    // Held by pointer because each coroutine keeps a reference to its signal while suspended, and
    // growth of the vector would move signals stored by value.
    std::vector<std::unique_ptr<ManualSingal<>>> work;
    auto guarded = [&](std::string name) -> Task<> {
        // Awaiting waits for its turn but does not take the lock; the Lock call that follows does.
        co_await locker;
        locker.Lock();
        trace.push_back(name + " in");
        auto& done = *work.emplace_back(std::make_unique<ManualSingal<>>());
        co_await done;
        trace.push_back(name + " out");
        // Hands over to the next waiter within this call, which is why "b in" follows "a out"
        // without a frame in between.
        locker.Release();
    };
    guarded("a");
    EXPECT_EQ(trace, std::vector<std::string>{"a in"}) << "a free locker does not suspend";
    guarded("b");
    guarded("c");
    guarded("d");
    EXPECT_EQ(trace.size(), 1u);

    // The entries appear as the loop goes: work[1] is created while work[0] completes, because
    // that is when b gets in.
    for (std::size_t i = 0; i < 3; ++i) work[i]->SetResult();
    EXPECT_EQ(trace, (std::vector<std::string>{"a in", "a out", "b in", "b out", "c in", "c out", "d in"}));
    EXPECT_TRUE(locker.IsHeld()) << "the last waiter holds the lock while inside its guarded work";

    guarded("e");
    EXPECT_EQ(trace.back(), "d in");
    // d finishes, which lets e in and creates work[4] for the next line.
    work[3]->SetResult();
    work[4]->SetResult();
    EXPECT_EQ(trace.back(), "e out");
    EXPECT_FALSE(locker.IsHeld());
}

TEST_F(SignalTest, EventSourceTakesTheFirstFiringAndReturnsToItsPool) {
    engine::Event<int> event;
    auto listen = [this, &event]() -> Task<> {
        int value = co_await event;
        trace.push_back("got " + std::to_string(value));
    };
    listen();
    EXPECT_EQ(event.SubscriberCount(), 1u);
    event.Raise(7);
    // The source stopped listening at the first firing, so the 8 reaches nobody.
    event.Raise(8);
    EXPECT_EQ(trace, std::vector<std::string>{"got 7"});
    EXPECT_EQ(event.SubscriberCount(), 0u);
    // The pool outlives a single wait and may hold sources from earlier ones, so the checks below
    // compare with this size and not with a fixed number.
    const std::size_t pooled = UnityEventSource<int>::PoolSize();
    EXPECT_GE(pooled, 1u);

    listen(); // reuses the pooled source
    EXPECT_EQ(UnityEventSource<int>::PoolSize(), pooled - 1);
    event.Raise(9);
    EXPECT_EQ(trace.back(), "got 9");
    EXPECT_EQ(UnityEventSource<int>::PoolSize(), pooled);
}

TEST_F(SignalTest, StaleEventAwaiterAndDoubleDisposeFail) {
    engine::Event<> event;
    auto awaiter = UnityAwaiterExts::GetAwaiter(event);
    // A second source on the same event, separate from the awaiter's, so disposing it leaves the
    // awaiter usable once.
    auto& source = UnityEventSource<>::Request(event);
    source.Dispose();
    EXPECT_THROW(source.Dispose(), ObjectDisposedException);
    awaiter.GetResult(); // disposes the first source
    EXPECT_THROW(awaiter.GetResult(), InvalidOperationException);
}

class Listener : public engine::ComponentOf<Listener> {
public:
    std::vector<std::string>* trace = nullptr;
    // A member coroutine, so its wait belongs to the component and ends with it. The event is
    // taken by reference and has to be handled if it dies first.
    Task<> Listen(engine::Event<>& event) {
        co_await event;
        trace->push_back("fired");
    }
};

TEST_F(SignalTest, AbandonedEventWaitsGiveTheirListenerBack) {
    engine::Event<> event;
    engine::GameObject* object = engine::GameObject::Create("listener");
    Listener* listener = object->AddComponent<Listener>();
    listener->trace = &trace;
    Task<> owned = listener->Listen(event);
    EXPECT_EQ(UnityEventSourceBase::ListeningCount(), 1u);

    engine::Destroy(object);
    // Destruction and the removal of the abandoned listener take effect as the frame runs.
    RunFrames(1);
    EXPECT_EQ(event.SubscriberCount(), 0u) << "the dead owner's listener is removed";
    EXPECT_EQ(UnityEventSourceBase::ListeningCount(), 0u);
    EXPECT_TRUE(owned.IsCanceled());
    event.Raise();
    EXPECT_TRUE(trace.empty());

    // An event destroyed before it fired ends the wait as well.
    auto transient = std::make_unique<engine::Event<>>();
    // No component is involved here, so it is the end of the event, not of an owner, that has to
    // cancel the task.
    auto wait = [](engine::Event<>& e) -> Task<> { co_await e; };
    Task<> unowned = wait(*transient);
    transient.reset();
    RunFrames(1);
    EXPECT_TRUE(unowned.IsCanceled());
    EXPECT_EQ(UnityEventSourceBase::ListeningCount(), 0u);
}

TEST_F(SignalTest, TokensSkipZeroWhenTheCounterWraps) {
    std::uint32_t counter = std::numeric_limits<std::uint32_t>::max() - 1;
    // The counter goes from 4294967294 to 4294967295. The next step would wrap to 0, which is
    // skipped, and so gives 1.
    EXPECT_EQ(AllocateToken(counter), std::numeric_limits<std::uint32_t>::max());
    EXPECT_EQ(AllocateToken(counter), 1u);

    ManualSingal<double>::SetTokenCounterForTests(std::numeric_limits<std::uint32_t>::max());
    ManualSingal<double> signal;
    EXPECT_EQ(signal.Token(), 1u);
}

} // namespace
