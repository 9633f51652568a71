/*
 * Checks the random helpers at three depths. The scaling functions are fed the extreme unit values
 * directly, the engine-backed and seeded generators are drawn from for real, and the integer and
 * range mappings are driven by a fake source with scripted draws. That fake also records the
 * bounds it was asked for, so a test can pin both the result and the request behind it. The seeded
 * loops use fixed seeds, which makes their outcome repeatable.
 */
#include <gtest/gtest.h>

#include <memory>

#include <climits>
#include <limits>
#include <utility>
#include <set>
#include <stdexcept>
#include <vector>

#include "Engine/Math/Random.h"
#include "FakeRandom.h"
#include "Game/Utils/RandomUtil.h"

namespace {

using Game::RandomUtil;
using utils_test::FakeRandom;
namespace detail = Game::detail;

// The engine's draws come from the random source of an engine context; this one holds just that.
class EngineBackedRandomTest : public ::testing::Test {
    // Google Test builds a new fixture object for each test, so each one gets its own state, held
    // until the test body has finished.
    std::unique_ptr<engine::AreaState> _source = engine::Random::NewState();
};

// A unit draw of exactly 1 is fed in on purpose: the upper bound is exclusive, so the result has
// to be pulled back below it. ScaleIndex(1.0f, 5, 8) gives 7, not 8.
TEST_F(EngineBackedRandomTest, ScalingsStayBelowTheirUpperBoundsAtBothEnds) {
    EXPECT_LT(detail::ScaleUnit(1.0f), 1.0f);
    EXPECT_EQ(detail::ScaleUnit(0.0f), 0.0f);
    EXPECT_LT(detail::ScaleUnitDouble(1.0f), 1.0);
    EXPECT_EQ(detail::ScaleIndex(1.0f, 10), 9);
    EXPECT_EQ(detail::ScaleIndex(0.0f, 10), 0);
    EXPECT_EQ(detail::ScaleIndex(0.0f, 5, 8), 5);
    EXPECT_EQ(detail::ScaleIndex(1.0f, 5, 8), 7);
    // The span of the widest bounds does not fit an int.
    EXPECT_EQ(detail::ScaleIndex(0.0f, INT_MIN, INT_MAX), INT_MIN);
    EXPECT_LT(detail::ScaleIndex(1.0f, INT_MIN, INT_MAX), INT_MAX);
    // The exact top value is left open because of float precision, but it must lie within the last
    // hundred values below INT_MAX.
    EXPECT_GT(detail::ScaleIndex(1.0f, INT_MIN, INT_MAX), INT_MAX - 100);
}

TEST_F(EngineBackedRandomTest, StandardDrawsOneEngineValuePerCall) {
    // The first pass records four raw engine values, and reseeding with the same number replays
    // them through the generator. A call that consumed no value or two would shift the later
    // comparisons onto the wrong value.
    engine::Random::Seed(11);
    const float u1 = engine::Random::Value();
    const float u2 = engine::Random::Value();
    const float u3 = engine::Random::Value();
    const float u4 = engine::Random::Value();
    engine::Random::Seed(11);
    Game::IRandom& standard = RandomUtil::Standard();
    EXPECT_EQ(standard.Next(), detail::ScaleUnit(u1));
    EXPECT_EQ(standard.NextDouble(), detail::ScaleUnitDouble(u2));
    EXPECT_EQ(standard.Next(1000), detail::ScaleIndex(u3, 1000));
    EXPECT_EQ(standard.Next(-50, 50), detail::ScaleIndex(u4, -50, 50));
    // Compares addresses: repeated calls must hand out the same object.
    EXPECT_EQ(&standard, &RandomUtil::Standard());
}

TEST(SeededRandomTest, ASeedRepeatsItsSequence) {
    // The four kinds of draw are interleaved, so the check covers the order in which they share
    // one sequence. Floats and ints both fit a double exactly, so comparing the vectors loses
    // nothing.
    const auto draw = [](RandomUtil::MicrosoftRNG rng) {
        std::vector<double> values;
        for (int i = 0; i < 5; ++i) {
            values.push_back(rng.Next());
            values.push_back(rng.NextDouble());
            values.push_back(rng.Next(100));
            values.push_back(rng.Next(-7, 7));
        }
        return values;
    };
    EXPECT_EQ(draw(RandomUtil::CreateRNG(42)), draw(RandomUtil::CreateRNG(42)));
    EXPECT_NE(draw(RandomUtil::CreateRNG(42)), draw(RandomUtil::CreateRNG(43)));
    // Without a seed argument, two generators made one after the other must still differ.
    EXPECT_NE(draw(RandomUtil::CreateRNG()), draw(RandomUtil::CreateRNG()));
}

TEST(SeededRandomTest, DrawsKeepTheirBounds) {
    RandomUtil::MicrosoftRNG rng(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const float unit = rng.Next();
        ASSERT_TRUE(unit >= 0.0f && unit < 1.0f) << unit;
        const double unitDouble = rng.NextDouble();
        ASSERT_TRUE(unitDouble >= 0.0 && unitDouble < 1.0) << unitDouble;
        const int ranged = rng.Next(5, 8);
        ASSERT_TRUE(ranged >= 5 && ranged < 8) << ranged;
        seen.insert(ranged);
        // Only the upper bound is checked, since no int can be below INT_MIN.
        const int wide = rng.Next(INT_MIN, INT_MAX);
        ASSERT_LT(wide, INT_MAX);
    }
    // Equality of the sets shows that both ends of 5 to 8 are reached and that the exclusive 8 is
    // not.
    EXPECT_EQ(seen, (std::set<int>{5, 6, 7}));
    // An empty range returns its minimum, while a negative maximum or reversed bounds throw.
    EXPECT_EQ(rng.Next(0), 0);
    EXPECT_EQ(rng.Next(4, 4), 4);
    EXPECT_THROW(rng.Next(-1), std::out_of_range);
    EXPECT_THROW(rng.Next(3, 2), std::out_of_range);
}

TEST(SeededRandomTest, NarrowingToFloatNeverReachesOne) {
    // The nearest float to this double is 1.
    EXPECT_LT(detail::NarrowUnit(0.99999999), 1.0f);
    EXPECT_EQ(detail::NarrowUnit(0.5), 0.5f);
    EXPECT_EQ(detail::NarrowUnit(0.0), 0.0f);
}

TEST(RandomUtilTest, IntegerDrawsMapAsDocumented) {
    // Expected values follow the draw's remainders: odd draws give pop 1, sign 1 and true, and
    // shift is the remainder by 3 minus 1. For 998 that is pop 0, sign -1 and shift 2 - 1 = 1.
    struct Case {
        int draw;
        int pop, sign, shift;
        bool coin;
    };
    const Case cases[] = {
        {0, 0, -1, -1, false}, {1, 1, 1, 0, true}, {2, 0, -1, 1, false}, {997, 1, 1, 0, true}, {998, 0, -1, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draw);
        FakeRandom rng;
        // One copy for each of the four calls below, so they all map the same draw.
        rng.integers = {c.draw, c.draw, c.draw, c.draw};
        EXPECT_EQ(RandomUtil::Pop(rng), c.pop);
        EXPECT_EQ(RandomUtil::Sign(rng), c.sign);
        EXPECT_EQ(RandomUtil::Shift(rng), c.shift);
        EXPECT_EQ(RandomUtil::Bool(rng), c.coin);
        // Listed in call order, so reordering the calls above breaks this. Shift asks for 999
        // values because that divides evenly by 3, giving each outcome 333 draws.
        const std::vector<std::pair<int, int>> bounds{{0, 1000}, {0, 1000}, {0, 999}, {0, 1000}};
        EXPECT_EQ(rng.asked, bounds);
    }
}

TEST(RandomUtilTest, BoolWithOddsComparesAgainstAHundredThousand) {
    struct Case {
        float odds;
        int draw;
        bool expected;
    };
    const float infinity = std::numeric_limits<float>::infinity();
    // Odds of 0.5 put the threshold at 50000, and the draw must be strictly below it: 49999 wins,
    // 50000 loses. Odds of 0 therefore lose even on draw 0, and NaN loses too.
    const Case cases[] = {
        {0.5f, 49999, true},
        {0.5f, 50000, false},
        {0.0f, 0, false},
        {1.0f, 99999, true},
        {2.0f, 99999, true},
        {infinity, 99999, true},
        {std::numeric_limits<float>::quiet_NaN(), 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.odds << " with draw " << c.draw);
        FakeRandom rng;
        rng.integers = {c.draw};
        EXPECT_EQ(RandomUtil::Bool(rng, c.odds), c.expected);
        EXPECT_EQ(rng.asked.front(), std::make_pair(0, 100000));
    }
}

TEST(RandomUtilTest, AnglesAndRangesScaleTheUnitDraw) {
    FakeRandom rng;
    rng.unit = 0.5f;
    EXPECT_EQ(RandomUtil::Angle(rng), 180.0f);
    rng.unitDouble = 0.25;
    // The bounds may come in either order: 2 + 0.25 * (10 - 2) = 4. With one bound the range
    // starts at 0, so 0.25 * 8 = 2.
    EXPECT_EQ(RandomUtil::Range(rng, 10.0f, 2.0f), 4.0f);
    EXPECT_EQ(RandomUtil::Range(rng, 8.0f), 2.0f);
    rng.unitDouble = 0.9;
    EXPECT_EQ(RandomUtil::Range(rng, 3.5f, 3.5f), 3.5f);
    rng.integers = {6};
    EXPECT_EQ(RandomUtil::Range(rng, 10, 2), 6);
    EXPECT_EQ(rng.asked.back(), std::make_pair(2, 10)) << "the minimum goes first to the source";

    RandomUtil::MicrosoftRNG seeded(5);
    EXPECT_EQ(RandomUtil::Range(seeded, 4, 4), 4);
}

TEST(RandomUtilTest, SignNeverZeroAndShiftCoversAllThreeOutcomes) {
    RandomUtil::MicrosoftRNG rng(3);
    std::set<int> signs, shifts;
    for (int i = 0; i < 300; ++i) {
        signs.insert(RandomUtil::Sign(rng));
        shifts.insert(RandomUtil::Shift(rng));
    }
    EXPECT_EQ(signs, (std::set<int>{-1, 1}));
    EXPECT_EQ(shifts, (std::set<int>{-1, 0, 1}));
}

} // namespace
