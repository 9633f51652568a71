#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Game/Utils/Linq/ArLinq.h"

namespace {

namespace ArLinq = Game::ArLinq;
using Game::ArLinqListNotLongEnoughException;
using Ints = std::vector<int>;
using Strings = std::vector<std::string>;

TEST(ArLinqTest, SumsAndAveragesFollowTheirArithmetic) {
    EXPECT_EQ(ArLinq::ArSum(Ints{4}), 4);
    EXPECT_EQ(ArLinq::ArSum(Ints{1, 2, 3}), 6);
    EXPECT_EQ(ArLinq::ArSum(std::vector<float>{0.5f, 0.25f}), 0.75f);
    EXPECT_EQ(ArLinq::ArSum(Ints{std::numeric_limits<int>::max(), 1}), std::numeric_limits<int>::min()) << "wraps";
    EXPECT_THROW(ArLinq::ArSum(Ints{}), std::out_of_range);
    EXPECT_THROW(ArLinq::ArSum(std::vector<float>{}), std::out_of_range);

    EXPECT_EQ(ArLinq::ArAverage(Ints{1, 2}), 1);
    EXPECT_EQ(ArLinq::ArAverage(Ints{-3, -2}), -2);
    EXPECT_EQ(ArLinq::ArAverage(Ints{}), 0);
    EXPECT_EQ(ArLinq::ArAverage(std::vector<float>{1, 2}), 1.5f);
    EXPECT_TRUE(std::isnan(ArLinq::ArAverage(std::vector<float>{})));
}

TEST(ArLinqTest, AggregateFoldsFromTheRight) {
    std::vector<std::pair<int, int>> calls;
    const auto subtract = [&](int a, int b) {
        calls.emplace_back(a, b);
        return a - b;
    };
    EXPECT_EQ(ArLinq::ArAggregate(Ints{1, 2, 3}, subtract), 2);
    EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{2, 3}, {1, -1}}));
    calls.clear();
    EXPECT_EQ(ArLinq::ArZip(Ints{5}, subtract), 5);
    EXPECT_TRUE(calls.empty());
    try {
        ArLinq::ArAggregate(Ints{}, subtract);
        FAIL() << "expected ArLinqListNotLongEnoughException";
    } catch (const ArLinqListNotLongEnoughException& e) {
        EXPECT_STREQ(e.what(), "List not long enough to aggregate! Use list of 2 or more items!");
    }
}

TEST(ArLinqTest, JoinStringsPutsTheDelimiterBetweenNeighbours) {
    EXPECT_EQ(ArLinq::ArJoinStrings(Strings{"a", "b", "c"}, ", "), "a, b, c");
    EXPECT_EQ(ArLinq::ArJoinStrings(Strings{"a"}, ", "), "a");
    EXPECT_EQ(ArLinq::ArJoinStrings(Strings{"a", "", "c"}, ""), "ac");
    EXPECT_THROW(ArLinq::ArJoinStrings(Strings{}, ", "), ArLinqListNotLongEnoughException);
}

TEST(ArLinqTest, TakeAndSkipSliceOrFailOutOfRange) {
    const Strings abc{"a", "b", "c"};
    EXPECT_EQ(ArLinq::ArTake(abc, 2), (Strings{"a", "b"}));
    EXPECT_TRUE(ArLinq::ArTake(abc, 0).empty());
    EXPECT_TRUE(ArLinq::ArTake(abc, -1).empty());
    EXPECT_EQ(ArLinq::ArTake(abc, 3), abc);
    EXPECT_THROW(ArLinq::ArTake(abc, 4), std::out_of_range);

    EXPECT_EQ(ArLinq::ArSkip(abc, 1), (Strings{"b", "c"}));
    EXPECT_TRUE(ArLinq::ArSkip(abc, 3).empty());
    EXPECT_TRUE(ArLinq::ArSkip(abc, 10).empty());
    EXPECT_THROW(ArLinq::ArSkip(abc, -1), std::out_of_range);

    const auto belowTwo = [](const int& x) { return x < 2; };
    EXPECT_EQ(ArLinq::ArSkipWhile(Ints{1, 2, 1}, belowTwo), (Ints{2, 1}));
    EXPECT_EQ(ArLinq::ArTakeWhile(Ints{1, 2, 1}, belowTwo), (Ints{1}));

    EXPECT_EQ(ArLinq::ArReverse(abc), (Strings{"c", "b", "a"}));
    EXPECT_EQ(ArLinq::ArReverse(Strings{"a"}), (Strings{"a"}));
    EXPECT_TRUE(ArLinq::ArReverse(Strings{}).empty());
}

TEST(ArLinqTest, SetOperatorsKeepTheirDocumentedRepeats) {
    struct Case {
        const char* name;
        std::function<Ints(const Ints&, const Ints&)> op;
        Ints input, other, expected;
    };
    const Case cases[] = {
        {"union keeps the input's repeats", ArLinq::ArUnion<int>, {1, 1}, {1, 2, 2}, {1, 1, 2}},
        {"except removes one match per element", ArLinq::ArExcept<int>, {1, 1, 2}, {1}, {1, 2}},
        {"except twice", ArLinq::ArExcept<int>, {1, 1, 2}, {1, 1}, {2}},
        {"intersect keeps the other list's repeats", ArLinq::ArIntersect<int>, {1, 2}, {2, 2, 3}, {2, 2}},
        {"intersect of an empty input", ArLinq::ArIntersect<int>, {}, {1, 2}, {}},
        {"concat keeps everything", ArLinq::ArConcat<int>, {1}, {1}, {1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Ints input = c.input;
        const Ints other = c.other;
        EXPECT_EQ(c.op(input, other), c.expected);
        EXPECT_EQ(input, c.input);
        EXPECT_EQ(other, c.other);
    }
    EXPECT_EQ(ArLinq::ArDistinct(Ints{2, 1, 2}), (Ints{2, 1}));
}

TEST(ArLinqTest, ProjectionsAndJoinWalkInOrder) {
    EXPECT_EQ(ArLinq::ArSelect(Ints{1, 2}, [](int x) { return std::to_string(x * 10); }), (Strings{"10", "20"}));
    EXPECT_EQ(ArLinq::ArMap(Ints{3}, [](int x) { return x + 0.5; }), (std::vector<double>{3.5}));
    EXPECT_EQ(ArLinq::ArSelectMany(Ints{1, 2}, [](int x) { return Ints(static_cast<std::size_t>(x), x); }),
              (Ints{1, 2, 2}));
    EXPECT_EQ(ArLinq::ArSelectMany(Ints{1, 2}, [](int x) { return std::array<int, 2>{x, -x}; }), (Ints{1, -1, 2, -2}));
    EXPECT_EQ(ArLinq::ArWhere(Ints{1, 2, 3, 4}, [](const int& x) { return x % 2 == 0; }), (Ints{2, 4}));

    const auto joined = ArLinq::ArJoin(
        Strings{"a", "b", "c"}, Ints{1, 2}, [](const std::string& s) { return s + s; }, [](int v) { return v * 2; },
        [](const std::string& key, int value) { return key + std::to_string(value); });
    EXPECT_EQ(joined, (Strings{"aa2", "bb4"}));
}

TEST(ArLinqTest, OrderingAndGroupingKeepTheirDocumentedOrder) {
    const Ints input{3, 1, 2};
    EXPECT_EQ(ArLinq::OrderBy(input, [](int x) { return x; }), (Ints{1, 2, 3}));
    EXPECT_EQ(input, (Ints{3, 1, 2}));
    // NaN keys still give a consistent order: lowest, and equal keys keep input order.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<float> keys{2, nan, 1, nan};
    const Ints byKey = ArLinq::OrderBy(Ints{0, 1, 2, 3}, [&](int i) { return keys[static_cast<std::size_t>(i)]; });
    EXPECT_EQ(byKey, (Ints{1, 3, 2, 0}));

    const Strings items{"a1", "b1", "a2"};
    const auto key = [](const std::string& s) { return s[0]; };
    const auto groups = ArLinq::ArGroupBy(items, key);
    std::vector<std::pair<char, Strings>> listed;
    for (const auto& [groupKey, group] : groups) listed.emplace_back(groupKey, group);
    EXPECT_EQ(listed, (std::vector<std::pair<char, Strings>>{{'a', {"a1", "a2"}}, {'b', {"b1"}}}));
    EXPECT_EQ(ArLinq::ArThenBy(items, key), (Strings{"a1", "a2", "b1"}));

    EXPECT_EQ(ArLinq::ArMax(Ints{1, 5, 3}), 5);
    EXPECT_EQ(ArLinq::ArMin(Ints{4, 1, 3}), 1);
    EXPECT_THROW(ArLinq::ArMax(Ints{}), std::out_of_range);
    EXPECT_THROW(ArLinq::ArMin(Ints{}), std::out_of_range);
}

// Compares by score only, so equal elements can be told apart by name.
struct Scored {
    int score;
    std::string name;
    friend bool operator<(const Scored& a, const Scored& b) { return a.score < b.score; }
};

TEST(ArLinqTest, MaxAndMinReturnTheEarliestOfEqualElements) {
    const std::vector<Scored> items{{1, "low"}, {7, "first high"}, {7, "second high"}, {1, "second low"}};
    EXPECT_EQ(ArLinq::ArMax(items).name, "first high");
    EXPECT_EQ(ArLinq::ArMin(items).name, "low");
}

TEST(ArLinqTest, FirstAndSingleLookUpsFindOrDefault) {
    const auto aboveFive = [](const int& x) { return x > 5; };
    EXPECT_EQ(ArLinq::ArFirst(Ints{}, aboveFive), 0);
    EXPECT_EQ(ArLinq::ArFirst(Ints{3, 8, 9}, aboveFive), 8);
    EXPECT_THROW(ArLinq::ArFirst(Ints{1}, aboveFive), std::logic_error);
    EXPECT_THROW(ArLinq::ArFirst(Ints{1}, nullptr), std::bad_function_call);

    EXPECT_EQ(ArLinq::ArFirstOrDefault(Ints{1, 2}), 1);
    EXPECT_EQ(ArLinq::ArFirstOrDefault(Ints{1, 2}, aboveFive), 0);
    EXPECT_EQ(ArLinq::ArFirstOrDefault(Strings{}), "");
    const int array[] = {4, 6, 7};
    EXPECT_EQ(ArLinq::ArFirstOrDefault(array, aboveFive), 6);

    EXPECT_EQ(ArLinq::ArLastOrDefault(Ints{1, 2}), 2);
    EXPECT_EQ(ArLinq::ArLastOrDefault(Ints{}), 0);
    EXPECT_EQ(ArLinq::ArSingleOrDefault(Ints{1, 9, 2}, aboveFive), 9);
    EXPECT_EQ(ArLinq::ArSingleOrDefault(Ints{6, 1, 7}, aboveFive), 7) << "several matches: the last";
    EXPECT_EQ(ArLinq::ArSingleOrDefault(Ints{1}, aboveFive), 0);

    EXPECT_EQ(ArLinq::ArToList(array), (Ints{4, 6, 7}));
}

TEST(ArLinqTest, AllAndAnyStopAtTheDecidingElement) {
    int calls = 0;
    const auto belowThree = [&](const int& x) {
        ++calls;
        return x < 3;
    };
    EXPECT_TRUE(ArLinq::ArAll(Ints{}, belowThree));
    EXPECT_FALSE(ArLinq::ArAny(Ints{}, belowThree));
    EXPECT_EQ(calls, 0);

    EXPECT_FALSE(ArLinq::ArAll(Ints{1, 5, 2, 9}, belowThree));
    EXPECT_EQ(calls, 2);
    calls = 0;
    EXPECT_TRUE(ArLinq::ArAny(Ints{5, 1, 2}, belowThree));
    EXPECT_EQ(calls, 2);
    calls = 0;
    EXPECT_EQ(ArLinq::ArSkipWhile(Ints{1, 5, 1, 1}, belowThree), (Ints{5, 1, 1}));
    EXPECT_EQ(calls, 2) << "no calls after the first failing element";
}

} // namespace
