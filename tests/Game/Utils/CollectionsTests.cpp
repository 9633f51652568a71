#include <gtest/gtest.h>

#include <memory>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <list>
#include <queue>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Ecs/OrderedMap.h"
#include "Engine/Math/Random.h"
#include "FakeRandom.h"
#include "Game/Utils/Extensions.h"

namespace {

namespace Extensions = Game::Extensions;
using Strings = std::vector<std::string>;
using utils_test::FakeRandom;

// Whether `action` took draws from the engine's source: the value that follows it, compared with
// the value that follows `expected` from the same seed.
bool LeavesEngineSourceAsAfter(const std::function<void()>& action, const std::function<void()>& expected) {
    engine::Random::Seed(77);
    action();
    const float after = engine::Random::Value();
    engine::Random::Seed(77);
    expected();
    return after == engine::Random::Value();
}

// The engine's draws come from the random source of an engine context; this one holds just that.
class CollectionsTest : public ::testing::Test {
    std::unique_ptr<engine::AreaState> _source = engine::Random::NewState();
};

TEST_F(CollectionsTest, ReadsAndPopsOnAnEmptyListGiveTheDefault) {
    Strings empty;
    EXPECT_EQ(Extensions::First(empty), "");
    EXPECT_EQ(Extensions::Last(empty), "");
    EXPECT_EQ(Extensions::PopFirst(empty), "");
    EXPECT_EQ(Extensions::PopLast(empty), "");
    EXPECT_EQ(Extensions::Pop(empty, 0), "");
    EXPECT_TRUE(LeavesEngineSourceAsAfter(
        [&] {
            EXPECT_EQ(Extensions::PopRandom(empty), "");
            EXPECT_EQ(Extensions::PickRandom(empty), "");
            EXPECT_EQ(Extensions::SelectRandomElement(empty), "");
        },
        [] {}));
    EXPECT_TRUE(empty.empty());
}

TEST_F(CollectionsTest, PopsReturnTheElementAndRemoveIt) {
    Strings list{"a", "b", "c", "d"};
    EXPECT_EQ(Extensions::First(list), "a");
    EXPECT_EQ(Extensions::Last(list), "d");
    EXPECT_EQ(Extensions::PopFirst(list), "a");
    EXPECT_EQ(Extensions::PopLast(list), "d");
    EXPECT_EQ(list, (Strings{"b", "c"}));

    EXPECT_EQ(Extensions::Pop(list, 2), "") << "an index at the count removes nothing";
    EXPECT_EQ(list, (Strings{"b", "c"}));
    EXPECT_THROW(Extensions::Pop(list, -1), std::out_of_range);
    EXPECT_EQ(list, (Strings{"b", "c"}));
    EXPECT_EQ(Extensions::Pop(list, 0), "b");
    EXPECT_EQ(list, (Strings{"c"}));
}

TEST_F(CollectionsTest, RandomPicksTakeEngineDrawsOnlyWhenThereIsAChoice) {
    Strings one{"only"};
    EXPECT_TRUE(LeavesEngineSourceAsAfter([&] { EXPECT_EQ(Extensions::PickRandom(one), "only"); }, [] {}));
    EXPECT_TRUE(LeavesEngineSourceAsAfter([&] { EXPECT_EQ(Extensions::PopRandom(one), "only"); },
                                          [] { engine::Random::Range(0, 1); }));
    EXPECT_TRUE(one.empty());

    // A seeded draw picks the same index the engine would give.
    const Strings abc{"a", "b", "c"};
    engine::Random::Seed(5);
    const int index = engine::Random::Range(0, 3);
    engine::Random::Seed(5);
    EXPECT_EQ(Extensions::PickRandom(abc), abc[static_cast<std::size_t>(index)]);
    Strings popped = abc;
    engine::Random::Seed(5);
    EXPECT_EQ(Extensions::PopRandom(popped), abc[static_cast<std::size_t>(index)]);
    EXPECT_EQ(popped.size(), 2u);
}

TEST_F(CollectionsTest, ExclusionsLeaveOnlyTheAllowedElements) {
    for (std::uint32_t seed = 0; seed < 10; ++seed) {
        engine::Random::Seed(seed);
        EXPECT_EQ(Extensions::PickRandomExcept(Strings{"a", "b", "a"}, "a"), "b");
        const std::string picked = Extensions::PickRandomExcept(Strings{"a", "b", "a", "c"}, Strings{"a"});
        EXPECT_TRUE(picked == "b" || picked == "c") << picked;
    }
    EXPECT_EQ(Extensions::PickRandomExcept(Strings{"a"}, "a"), "");
    EXPECT_EQ(Extensions::CollectAllowedElements(Strings{"a", "b", "a", "c", "b"}, Strings{"a"}),
              (Strings{"b", "c", "b"}));
    EXPECT_TRUE(Extensions::ContainsAll(Strings{"a", "b"}, Strings{"b", "b", "a"}));
    EXPECT_TRUE(Extensions::ContainsAll(Strings{"a"}, Strings{}));
    EXPECT_FALSE(Extensions::ContainsAll(Strings{"a"}, std::list<std::string>{"a", "z"}));
}

TEST_F(CollectionsTest, WeightedPickWalksTheRunningShareOfEachWeight) {
    const std::vector<std::string> items{"light", "heavy"};
    const std::vector<float> weightsOf{1, 3};
    const auto weight = [&](const std::string& item) { return item == "light" ? weightsOf[0] : weightsOf[1]; };
    struct Case {
        float draw;
        std::string expected;
    };
    for (const Case& c : {Case{0.0f, "light"}, Case{0.25f, "light"}, Case{0.26f, "heavy"}, Case{0.99f, "heavy"}}) {
        FakeRandom rng;
        rng.unit = c.draw;
        EXPECT_EQ(Extensions::PickRandom(items, weight, &rng), c.expected) << c.draw;
    }

    FakeRandom rng;
    int weighed = 0;
    const auto zero = [&](const std::string&) {
        ++weighed;
        return 0.0f;
    };
    EXPECT_EQ(Extensions::PickRandom(items, zero, &rng), "light");
    EXPECT_EQ(weighed, 2);
    EXPECT_EQ(rng.unitCalls, 0) << "no draw when nothing has weight";
    weighed = 0;
    EXPECT_EQ(Extensions::PickRandom(Strings{}, zero, &rng), "");
    EXPECT_EQ(weighed, 0);
}

TEST_F(CollectionsTest, WeightedPickFallsBackToTheLastPositiveWeight) {
    // A draw beyond every running sum, as rounding can leave it.
    FakeRandom rng;
    rng.unit = 1.5f;
    const std::list<int> weights{2, 3, 0};
    EXPECT_EQ(Extensions::PickRandom(
                  weights, [](int w) { return static_cast<float>(w); }, &rng),
              3);
    EXPECT_EQ(Extensions::PickRandom(
                  std::vector<int>{2, 0}, [](int w) { return static_cast<float>(w); }, &rng),
              2);
}

TEST_F(CollectionsTest, WeightedPickUsesTheStandardSourceByDefault) {
    const std::vector<int> items{0, 1};
    const auto weight = [](int) { return 1.0f; };
    engine::Random::Seed(9);
    const float u = engine::Random::Value();
    engine::Random::Seed(9);
    EXPECT_EQ(Extensions::PickRandom(items, weight), Game::detail::ScaleUnit(u) <= 0.5f ? 0 : 1);
}

TEST_F(CollectionsTest, RemoveAtShiftsTheTailAndDropsTheLastForLargeIndices) {
    struct Case {
        int index;
        Strings expected;
    };
    for (const Case& c : {Case{1, {"a", "c"}}, Case{2, {"a", "b"}}, Case{7, {"a", "b"}}, Case{0, {"b", "c"}}}) {
        Strings arr{"a", "b", "c"};
        Extensions::RemoveAt(arr, c.index);
        EXPECT_EQ(arr, c.expected) << c.index;
    }
    Strings arr{"a"};
    EXPECT_THROW(Extensions::RemoveAt(arr, -1), std::out_of_range);
    EXPECT_EQ(arr, (Strings{"a"}));
    Strings empty;
    EXPECT_THROW(Extensions::RemoveAt(empty, 0), std::out_of_range);
}

TEST_F(CollectionsTest, CopiesAndConcatenationsKeepOrder) {
    const Strings source{"a", "b"};
    Strings copy = Extensions::Clone(source);
    copy.push_back("c");
    EXPECT_EQ(source, (Strings{"a", "b"}));
    EXPECT_EQ(Extensions::ConcatArrays(std::vector<std::vector<int>>{{1, 2}, {}, {3}}), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(Extensions::ConcatArrays(std::vector<std::vector<int>>{}).empty());
}

TEST_F(CollectionsTest, SwapsCheckTheirIndicesAsDocumented) {
    struct Case {
        int one, two;
        Strings expected;
    };
    const Case cases[] = {
        {0, 2, {"c", "b", "a"}},
        {1, 1, {"a", "b", "c"}},
        {-1, 0, {"a", "b", "c"}},
        {0, 3, {"a", "b", "c"}},
    };
    for (const Case& c : cases) {
        Strings list{"a", "b", "c"};
        Extensions::SwitchPlaces(list, c.one, c.two);
        EXPECT_EQ(list, c.expected) << c.one << ", " << c.two;
    }
    Strings list{"a", "b", "c"};
    EXPECT_EQ(&Extensions::Swap(list, 0, 1), &list);
    EXPECT_EQ(list, (Strings{"b", "a", "c"}));
    Extensions::Swap(list, 2, 2);
    EXPECT_EQ(list, (Strings{"b", "a", "c"}));
    EXPECT_THROW(Extensions::Swap(list, 0, 3), std::out_of_range);
    EXPECT_THROW(Extensions::Swap(list, -1, 0), std::out_of_range);
    EXPECT_EQ(list, (Strings{"b", "a", "c"}));
}

TEST_F(CollectionsTest, ShufflesPermuteWithoutTouchingTheirSource) {
    std::vector<int> numbers(50);
    for (int i = 0; i < 50; ++i) numbers[static_cast<std::size_t>(i)] = i;

    std::vector<int> shuffled = numbers;
    Extensions::Shuffle(shuffled);
    EXPECT_TRUE(std::is_permutation(shuffled.begin(), shuffled.end(), numbers.begin()));
    EXPECT_NE(shuffled, numbers);

    // The engine-driven shuffle repeats for a seed.
    std::vector<int> first = numbers, second = numbers;
    engine::Random::Seed(4);
    Extensions::ShuffleList(first);
    engine::Random::Seed(4);
    Extensions::ShuffleList(second);
    EXPECT_EQ(first, second);
    EXPECT_TRUE(std::is_permutation(first.begin(), first.end(), numbers.begin()));
    std::vector<int> single{1};
    EXPECT_TRUE(LeavesEngineSourceAsAfter([&] { Extensions::ShuffleList(single); }, [] {}));

    std::queue<int> queue;
    for (int n : numbers) queue.push(n);
    std::queue<int> mixed = Extensions::Shuffle(queue);
    EXPECT_EQ(queue.size(), 50u);
    EXPECT_EQ(queue.front(), 0);
    std::vector<int> drained;
    for (; !mixed.empty(); mixed.pop()) drained.push_back(mixed.front());
    EXPECT_TRUE(std::is_permutation(drained.begin(), drained.end(), numbers.begin()));
    EXPECT_TRUE(Extensions::Shuffle(std::queue<int>()).empty());

    ecs::OrderedMap<std::string, int> map;
    for (int i = 0; i < 20; ++i) map["k" + std::to_string(i)] = i;
    const auto mixedMap = Extensions::Shuffle(map);
    EXPECT_EQ(mixedMap.Count(), 20);
    for (const auto& [key, value] : map) EXPECT_EQ(*mixedMap.Find(key), value);
    EXPECT_EQ((*map.begin()).first, "k0");
}

std::vector<std::string> KeysOf(const ecs::OrderedMap<std::string, int>& map) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : map) keys.push_back(key);
    return keys;
}

TEST_F(CollectionsTest, DictionarySortsAreStable) {
    ecs::OrderedMap<std::string, int> map;
    map["x"] = 2;
    map["y"] = 1;
    map["z"] = 2;
    EXPECT_EQ(KeysOf(Extensions::SortByValue(map)), (Strings{"y", "x", "z"}));
    ecs::OrderedMap<std::string, int> byKey;
    byKey["c"] = 1;
    byKey["a"] = 2;
    byKey["b"] = 3;
    EXPECT_EQ(KeysOf(Extensions::SortByKey(byKey)), (Strings{"a", "b", "c"}));
    EXPECT_EQ(KeysOf(byKey), (Strings{"c", "a", "b"}));
}

TEST_F(CollectionsTest, ClosestPrefersTheNearestKeyAtOrAboveThePivot) {
    using Item = std::pair<std::string, int>;
    const std::vector<Item> items{{"five", 5}, {"one", 1}, {"nine", 9}, {"three", 3}, {"other five", 5}};
    const auto key = [](const Item& item) { return item.second; };
    struct Case {
        int pivot;
        std::string expected;
    };
    for (const Case& c : {Case{4, "five"}, Case{10, "nine"}, Case{5, "five"}, Case{0, "one"}, Case{2, "three"}})
        EXPECT_EQ(Extensions::Closest(items, key, c.pivot).first, c.expected) << c.pivot;
    const std::vector<Item> below{{"first three", 3}, {"second three", 3}};
    EXPECT_EQ(Extensions::Closest(below, key, 4).first, "first three");
    EXPECT_THROW(Extensions::Closest(std::vector<Item>{}, key, 4), std::logic_error);
}

Strings Walk(Strings& list, const std::function<void(const std::string&)>& onEach = {}) {
    Strings visited;
    for (const std::string& item : Extensions::GetRemoveSafeEnumerator(list)) {
        visited.push_back(item);
        if (onEach) onEach(item);
    }
    return visited;
}

TEST_F(CollectionsTest, RemoveSafeWalkToleratesRemovalsDuringTheWalk) {
    Strings list{"a", "b", "c", "d"};
    EXPECT_EQ(Walk(list), (Strings{"d", "c", "b", "a"}));
    EXPECT_EQ(Walk(list), (Strings{"d", "c", "b", "a"})) << "each walk starts afresh";

    const auto removeEach = [&](const std::string& item) { std::erase(list, item); };
    EXPECT_EQ(Walk(list, removeEach), (Strings{"d", "c", "b", "a"}));
    EXPECT_TRUE(list.empty());
    EXPECT_TRUE(Walk(list).empty());

    list = {"a", "b", "c", "d"};
    bool removed = false;
    EXPECT_EQ(Walk(list,
                   [&](const std::string&) {
                       if (!removed) std::erase(list, "a");
                       removed = true;
                   }),
              (Strings{"d", "d", "c", "b"}));

    list = {"a", "b", "c", "d"};
    bool added = false;
    EXPECT_EQ(Walk(list,
                   [&](const std::string&) {
                       if (!added) list.push_back("e");
                       added = true;
                   }),
              (Strings{"d", "c", "b", "a"}));

    list = {"a", "b", "c", "d"};
    EXPECT_EQ(Walk(list,
                   [&](const std::string& item) {
                       if (item == "c") list.clear();
                   }),
              (Strings{"d", "c"}));
}

} // namespace
