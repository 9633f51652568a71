#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Ecs/Entity.h"
#include "Ecs/OrderedMap.h"
#include "Ecs/OrderedSet.h"

namespace {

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

  set.Add(ecs::Entity{30, 1, 1});  // back in, at the end
  EXPECT_EQ(*std::prev(set.end()), (ecs::Entity{30, 1, 1}));
}

TEST(OrderedSetTest, CopiesAreDeepAndClearEmpties) {
  ecs::OrderedSet<int> a;
  a.Add(1);
  a.Add(2);
  ecs::OrderedSet<int> b = a;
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
  for (int key : {3, 1, 0, 2}) map[key] = "v" + std::to_string(key);
  EXPECT_FALSE(map.Add(1, "other"));
  EXPECT_EQ(*map.Find(1), "v1");
  map[1] = "changed";  // overwrite keeps its place
  EXPECT_TRUE(map.Remove(0));
  EXPECT_FALSE(map.Remove(0));
  EXPECT_EQ(map.Find(0), nullptr);
  EXPECT_TRUE(map.Add(0, "again"));

  std::vector<std::pair<int, std::string>> seen;
  for (auto [key, value] : map) {
    value += "!";  // values are references
    seen.emplace_back(key, value);
  }
  const std::vector<std::pair<int, std::string>> expected{{3, "v3!"}, {1, "changed!"}, {2, "v2!"}, {0, "again!"}};
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(*map.Find(2), "v2!");

  const auto copy = map;
  map.Clear();
  EXPECT_TRUE(map.Empty());
  EXPECT_EQ(copy.Count(), 4);
  EXPECT_EQ(*copy.Find(3), "v3!");
}

}  // namespace
