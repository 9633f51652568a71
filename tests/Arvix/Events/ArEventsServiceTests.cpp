/*
 * Exercises a service that keeps an ordered list of listeners per event id and calls them on a
 * broadcast. Listeners append to the fixture's trace, which the tests compare afterwards, so both
 * the order of calls and a missing call show up. The printed event table serves as a second view,
 * revealing what is stored without calling anything. Further tests cover mismatched signatures,
 * changes made while a broadcast runs, and pointer arguments that convert to a listener's base
 * type, for which a derived fixture registers a small class family.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Arvix/Core/ArContainer.h"
#include "Arvix/Core/ArDebug.h"
#include "Arvix/Core/CoreTypes.h"
#include "Arvix/Events/ArBroadcastException.h"
#include "Arvix/Events/ArEventsService.h"
#include "Arvix/Events/ArListenerException.h"
#include "Arvix/Events/EventsTypes.h"
#include "Engine/Core/Log.h"

namespace {

using Arvix::Events::ArBroadcastException;
using Arvix::Events::ArCallback;
using Arvix::Events::ArEvent;
using Arvix::Events::ArEventsService;
using Arvix::Events::ArListenerException;
using testing::ElementsAre;

// A process-wide counter that no test resets. The expected zero holds because FreeListener is
// registered in a single test, which removes it before broadcasting.
int freeListenerCalls = 0;
void FreeListener(const ArEvent&, int) { ++freeListenerCalls; }

class ArEventsServiceTest : public testing::Test {
protected:
    void SetUp() override {
        // Several tests provoke errors on purpose, so stderr output is switched off here and back
        // on in TearDown.
        engine::Log::SetStderrEnabled(false);
        Arvix::Events::RegisterEventsTypes();
    }
    void TearDown() override {
        // The debug switch is global and one test turns it off; without this, later tests in the
        // same process would get an empty table listing.
        Arvix::Core::ArDebug::SetDebug(true);
        engine::Log::SetStderrEnabled(true);
    }

    // Every listener line of the service's table listing, without the header and the closing line.
    std::vector<std::string> TableLines() {
        engine::LogCapture capture;
        events.PrintEventTable();
        std::vector<std::string> lines;
        for (const auto& line : capture.Lines()) lines.push_back(line.text);
        EXPECT_GE(lines.size(), 2u);
        // EXPECT_GE records a failure but carries on, and an ASSERT cannot be used in a function
        // that returns a value. This return keeps front(), back() and the iterator arithmetic
        // below from running on too few lines.
        if (lines.size() < 2) return {};
        EXPECT_EQ(lines.front(), "\t\t\t=== MESSENGER PrintEventTable ===");
        EXPECT_EQ(lines.back(), "\n");
        // With just the header and the closing line captured, both iterators meet and the result
        // is empty, which is how a table without listeners reads.
        return {lines.begin() + 1, lines.end() - 1};
    }

    ArEventsService events;
    // The name is used in messages and listings, while the id is what finds the listeners.
    const ArEvent death{"5fdad1ab-1f49-49e0-890a-26fb39cdc5c8", "Game/Player Death"};
    const ArEvent checkpoint{"1bfeb809-d037-4dce-9c63-6c79424cdadc", "Game/Reached Checkpoint"};
    std::vector<std::string> trace;
};

TEST_F(ArEventsServiceTest, BroadcastCallsListenersInOrderWithTheEventAndItsArguments) {
    ArCallback<int, std::string> first([&](const ArEvent& e, int n, const std::string& s) {
        trace.push_back("first " + e.Name_() + " " + std::to_string(n) + " " + s);
    });
    ArCallback<int, std::string> second(
        [&](const ArEvent&, int n, const std::string&) { trace.push_back("second " + std::to_string(n)); });
    events.AddListener(death, first);
    events.AddListener(death, second);
    // Same id, different name: both listeners registered under death must still be found, and the
    // first one must see the new name rather than the registered one.
    events.Broadcast<int, std::string>(ArEvent(death.Id_(), "another name"), 3, "spikes");
    // Listeners receive the broadcaster's identifier, matched by id.
    EXPECT_THAT(trace, ElementsAre("first another name 3 spikes", "second 3"));
}

TEST_F(ArEventsServiceTest, NoneEventsAndEventsWithoutListenersAreIgnored) {
    // Resetting a copy gives a none event while death itself stays usable.
    ArEvent none = death;
    none.Reset();
    ArCallback<> listener([&](const ArEvent&) { trace.push_back("called"); });
    events.AddListener(none, listener);
    events.Broadcast(none);
    events.Broadcast(checkpoint);
    events.Broadcast<int>(checkpoint, 1);
    // Removing from an event that has no entry must pass quietly, unlike removing with the wrong
    // signature from an event that has one.
    events.RemoveListener(checkpoint, listener);
    // An empty callback is not a listener: storing it would leave an event nobody can hear.
    events.AddListener(checkpoint, ArCallback<>());
    events.AddListener(checkpoint, ArCallback<int>(std::function<void(const ArEvent&, const int&)>()));
    EXPECT_TRUE(trace.empty());
    // The trace shows that nothing ran; the empty listing also shows that neither the none event
    // nor the empty callbacks left an entry behind.
    EXPECT_TRUE(TableLines().empty());
}

TEST_F(ArEventsServiceTest, EachRegistrationRunsAndRemovalTakesOutOne) {
    ArCallback<> listener([&](const ArEvent&) { trace.push_back("listener"); });
    ArCallback<> stranger([&](const ArEvent&) { trace.push_back("stranger"); });
    events.AddListener(death, listener);
    // Registrations are not merged: adding the same callback twice means two calls per broadcast.
    events.AddListener(death, listener);
    events.Broadcast(death);
    EXPECT_EQ(trace.size(), 2u);

    trace.clear();
    // The stranger has the right signature but was not registered, so there is no exception and
    // both registrations of the listener stay.
    events.RemoveListener(death, stranger);
    events.Broadcast(death);
    EXPECT_EQ(trace.size(), 2u);

    trace.clear();
    events.RemoveListener(death, listener);
    events.Broadcast(death);
    EXPECT_THAT(trace, ElementsAre("listener"));
}

TEST_F(ArEventsServiceTest, RemovalTakesOutTheMostRecentEqualRegistration) {
    // A local struct cannot reach the fixture's members by itself, so it is handed a pointer to
    // the trace.
    struct Owner {
        std::vector<std::string>* trace;
        void OnEvent(const ArEvent&, int n) { trace->push_back("owner " + std::to_string(n)); }
    } owner{&trace};
    ArCallback<int> other([&](const ArEvent&, int) { trace.push_back("other"); });
    events.AddListener(death, ArCallback<int>::Of(&owner, &Owner::OnEvent));
    events.AddListener(death, other);
    events.AddListener(death, ArCallback<int>::Of(&owner, &Owner::OnEvent));
    // A callback made afresh from the same object and method is the same listener.
    events.RemoveListener(death, ArCallback<int>::Of(&owner, &Owner::OnEvent));
    events.Broadcast(death, 7);
    // The list was owner, other, owner. Taking out the last equal entry leaves owner, other;
    // taking out the first would have left other, owner.
    EXPECT_THAT(trace, ElementsAre("owner 7", "other"));

    trace.clear();
    // Plain functions compare equal as well: two callbacks built separately from FreeListener
    // count as one listener, so the removal finds the first.
    events.AddListener(checkpoint, ArCallback<int>(&FreeListener));
    events.RemoveListener(checkpoint, ArCallback<int>(&FreeListener));
    events.Broadcast(checkpoint, 1);
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(freeListenerCalls, 0);
}

TEST_F(ArEventsServiceTest, AnEventLeavesTheTableWithItsLastListener) {
    ArCallback<> listener([](const ArEvent&) {});
    events.AddListener(death, listener);
    events.AddListener(checkpoint, ArCallback<int>([](const ArEvent&, int) {}));
    // A listing line holds the event name and the callback type. The type carries the argument
    // count after a backtick and the argument types in brackets, so one int gives `1[int], and no
    // arguments give no suffix.
    EXPECT_THAT(TableLines(), ElementsAre("\t\t\tGame/Player Death\t\tArvix::Events::ArCallback",
                                          "\t\t\tGame/Reached Checkpoint\t\tArvix::Events::ArCallback`1[int]"));

    events.RemoveListener(death, listener);
    EXPECT_THAT(TableLines(), ElementsAre("\t\t\tGame/Reached Checkpoint\t\tArvix::Events::ArCallback`1[int]"));
    // An event's signature is fixed only while it has listeners. With its last one gone, death
    // accepts a float listener although it used to hold one without arguments.
    EXPECT_NO_THROW(events.AddListener(death, ArCallback<float>([](const ArEvent&, float) {})));
}

TEST_F(ArEventsServiceTest, TheTableIsListedOnlyWhileDebugLoggingIsOn) {
    events.AddListener(death, ArCallback<>([](const ArEvent&) {}));
    Arvix::Core::ArDebug::SetDebug(false);
    engine::LogCapture capture;
    events.PrintEventTable();
    EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(ArEventsServiceTest, ListenersOfAnotherSignatureAreRefusedWithTheTableUnchanged) {
    // One refused operation: a label for the failure trace, the call to make, and the exact text
    // its exception must carry.
    struct Case {
        const char* what;
        std::function<void()> operation;
        std::string message;
    };
    ArCallback<float> floatListener([&](const ArEvent&, float) { trace.push_back("float"); });
    events.AddListener(death, floatListener);
    // The messages give only the number of arguments, so adding int to float reads ArCallback`1 on
    // both sides even though the types differ. The table listing is where the argument types can
    // be told apart.
    const Case cases[] = {
        {"add int to float", [&] { events.AddListener(death, ArCallback<int>([](const ArEvent&, int) {})); },
         "Attempting to add listener with inconsistent signature for event type Game/Player Death. Current listeners "
         "have type ArCallback`1 and listener being added has type ArCallback`1"},
        {"add no-argument to float", [&] { events.AddListener(death, ArCallback<>([](const ArEvent&) {})); },
         "Attempting to add listener with inconsistent signature for event type Game/Player Death. Current listeners "
         "have type ArCallback`1 and listener being added has type ArCallback"},
        {"remove two-argument from float",
         [&] { events.RemoveListener(death, ArCallback<float, int>([](const ArEvent&, float, int) {})); },
         "Attempting to remove listener with inconsistent signature for event type Game/Player Death. Current "
         "listeners have type ArCallback`1 and listener being removed has type ArCallback`2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A try block is used instead of EXPECT_THROW because the text has to be compared too.
        // ADD_FAILURE is reached only if the operation returns normally.
        try {
            c.operation();
            ADD_FAILURE() << "no ArListenerException";
        } catch (const ArListenerException& error) {
            EXPECT_EQ(error.what(), c.message);
        }
    }
    // The f suffix matters: the argument type is deduced, and a plain 1.5 would be sent as double,
    // which a float listener does not accept.
    events.Broadcast(death, 1.5f);
    EXPECT_THAT(trace, ElementsAre("float"));
    EXPECT_THAT(TableLines(), ElementsAre("\t\t\tGame/Player Death\t\tArvix::Events::ArCallback`1[float]"));
}

TEST_F(ArEventsServiceTest, BroadcastsOfAnotherSignatureCallNoListener) {
    const std::string message =
        "Broadcasting message \"Game/Player Death\" but listeners have a different signature than the broadcaster.";
    ArCallback<> plain([&](const ArEvent&) { trace.push_back("plain"); });
    events.AddListener(death, plain);
    try {
        events.Broadcast<int>(death, 1);
        ADD_FAILURE() << "no ArBroadcastException";
    } catch (const ArBroadcastException& error) {
        EXPECT_EQ(error.what(), message);
    }
    // The plain listener has to go first, since death would refuse an int listener while one
    // without arguments is still registered.
    events.RemoveListener(death, plain);

    events.AddListener(death, ArCallback<int>([&](const ArEvent&, int) { trace.push_back("int"); }));
    EXPECT_THROW(events.Broadcast(death), ArBroadcastException);
    // C++ would convert the long to int without complaint, but the service matches the types
    // themselves, so this is a mismatch just like a wrong argument count.
    EXPECT_THROW(events.Broadcast<long>(death, 1), ArBroadcastException);
    EXPECT_THROW((events.Broadcast<int, int>(death, 1, 2)), ArBroadcastException);
    EXPECT_TRUE(trace.empty());
}

TEST_F(ArEventsServiceTest, AThrowingListenerStopsTheBroadcastAndReachesTheBroadcaster) {
    events.AddListener(death, ArCallback<>([&](const ArEvent&) { trace.push_back("first"); }));
    events.AddListener(death, ArCallback<>([&](const ArEvent&) { throw std::runtime_error("listener failed"); }));
    events.AddListener(death, ArCallback<>([&](const ArEvent&) { trace.push_back("third"); }));
    // The second listener's exception leaves Broadcast, and the third listener is not reached. The
    // first has already run, and its effect is not undone.
    EXPECT_THROW(events.Broadcast(death), std::runtime_error);
    EXPECT_THAT(trace, ElementsAre("first"));
}

TEST_F(ArEventsServiceTest, NestedBroadcastsRunInsideTheListenerThatSendsThem) {
    // The inner broadcast finishes before this listener goes on, so the checkpoint line must fall
    // between "death 1" and "death 1 done". A queue of pending events would put it after "death
    // 2".
    events.AddListener(death, ArCallback<>([&](const ArEvent&) {
                           trace.push_back("death 1");
                           events.Broadcast(checkpoint, 2);
                           trace.push_back("death 1 done");
                       }));
    events.AddListener(death, ArCallback<>([&](const ArEvent&) { trace.push_back("death 2"); }));
    events.AddListener(checkpoint, ArCallback<int>([&](const ArEvent& e, int n) {
                           trace.push_back(e.Name_() + " " + std::to_string(n));
                       }));
    events.Broadcast(death);
    EXPECT_THAT(trace, ElementsAre("death 1", "Game/Reached Checkpoint 2", "death 1 done", "death 2"));
}

TEST_F(ArEventsServiceTest, ListenersAddedDuringABroadcastWaitForTheNextOne) {
    ArCallback<> late([&](const ArEvent&) { trace.push_back("late"); });
    ArCallback<> adder([&](const ArEvent&) {
        trace.push_back("adder");
        // The running broadcast must not pick up this new entry; if it did, the first trace would
        // read adder, late.
        events.AddListener(death, late);
    });
    events.AddListener(death, adder);
    events.Broadcast(death);
    EXPECT_THAT(trace, ElementsAre("adder"));
    // Without this removal the second broadcast would run adder again, giving adder, late and
    // storing one more copy of late.
    events.RemoveListener(death, adder);
    trace.clear();
    events.Broadcast(death);
    EXPECT_THAT(trace, ElementsAre("late"));
}

// A listener is removed by its owner, typically because the owner is going away: once removed it
// is not called, even by a broadcast that began before.
TEST_F(ArEventsServiceTest, AListenerRemovedDuringABroadcastIsNotCalledAfterwards) {
    auto owner = std::make_unique<std::vector<std::string>>();
    // The raw log pointer is valid only as long as owner holds the vector. A call after
    // owner.reset() would write to freed memory, so the test depends on doomed really being
    // skipped.
    ArCallback<> doomed([&, log = owner.get()](const ArEvent&) { log->push_back("doomed"); });
    ArCallback<> remover([&](const ArEvent&) {
        trace.push_back("remover");
        events.RemoveListener(death, doomed);
        owner.reset();
    });
    // Registration order is essential: remover has to run before doomed for the removal to happen
    // in the middle of the broadcast. The last listener shows that the rest of the list is still
    // served.
    events.AddListener(death, remover);
    events.AddListener(death, doomed);
    events.AddListener(death, ArCallback<>([&](const ArEvent&) { trace.push_back("last"); }));
    events.Broadcast(death);
    EXPECT_THAT(trace, ElementsAre("remover", "last"));
}

struct Shape {
    virtual ~Shape() = default;
    int sides = 0;
};
struct Named {
    virtual ~Named() = default;
    std::string label = "named";
};
// The second base makes a Square* and its Shape* different addresses.
struct Square : Named, Shape {
    // A recognisable value, so that reading sides through a wrongly adjusted pointer would be
    // noticed.
    Square() { sides = 4; }
};
// Shares no base with Square or Shape, so no conversion between the pointers exists.
struct Unrelated {
    virtual ~Unrelated() = default;
};

// Adds the class relations that argument conversion relies on. SetUp runs before each test, hence
// the registration calls that take effect once.
class ArEventsContravarianceTest : public ArEventsServiceTest {
protected:
    void SetUp() override {
        ArEventsServiceTest::SetUp();
        Arvix::Core::RegisterTypeOnce<Shape>("EventsTestShape");
        Arvix::Core::RegisterTypeOnce<Named>("EventsTestNamed");
        Arvix::Core::RegisterTypeOnce<Square>("EventsTestSquare", [](auto& t) { t.template Bases<Named, Shape>(); });
    }
};

TEST_F(ArEventsContravarianceTest, AListenerForABaseHearsBroadcastsOfDerivedPointers) {
    Square square;
    const Shape* heard = nullptr;
    events.AddListener(death,
                       ArCallback<const Shape*, int>([&](const ArEvent&, const Shape* shape, int) { heard = shape; }));
    events.Broadcast<Square*, int>(death, &square, 1);
    // The listener must get the address of the Shape part, which static_cast computes. Passing the
    // Square address on unchanged would point at the Named part.
    EXPECT_EQ(heard, static_cast<const Shape*>(&square));
    EXPECT_EQ(heard->sides, 4);
    events.Broadcast<const Square*, int>(death, &square, 1);
    // A null pointer is delivered as null. Since heard was set by the earlier broadcasts, finding
    // it null proves that the listener ran. Going from Shape* to const Shape* is allowed because
    // it only adds const.
    events.Broadcast<Shape*, int>(death, nullptr, 1);
    EXPECT_EQ(heard, nullptr);
}

TEST_F(ArEventsContravarianceTest, ArgumentsThatDoNotConvertAreRefused) {
    Square square;
    Unrelated unrelated;
    events.AddListener(death, ArCallback<Square*>([&](const ArEvent&, Square*) { trace.push_back("square"); }));
    // The object really is a Square, yet the broadcast is refused: the declared argument type
    // decides, not the type of the object pointed to.
    EXPECT_THROW(events.Broadcast<Shape*>(death, &square), ArBroadcastException);
    EXPECT_THROW(events.Broadcast<Unrelated*>(death, &unrelated), ArBroadcastException);

    events.AddListener(checkpoint, ArCallback<Shape*>([&](const ArEvent&, Shape*) { trace.push_back("shape"); }));
    // Dropping const, and value types other than the listener's, are never accepted.
    EXPECT_THROW(events.Broadcast<const Square*>(checkpoint, &square), ArBroadcastException);
    // A separate event is needed, because death and checkpoint already hold listeners with pointer
    // signatures.
    const ArEvent step{"0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d", "Level/Step"};
    events.AddListener(step, ArCallback<double>([&](const ArEvent&, double) { trace.push_back("double"); }));
    EXPECT_THROW(events.Broadcast<float>(step, 1.0f), ArBroadcastException);
    EXPECT_TRUE(trace.empty());
}

TEST_F(ArEventsServiceTest, TheServiceIsFoundByItsInterfaces) {
    Arvix::Core::ArContainer container;
    container.Bind<Arvix::Events::IArEventsService>(&events);
    EXPECT_EQ(container.Resolve<Arvix::Events::IArEventsService>(), &events);
    // The service is bound once, under IArEventsService, and must also be found through the more
    // general IArService.
    EXPECT_EQ(container.Resolve<Arvix::Core::IArService>(), &events);
}

} // namespace
