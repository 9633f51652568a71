/*
 * Checks the insertion-ordered set and map: enumeration order, lookups, overwriting, copying and
 * clearing. The smaller tests spell out the expected contents by hand. The long one drives a set,
 * a map and a plain vector through the same random adds and removals and compares them at
 * intervals, using a hash that makes keys collide on purpose.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "Ecs/Entity.h"
#include "Ecs/OrderedMap.h"
#include "Ecs/OrderedSet.h"

namespace {

// The decay strips the reference and const that dereferencing an iterator may give, so the vector
// can hold plain copies.
template <class C>
auto Items(const C& c) {
    std::vector<std::decay_t<decltype(*c.begin())>> out;
    for (const auto& item : c) out.push_back(item);
    return out;
}

TEST(OrderedSetTest, EnumeratesInInsertionOrderAndRemovalKeepsTheRest) {
    ecs::OrderedSet<ecs::Entity> set;
    std::vector<ecs::Entity> added;
    // Enough entries to grow the index several times.
    for (int i = 40; i > 0; --i) {
        added.push_back(ecs::Entity{i, 1, 1});
        EXPECT_TRUE(set.Add(added.back()));
    }
    EXPECT_FALSE(set.Add(ecs::Entity{7, 1, 1}));
    EXPECT_TRUE(set.Add(ecs::Entity{7, 2, 1})) << "other generation, other element";
    added.push_back(ecs::Entity{7, 2, 1});
    EXPECT_EQ(Items(set), added);

    EXPECT_TRUE(set.Remove(ecs::Entity{30, 1, 1}));
    EXPECT_FALSE(set.Remove(ecs::Entity{30, 1, 1}));
    std::erase(added, ecs::Entity{30, 1, 1});
    EXPECT_EQ(Items(set), added);
    for (const ecs::Entity& e : added) EXPECT_TRUE(set.Contains(e));
    EXPECT_FALSE(set.Contains(ecs::Entity{30, 1, 1}));

    set.Add(ecs::Entity{30, 1, 1}); // back in, at the end
    EXPECT_EQ(*std::prev(set.end()), (ecs::Entity{30, 1, 1}));
}

TEST(OrderedSetTest, CopiesAreDeepAndClearEmpties) {
    ecs::OrderedSet<int> a;
    a.Add(1);
    a.Add(2);
    ecs::OrderedSet<int> b = a;
    // The copy gains an element and the original loses one. Neither change may show in the other,
    // which it would if they shared storage.
    b.Add(3);
    a.Remove(1);
    EXPECT_EQ(Items(a), std::vector<int>{2});
    EXPECT_EQ(Items(b), (std::vector<int>{1, 2, 3}));
    b.Clear();
    EXPECT_TRUE(b.Empty());
    EXPECT_FALSE(b.Contains(2));
    b.Add(2);
    EXPECT_EQ(b.Count(), 1);
}

TEST(OrderedMapTest, KeepsInsertionOrderThroughOverwriteAndRemoval) {
    ecs::OrderedMap<int, std::string> map;
    // The keys are deliberately unsorted. Overwriting 1 keeps its place, while removing 0 and
    // adding it again moves it behind 2, so the order ends as 3, 1, 2, 0.
    for (int key : {3, 1, 0, 2}) map[key] = "v" + std::to_string(key);
    EXPECT_FALSE(map.Add(1, "other"));
    EXPECT_EQ(*map.Find(1), "v1");
    map[1] = "changed"; // overwrite keeps its place
    EXPECT_TRUE(map.Remove(0));
    EXPECT_FALSE(map.Remove(0));
    EXPECT_EQ(map.Find(0), nullptr);
    EXPECT_TRUE(map.Add(0, "again"));

    std::vector<std::pair<int, std::string>> seen;
    for (auto [key, value] : map) {
        value += "!"; // values are references
        seen.emplace_back(key, value);
    }
    const std::vector<std::pair<int, std::string>> expected{{3, "v3!"}, {1, "changed!"}, {2, "v2!"}, {0, "again!"}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(*map.Find(2), "v2!");

    // The copy is taken before the clear and must keep its four entries, changed values included.
    const auto copy = map;
    map.Clear();
    EXPECT_TRUE(map.Empty());
    EXPECT_EQ(copy.Count(), 4);
    EXPECT_EQ(*copy.Find(3), "v3!");
}

// Long runs of adds and removals against a plain vector doing the same: the order, the
// lookups and the enumeration both ways stay right while removals leave holes and the holes
// are squeezed out, and after a clear that happened by emptying.
// Sixteen neighbouring keys share a home slot, so lookups and removals work through long
// probe runs.
struct ClumpingHash {
    // Keys 0 to 15 give 0, 16 to 31 give 1, and the largest key used below, 299, gives 18. The 300
    // keys thus share 19 hash values.
    std::size_t operator()(int key) const { return static_cast<std::size_t>(key / 16); }
};

TEST(OrderedContainersTest, ManyRemovalsKeepOrderAndLookupsAgainstAPlainList) {
    // A fixed seed makes the sequence the same on every run, so a failing step number can be
    // reproduced.
    std::mt19937 random(7);
    ecs::OrderedSet<int, ClumpingHash> set;
    ecs::OrderedMap<int, int, ClumpingHash> map;
    std::vector<int> model;
    for (int step = 0; step < 20000; ++step) {
        const int key = static_cast<int>(random() % 300);
        const bool present = std::find(model.begin(), model.end(), key) != model.end();
        if (random() % 2 == 0) {
            EXPECT_EQ(set.Add(key), !present);
            // The value is always ten times the key, so a lookup or a pass that paired a key with
            // another entry's value would show.
            EXPECT_EQ(map.Add(key, key * 10), !present);
            if (!present) model.push_back(key);
        } else {
            EXPECT_EQ(set.Remove(key), present);
            EXPECT_EQ(map.Remove(key), present);
            std::erase(model, key);
        }
        // The full comparison is costly, so it is made at step 0 and then every 97 steps. The
        // return values above are checked at every step.
        if (step % 97 != 0) continue;
        ASSERT_EQ(Items(set), model) << "step " << step;
        std::vector<int> mapKeys;
        for (auto [k, v] : map) {
            EXPECT_EQ(v, k * 10);
            mapKeys.push_back(k);
        }
        ASSERT_EQ(mapKeys, model) << "step " << step;
        std::vector<int> backwards;
        // end() refers to no element, so the iterator steps back before it is read. With an empty
        // set the loop does not run at all.
        for (auto it = set.end(); it != set.begin();) backwards.push_back(*--it);
        std::reverse(backwards.begin(), backwards.end());
        ASSERT_EQ(backwards, model);
        EXPECT_EQ(set.Count(), static_cast<int>(model.size()));
        EXPECT_EQ(set.Empty(), model.empty());
        for (int k = 0; k < 300; ++k) {
            const bool in = std::find(model.begin(), model.end(), k) != model.end();
            ASSERT_EQ(set.Contains(k), in) << k;
            ASSERT_EQ(map.Find(k) != nullptr, in) << k;
        }
    }
    // Removing everything from the front, then filling again.
    for (int k : std::vector<int>(model)) {
        set.Remove(k);
        map.Remove(k);
    }
    EXPECT_TRUE(set.Empty());
    // An emptied container must have nothing left between begin and end, whatever holes the
    // removals made, and must take new entries afterwards.
    EXPECT_EQ(set.begin(), set.end());
    EXPECT_EQ(map.begin(), map.end());
    set.Add(5);
    map[5] = 1;
    EXPECT_EQ(Items(set), std::vector<int>{5});
    EXPECT_EQ(*map.Find(5), 1);
}

} // namespace
