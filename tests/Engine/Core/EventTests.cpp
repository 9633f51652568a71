/*
 * Checks how Event::Raise treats subscribers that come, go or throw while it is running, and what
 * a Subscription does once its event is destroyed. Callbacks record their effect in locals
 * captured by reference, which the assertions read after the raise returns.
 */
#include "Engine/Core/Event.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

TEST(Event, RaisesInSubscriptionOrderOverASnapshot) {
    engine::Event<int> event;
    std::string trace;
    engine::Subscription late;
    auto first = event.Subscribe([&](int v) {
        trace += "a" + std::to_string(v);
        // Added while Raise(1) is running, so it stays silent until Raise(2), where it follows b,
        // the older subscriber.
        late = event.Subscribe([&](int) { trace += "late"; });
    });
    auto second = event.Subscribe([&](int v) { trace += "b" + std::to_string(v); });
    event.Raise(1);
    EXPECT_EQ(trace, "a1b1");
    first.Unsubscribe();
    trace.clear();
    event.Raise(2);
    EXPECT_EQ(trace, "b2late");
}

TEST(Event, SubscriberRemovedDuringRaiseIsSkipped) {
    engine::Event<> event;
    int calls = 0;
    engine::Subscription second;
    // Captures `second` by reference because it is still unassigned here; it gets its subscription
    // before the raise.
    auto first = event.Subscribe([&] { second.Unsubscribe(); });
    second = event.Subscribe([&] { ++calls; });
    event.Raise();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(event.SubscriberCount(), 1u);
}

TEST(Event, ThrowingSubscriberStopsTheLaterOnes) {
    engine::Event<> event;
    bool reached = false;
    auto a = event.Subscribe([] { throw std::runtime_error("boom"); });
    auto b = event.Subscribe([&] { reached = true; });
    EXPECT_THROW(event.Raise(), std::runtime_error);
    EXPECT_FALSE(reached);
}

TEST(Event, SubscriptionOutlivingItsEventIsHarmless) {
    engine::Subscription keep;
    {
        engine::Event<> event;
        keep = event.Subscribe([] {});
    }
    keep.Unsubscribe();
    EXPECT_FALSE(keep.Active());
}

} // namespace
