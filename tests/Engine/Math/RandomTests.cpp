/*
 * Pins the sequence, the ranges and the ownership of the random source. The static draw functions
 * use the source of the current context, which NewState creates and the returned object keeps
 * alive, so each test holds one while it draws. The mappings from raw 32-bit words to floats are
 * tested by themselves at both extremes, which random draws would hardly ever reach.
 */
#include "Engine/Math/Random.h"

#include <gtest/gtest.h>

#include <memory>

#include <climits>
#include <cmath>
#include <limits>
#include <set>
#include <vector>

namespace {

using namespace engine;

// Reseeds first, so the result depends only on the seed and not on earlier draws. The caller must
// hold a live source, and its position is changed.
std::vector<float> Draw(std::uint32_t seed, int count) {
    Random::Seed(seed);
    std::vector<float> values;
    for (int i = 0; i < count; ++i) values.push_back(Random::Value());
    return values;
}

// The engine's draws come from the random source of an engine context; this one holds just that.
class RandomSource : public ::testing::Test {
    // gtest builds a new fixture for each test, so the source exists before the body runs and ends
    // after it.
    std::unique_ptr<engine::AreaState> _source = engine::Random::NewState();
};

TEST_F(RandomSource, ASeedGivesTheSameSequenceEverywhere) {
    EXPECT_EQ(Draw(42, 8), Draw(42, 8));
    EXPECT_NE(Draw(42, 8), Draw(43, 8));
    // Pinned: replays and scenario expectations depend on this exact sequence for seed 0.
    Random::Seed(0);
    // These five draws share one stream: adding, removing or reordering one shifts the values of
    // those after it.
    EXPECT_EQ(Random::Range(0, 1000), 157);
    EXPECT_EQ(Random::Range(0, 1000), 438);
    EXPECT_EQ(Random::Range(0, 1000), 906);
    EXPECT_EQ(Random::Value(), 0.942952037f);
    EXPECT_EQ(Random::Range(-5.0f, 5.0f), 0.219798565f);
}

// Each engine context has its own source: a new one starts as if seeded with 0 whatever the one
// before drew, and a nested one gives the outer source back where it stood.
TEST(RandomContexts, EachStartsAsIfSeededWithZeroAndANestedOneLeavesTheOuterAlone) {
    std::vector<float> fresh;
    {
        const auto source = Random::NewState();
        fresh = Draw(0, 4);
    }
    const auto outer = Random::NewState();
    Random::Seed(7);
    Random::Value();
    // A temporary source replays seed 7 and the one draw already made, which yields the value the
    // outer source must give next without advancing it.
    const float outerNext = [] {
        const auto probe = Random::NewState();
        Random::Seed(7);
        Random::Value();
        return Random::Value();
    }();
    {
        const auto inner = Random::NewState();
        std::vector<float> drawn;
        // There is no Seed call here on purpose of the comparison: the values must equal those
        // drawn after an explicit seed of 0.
        for (int i = 0; i < 4; ++i) drawn.push_back(Random::Value());
        EXPECT_EQ(drawn, fresh);
    }
    EXPECT_EQ(Random::Value(), outerNext);
}

TEST_F(RandomSource, UnitMappingsReachTheirEnds) {
    EXPECT_EQ(detail::UnitInclusive(0), 0.0f);
    EXPECT_EQ(detail::UnitInclusive(0xFFFFFFFFu), 1.0f);
    EXPECT_EQ(detail::UnitExclusive(0), 0.0f);
    // As a float 0xFFFFFFFF rounds up to 2^32, so simply dividing it by 2^32 would give exactly 1.
    EXPECT_LT(detail::UnitExclusive(0xFFFFFFFFu), 1.0f);
    EXPECT_EQ(detail::RangeAt(0.1f, 0.7f, 0.0f), 0.1f);
    // The upper end must come out exactly, although low + (high - low) can miss it by a rounding
    // step.
    EXPECT_EQ(detail::RangeAt(0.1f, 0.7f, 1.0f), 0.7f);
    EXPECT_EQ(detail::RangeAt(0.7f, 0.1f, 1.0f), 0.1f);
    // The distance between these ends overflows a float to infinity, so it cannot be computed
    // first and scaled later.
    float wide = detail::RangeAt(-std::numeric_limits<float>::max(), std::numeric_limits<float>::max(), 0.3f);
    EXPECT_TRUE(std::isfinite(wide));
}

TEST_F(RandomSource, DrawsStayInTheirRanges) {
    Random::Seed(7);
    std::set<int> seen;
    for (int i = 0; i < 20000; ++i) {
        float v = Random::Value();
        ASSERT_TRUE(v >= 0.0f && v <= 1.0f) << v;
        float n = Random::Next01();
        ASSERT_TRUE(n >= 0.0f && n < 1.0f) << n;
        float r = Random::Range(2.0f, 5.0f);
        ASSERT_TRUE(r >= 2.0f && r <= 5.0f) << r;
        float reversed = Random::Range(5.0f, 2.0f);
        ASSERT_TRUE(reversed >= 2.0f && reversed <= 5.0f) << reversed;
        // The int range leaves out its upper bound, unlike the float range above; the set after
        // the loop shows that -1, 0 and 1 all occur.
        int k = Random::Range(-1, 2);
        ASSERT_TRUE(k >= -1 && k < 2) << k;
        seen.insert(k);
        // The width of this range, 2^32 - 1, does not fit an int, so it also exercises the
        // arithmetic on the bounds.
        int wide = Random::Range(INT_MIN, INT_MAX);
        ASSERT_LT(wide, INT_MAX);
    }
    EXPECT_EQ(seen, (std::set<int>{-1, 0, 1}));
    EXPECT_EQ(Random::Range(5, 5), 5);
    // An empty or reversed int range returns its first bound.
    EXPECT_EQ(Random::Range(7, 3), 7);
    EXPECT_EQ(Random::Range(3.0f, 3.0f), 3.0f);
}

TEST_F(RandomSource, IntRangeIsUnbiased) {
    Random::Seed(11);
    int counts[3] = {};
    const int draws = 30000;
    for (int i = 0; i < draws; ++i) ++counts[Random::Range(0, 3)];
    // The count may differ from 10000 by 600. The standard deviation is about 82, so a fair source
    // stays far within that.
    for (int count : counts) EXPECT_NEAR(count, draws / 3, draws / 50);
}

TEST_F(RandomSource, CircleAndSphere) {
    Random::Seed(3);
    for (int i = 0; i < 1000; ++i) {
        ASSERT_LE(Random::InsideUnitCircle().sqrMagnitude(), 1.0f);
        ASSERT_NEAR(Random::OnUnitSphere().magnitude(), 1.0f, 1e-5f);
    }
}

} // namespace
