/*
 * Checks how arbitrary touch ids become small pointer ids. Press hands out the lowest free id,
 * Find looks up the id of a touch that is down, Release returns the id it frees, and Clear forgets
 * the touches so that numbering restarts at 0.
 */
#include <gtest/gtest.h>

#include "Engine/Input/PointerTracker.h"

namespace engine {
namespace {

TEST(PointerTracker, TouchesGetIdsInOrderOfAppearance) {
    PointerTracker tracker;
    EXPECT_EQ(tracker.Press(9001), 0);
    EXPECT_EQ(tracker.Press(42), 1);
    EXPECT_EQ(tracker.Press(7), 2);
    EXPECT_EQ(tracker.Press(42), 1) << "a touch already down keeps its id";
    EXPECT_EQ(tracker.Find(7), 2);
}

TEST(PointerTracker, LowestFreeIdIsReusedAfterRelease) {
    PointerTracker tracker;
    tracker.Press(100);
    tracker.Press(200);
    tracker.Press(300);
    EXPECT_EQ(tracker.Release(200), 1);
    EXPECT_EQ(tracker.Release(100), 0);
    EXPECT_FALSE(tracker.Find(100));
    EXPECT_EQ(tracker.Press(400), 0);
    EXPECT_EQ(tracker.Press(500), 1);
    // Ids 0 and 1 were refilled just above and touch 300 still holds 2, so the next free id is 3.
    EXPECT_EQ(tracker.Press(600), 3);
    EXPECT_EQ(tracker.Find(300), 2);
}

TEST(PointerTracker, ReleaseOfUnknownTouchAndClear) {
    PointerTracker tracker;
    EXPECT_FALSE(tracker.Release(5));
    tracker.Press(5);
    tracker.Press(6);
    tracker.Clear();
    EXPECT_TRUE(tracker.Empty());
    EXPECT_FALSE(tracker.Release(5));
    EXPECT_EQ(tracker.Press(6), 0);
}

} // namespace
} // namespace engine
