/*
 * Pins down which entities a filter lists, in what order, and what a loop over it does when the
 * world changes underneath. The tests add and remove components through the world and compare the
 * filter's contents with a hand-written list. An entity takes its place when it comes to match,
 * not when it is created, and goes to the end if it leaves and matches again. A table of cases
 * covers changes made in mid-loop: the same fixture is built for each case, one change is made
 * while the second entity is in hand, and both the visits and the final contents are compared.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Ecs/World.h"

namespace {

struct A {
    int Value = 0;
};
struct B {};
struct X {};
struct Seen {};

// Copies the entities out in iteration order, so that a whole pass can be compared with an
// expected vector in one check.
template <class F>
std::vector<ecs::Entity> Collect(const F& filter) {
    std::vector<ecs::Entity> out;
    for (ecs::Entity e : filter) out.push_back(e);
    return out;
}

TEST(FilterOrderTest, EntitiesAppearInTheOrderTheyCameToMatch) {
    ecs::World world;
    // The filter exists before any entity does, so its contents here come from following the
    // changes one by one.
    auto filter = world.Filter<ecs::Inc<A, B>, ecs::Exc<X>>();
    const ecs::Entity e1 = world.NewEntity(), e2 = world.NewEntity(), e3 = world.NewEntity(), e4 = world.NewEntity();
    world.AddIfAbsent<A>(e3);
    world.AddIfAbsent<A>(e1);
    world.AddIfAbsent<X>(e4);
    world.AddIfAbsent<B>(e1); // e1 matches
    world.AddIfAbsent<A>(e4);
    // It has both included kinds now, but the excluded one keeps it out. Its place is settled only
    // when X goes, which puts it behind e3 although it got A and B earlier.
    world.AddIfAbsent<B>(e4); // held back by X
    world.AddIfAbsent<B>(e2);
    world.AddIfAbsent<A>(e2); // e2 matches
    world.AddIfAbsent<B>(e3); // e3 matches
    world.Del<X>(e4);         // e4 matches
    EXPECT_EQ(Collect(filter), (std::vector{e1, e2, e3, e4}));
    EXPECT_EQ(filter.First(), e1);
    EXPECT_EQ(filter.Count(), 4);

    world.Replace<A>(e1, A{5}); // overwriting is not a structural change
    world.Del<B>(e2);           // leaving keeps the rest in order
    EXPECT_EQ(Collect(filter), (std::vector{e1, e3, e4}));
    // The list was e1, e3, e4. Putting e2 back gives e1, e3, e4, e2, and adding X to e1 then takes
    // the front away, which leaves e3, e4, e2.
    world.AddIfAbsent<B>(e2); // matching again goes to the end
    world.AddIfAbsent<X>(e1);
    EXPECT_EQ(Collect(filter), (std::vector{e3, e4, e2}));
    EXPECT_EQ(filter.First(), e3);
}

TEST(FilterOrderTest, OrderHoldsThroughManyRemovalsOutsideIteration) {
    ecs::World world;
    auto filter = world.Filter<ecs::Inc<A>>();
    std::vector<ecs::Entity> all;
    for (int i = 0; i < 200; ++i) {
        all.push_back(world.NewEntity());
        // B keeps the entity alive once A is deleted, because an entity whose last component goes
        // is destroyed. The removals below are thus plain departures from the filter.
        world.AddIfAbsent<B>(all.back());
        world.AddIfAbsent<A>(all.back());
    }
    std::vector<ecs::Entity> kept;
    for (int i = 0; i < 200; ++i) {
        // Two of every three leave, scattered over the list. Indices 0, 3, ... 198 stay, which
        // makes 67 entities still in their first order.
        if (i % 3 == 0) kept.push_back(all[static_cast<std::size_t>(i)]);
        else world.Del<A>(all[static_cast<std::size_t>(i)]);
    }
    EXPECT_EQ(Collect(filter), kept);
    EXPECT_EQ(filter.Count(), static_cast<int>(kept.size()));
}

// Entities leaving in the order they came, the common case, with newcomers in between and
// until the list is empty: order and count follow a plain queue.
TEST(FilterOrderTest, OrderHoldsWhenEntitiesLeaveInArrivalOrder) {
    ecs::World world;
    auto filter = world.Filter<ecs::Inc<A>>();
    std::vector<ecs::Entity> queue;
    std::size_t oldest = 0;
    // Each round adds seven and removes five, so the list grows by two a round while its front
    // keeps moving. Round 0 adds indices 0 to 6, removes 1, 0, 2, 3 and 4, and leaves 5 and 6.
    // After 60 rounds 120 entities remain for the loop that empties the list.
    for (int round = 0; round < 60; ++round) {
        for (int i = 0; i < 7; ++i) {
            queue.push_back(world.NewEntity());
            world.AddIfAbsent<B>(queue.back());
            world.AddIfAbsent<A>(queue.back());
        }
        // The second oldest goes just before the oldest, leaving a hole behind the front.
        world.Del<A>(queue[oldest + 1]);
        // Once the front goes, the entity behind it is gone already, so First must step over that
        // hole to reach the third.
        world.Del<A>(queue[oldest]);
        oldest += 2;
        for (int i = 0; i < 3; ++i) world.Del<A>(queue[oldest++]);
        ASSERT_EQ(Collect(filter), std::vector(queue.begin() + static_cast<std::ptrdiff_t>(oldest), queue.end()))
            << "round " << round;
        ASSERT_EQ(filter.Count(), static_cast<int>(queue.size() - oldest));
        ASSERT_EQ(filter.First(), queue[oldest]);
    }
    while (oldest < queue.size()) world.Del<A>(queue[oldest++]);
    EXPECT_TRUE(filter.Empty());
    EXPECT_EQ(filter.First(), std::nullopt);
    // These two are still alive through B. They come back in the reverse of their creation order,
    // which shows that a list refilled after being emptied goes by the new arrivals alone.
    world.AddIfAbsent<A>(queue[3]);
    world.AddIfAbsent<A>(queue[1]);
    EXPECT_EQ(Collect(filter), (std::vector{queue[3], queue[1]}));
    EXPECT_EQ(filter.Count(), 2);
}

// The same history, with the filter made before it and after it (and its kinds listed in
// another order), gives the same order.
TEST(FilterOrderTest, FilterMadeLateListsEntitiesAsOneMadeEarly) {
    // Run on a fresh world, this leaves the matching order e3, e0, e1, e5. The entity e5 matched
    // first but left and came back, and e2 has A and B but is held out by X.
    const auto history = [](ecs::World& world) {
        std::vector<ecs::Entity> e;
        for (int i = 0; i < 6; ++i) e.push_back(world.NewEntity());
        world.AddIfAbsent<X>(e[0]);
        world.AddIfAbsent<A>(e[0]);
        world.AddIfAbsent<B>(e[0]);
        world.AddIfAbsent<B>(e[5]);
        world.AddIfAbsent<A>(e[5]);
        world.AddIfAbsent<A>(e[3]);
        world.AddIfAbsent<B>(e[3]);
        world.Del<X>(e[0]); // e0 joins after e5 and e3
        world.AddIfAbsent<A>(e[1]);
        world.AddIfAbsent<B>(e[1]);
        world.Del<A>(e[5]);
        world.AddIfAbsent<A>(e[5]); // back at the end
        world.AddIfAbsent<A>(e[2]);
        world.AddIfAbsent<X>(e[2]);
        world.AddIfAbsent<B>(e[2]); // excluded
    };
    ecs::World early;
    auto before = early.Filter<ecs::Inc<A, B>, ecs::Exc<X>>();
    history(early);

    ecs::World late;
    history(late);
    // This filter saw none of the changes, so it has to recover the arrival order from what the
    // world kept. Ordering by creation would give e0, e1, e3, e5 and fail the comparison.
    auto after = late.Filter<ecs::Inc<B, A>, ecs::Exc<X>>();

    // The two lists come from different worlds, so ids are compared instead of whole entities. The
    // same history hands out the same ids in both.
    std::vector<int> earlyIds, lateIds;
    for (ecs::Entity e : before) earlyIds.push_back(e.Id);
    for (ecs::Entity e : after) lateIds.push_back(e.Id);
    EXPECT_EQ(earlyIds, lateIds);
    EXPECT_EQ(earlyIds.size(), 4u);
}

TEST(FilterTest, EmptyAndDefaultFilters) {
    // A filter that was never given a world must behave as an empty one, both when queried and
    // when looped over.
    ecs::Filter<ecs::Inc<A>> unset;
    EXPECT_TRUE(unset.Empty());
    EXPECT_EQ(unset.First(), std::nullopt);
    EXPECT_TRUE(Collect(unset).empty());

    ecs::World world;
    auto filter = world.Filter<ecs::Inc<A>>();
    EXPECT_TRUE(filter.Empty());
    EXPECT_EQ(filter.First(), std::nullopt);
    const ecs::Entity e = world.NewEntity();
    world.AddIfAbsent<A>(e);
    EXPECT_FALSE(filter.Empty());
    world.Del<A>(e);
    EXPECT_TRUE(filter.Empty());
    EXPECT_EQ(filter.First(), std::nullopt);
}

// Each N makes a distinct type, which gives the test below eight component kinds without eight
// declarations.
template <int N>
struct K {};

TEST(FilterTest, SixIncludedAndTwoExcludedKinds) {
    ecs::World world;
    auto filter = world.Filter<ecs::Inc<K<0>, K<1>, K<2>, K<3>, K<4>, K<5>>, ecs::Exc<K<6>, K<7>>>();
    // Builds an entity with the six included kinds and neither excluded one, so it matches as soon
    // as the sixth is added.
    const auto full = [&] {
        const ecs::Entity e = world.NewEntity();
        world.AddIfAbsent<K<0>>(e), world.AddIfAbsent<K<1>>(e), world.AddIfAbsent<K<2>>(e);
        world.AddIfAbsent<K<3>>(e), world.AddIfAbsent<K<4>>(e), world.AddIfAbsent<K<5>>(e);
        return e;
    };
    const ecs::Entity a = full(), b = full(), c = full();
    // The two ways out of a filter are tried side by side: b loses an included kind, c gains an
    // excluded one. Undoing both brings them back as b, then c, while a leaves through the other
    // excluded kind.
    world.Del<K<3>>(b);
    world.AddIfAbsent<K<7>>(c);
    EXPECT_EQ(Collect(filter), std::vector{a});
    world.AddIfAbsent<K<3>>(b);
    world.Del<K<7>>(c);
    world.AddIfAbsent<K<6>>(a);
    EXPECT_EQ(Collect(filter), (std::vector{b, c}));
}

TEST(FilterTest, GetReturnsTheLiveComponent) {
    ecs::World world;
    auto filter = world.Filter<ecs::Inc<A, B>>();
    const ecs::Entity e = world.NewEntity();
    world.AddIfAbsent<B>(e);
    world.Replace<A>(e, A{3});
    // The loop writes through the reference that Get returns. The world must then read 3 + 1 = 4,
    // and both routes must give the same address, so no copy is involved.
    for (ecs::Entity in : filter) filter.Get<A>(in).Value += 1;
    EXPECT_EQ(world.Get<A>(e)->Value, 4);
    EXPECT_EQ(&filter.Get<A>(e), world.Get<A>(e));
}

// Five entities with A, in order e0..e4. While the loop holds e1, a change is made; the
// case says which entities the loop then visits and what the filter holds afterwards.
struct ChangeCase {
    std::string Name;
    // Runs while e1 is in hand, after the visit has been recorded. It gets the world and the
    // fixture's entities, and may create, destroy or alter what it likes.
    std::function<void(ecs::World&, std::vector<ecs::Entity>&)> Change;
    std::vector<int> Visited; // indices into the fixture's entities; -1 = created in the change
    // The contents found by a second pass, once the changed loop has ended, in the same index
    // form.
    std::vector<int> After;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.Name; }

class ChangeDuringIterationTest : public testing::TestWithParam<ChangeCase> {};

// The cases share one rule: the loop visits what was listed when it began, minus whatever has left
// before being reached. An entity that joins or rejoins during the loop goes to the end of the
// list and waits for the next pass.
TEST_P(ChangeDuringIterationTest, FollowsTheRule) {
    const ChangeCase& c = GetParam();
    ecs::World world;
    auto filter = world.Filter<ecs::Inc<A>, ecs::Exc<X>>();
    std::vector<ecs::Entity> e;
    for (int i = 0; i < 5; ++i) {
        e.push_back(world.NewEntity());
        // With B in place, deleting A takes an entity out of the filter without destroying it, so
        // leaving and dying can be tested apart.
        world.AddIfAbsent<B>(e.back());
        world.AddIfAbsent<A>(e.back());
    }
    // Whole entities are compared, not ids alone. A new entity that was given a destroyed one's id
    // therefore counts as new and yields -1.
    const auto index = [&](ecs::Entity entity) {
        for (std::size_t i = 0; i < 5; ++i)
            if (e[i] == entity) return static_cast<int>(i);
        return -1;
    };
    std::vector<int> visited;
    for (ecs::Entity in : filter) {
        // Recorded before the change is made, so e1 is among the visits even in the cases that
        // delete or destroy it.
        visited.push_back(index(in));
        EXPECT_TRUE(world.IsAlive(in));
        EXPECT_TRUE(world.Has<A>(in)) << "visited an entity that had left";
        if (in == e[1]) c.Change(world, e);
    }
    EXPECT_EQ(visited, c.Visited);
    std::vector<int> after;
    for (ecs::Entity in : filter) after.push_back(index(in));
    EXPECT_EQ(after, c.After);
}

// The inner lambda holds i by value, since it is stored in the case and called long after del has
// returned.
const auto del = [](int i) {
    return [i](ecs::World& w, std::vector<ecs::Entity>& e) { w.Del<A>(e[static_cast<std::size_t>(i)]); };
};
// Unlike del, this ends the entity itself and not just its membership, and the loop has to cope
// with both alike.
const auto destroy = [](int i) {
    return [i](ecs::World& w, std::vector<ecs::Entity>& e) { w.DelEntity(e[static_cast<std::size_t>(i)]); };
};

INSTANTIATE_TEST_SUITE_P(Cases, ChangeDuringIterationTest,
                         testing::Values(ChangeCase{"DeleteOnEntityInHand", del(1), {0, 1, 2, 3, 4}, {0, 2, 3, 4}},
                                         ChangeCase{"DeleteOnLaterEntity", del(3), {0, 1, 2, 4}, {0, 1, 2, 4}},
                                         ChangeCase{"DeleteOnEarlierEntity", del(0), {0, 1, 2, 3, 4}, {1, 2, 3, 4}},
                                         ChangeCase{"AddExcludedKindToLaterEntity",
                                                    [](ecs::World& w, std::vector<ecs::Entity>& e) {
                                                        // The entity keeps A but stops matching, so a loop
                                                        // that only asked for the included kind would visit
                                                        // it wrongly.
                                                        w.AddIfAbsent<X>(e[2]);
                                                    },
                                                    {0, 1, 3, 4},
                                                    {0, 1, 3, 4}},
                                         ChangeCase{"AddUnrelatedKindToEntityInHand",
                                                    [](ecs::World& w, std::vector<ecs::Entity>& e) {
                                                        // Seen is neither included nor excluded by the
                                                        // filter, so both the visits and the order must stay
                                                        // as they were.
                                                        w.AddIfAbsent<Seen>(e[1]);
                                                    },
                                                    {0, 1, 2, 3, 4},
                                                    {0, 1, 2, 3, 4}},
                                         ChangeCase{"DestroyEntityInHand", destroy(1), {0, 1, 2, 3, 4}, {0, 2, 3, 4}},
                                         ChangeCase{"DestroyLaterEntity", destroy(3), {0, 1, 2, 4}, {0, 1, 2, 4}},
                                         ChangeCase{"DeleteLastComponentsOfLaterEntity",
                                                    [](ecs::World& w, std::vector<ecs::Entity>& e) {
                                                        w.Del<B>(e[4]);
                                                        // B went first, so this takes the last component and
                                                        // the entity with it. The loop must not reach e4 by
                                                        // then.
                                                        w.Del<A>(e[4]);
                                                    },
                                                    {0, 1, 2, 3},
                                                    {0, 1, 2, 3}},
                                         ChangeCase{"CreateMatchingEntity",
                                                    [](ecs::World& w, std::vector<ecs::Entity>&) {
                                                        // The newcomer matches at once and is listed last,
                                                        // as -1, but the running loop stops at e4. Otherwise
                                                        // a loop that created entities could feed itself
                                                        // without end.
                                                        w.AddIfAbsent<A>(w.NewEntity());
                                                    },
                                                    {0, 1, 2, 3, 4},
                                                    {0, 1, 2, 3, 4, -1}},
                                         ChangeCase{"LaterEntityLeavesAndRejoins",
                                                    [](ecs::World& w, std::vector<ecs::Entity>& e) {
                                                        w.Del<A>(e[3]);
                                                        // It left before the loop reached it, and coming
                                                        // back does not restore its old place. The pass
                                                        // skips e3, and the next one finds it after e4.
                                                        w.AddIfAbsent<A>(e[3]);
                                                    },
                                                    {0, 1, 2, 4},
                                                    {0, 1, 2, 4, 3}},
                                         ChangeCase{"EntityInHandLeavesAndRejoins",
                                                    [](ecs::World& w, std::vector<ecs::Entity>& e) {
                                                        // Here the entity leaves by gaining an excluded kind
                                                        // and rejoins by losing it. It moves to the end of
                                                        // the list, yet the loop does not visit it a second
                                                        // time.
                                                        w.AddIfAbsent<X>(e[1]);
                                                        w.Del<X>(e[1]);
                                                    },
                                                    {0, 1, 2, 3, 4},
                                                    {0, 2, 3, 4, 1}},
                                         ChangeCase{"DestroyedIdReusedByNewMatchingEntity",
                                                    [](ecs::World& w, std::vector<ecs::Entity>& e) {
                                                        w.DelEntity(e[2]);
                                                        const ecs::Entity made = w.NewEntity();
                                                        // The case depends on the id being handed out again
                                                        // at once. The new entity must not be taken for the
                                                        // one it replaced, neither in its old place nor at
                                                        // the end of this pass.
                                                        EXPECT_EQ(made.Id, e[2].Id);
                                                        w.AddIfAbsent<A>(made);
                                                    },
                                                    {0, 1, 3, 4},
                                                    {0, 1, 3, 4, -1}},
                                         ChangeCase{"EarlierEntitiesLeaveInOrderAndOneRejoins",
                                                    [](ecs::World& w, std::vector<ecs::Entity>& e) {
                                                        w.Del<A>(e[0]);
                                                        // This removes the entity in hand just after the one
                                                        // before it, so the list loses its whole front up to
                                                        // the loop's position. The loop must still go on
                                                        // with e2, and must not visit e0 again at its new
                                                        // place.
                                                        w.Del<A>(e[1]);
                                                        w.AddIfAbsent<A>(e[0]);
                                                    },
                                                    {0, 1, 2, 3, 4},
                                                    {2, 3, 4, 0}},
                                         ChangeCase{"AllLeaveInOrderAndSomeRejoin",
                                                    [](ecs::World& w, std::vector<ecs::Entity>& e) {
                                                        // The list is empty for a moment while the loop is
                                                        // still under way. The three that come back count as
                                                        // new arrivals, so the loop ends after e1, although
                                                        // it had not yet reached e3 and e4.
                                                        for (ecs::Entity each : e) w.Del<A>(each);
                                                        w.AddIfAbsent<A>(e[3]);
                                                        w.AddIfAbsent<A>(e[4]);
                                                        w.AddIfAbsent<A>(e[0]);
                                                    },
                                                    {0, 1},
                                                    {3, 4, 0}},
                                         ChangeCase{"NestedLoopDeletesEveryOtherEntity",
                                                    [](ecs::World& w, std::vector<ecs::Entity>&) {
                                                        // A second loop over the same kinds runs inside the
                                                        // first and deletes as it goes. The even ids belong
                                                        // to e1 and e3, so the outer loop still visits e2
                                                        // and e4 and skips e3.
                                                        auto inner = w.Filter<ecs::Inc<A>, ecs::Exc<X>>();
                                                        for (ecs::Entity other : inner)
                                                            if (other.Id % 2 == 0) w.Del<A>(other);
                                                    },
                                                    {0, 1, 2, 4},
                                                    {0, 2, 4}}),
                         [](const testing::TestParamInfo<ChangeCase>& info) { return info.param.Name; });

TEST(FilterTest, ComponentAddedToALaterEntityDuringThePassIsSeenWhenReached) {
    ecs::World world;
    auto filter = world.Filter<ecs::Inc<A>>();
    std::vector<ecs::Entity> e;
    for (int i = 0; i < 3; ++i) world.AddIfAbsent<A>(e.emplace_back(world.NewEntity()));
    std::vector<bool> seen;
    for (ecs::Entity in : filter) {
        // Read before the addition below, so the first entry is false. Only e2, reached after the
        // change, shows true: the order of visits is fixed early, but components are read as they
        // stand.
        seen.push_back(world.Has<Seen>(in));
        if (in == e[0]) world.AddIfAbsent<Seen>(e[2]);
    }
    EXPECT_EQ(seen, (std::vector<bool>{false, false, true}));
}

TEST(FilterTest, DestroyingTheWorldDuringIterationEndsTheLoop) {
    ecs::World world;
    auto filter = world.Filter<ecs::Inc<A>>();
    for (int i = 0; i < 4; ++i) world.AddIfAbsent<A>(world.NewEntity());
    int visits = 0;
    for (ecs::Entity in : filter) {
        (void)in;
        ++visits;
        // Every entity goes while the first is in hand, so the loop must end after one visit. The
        // old filter and one requested after the destruction must both come out empty.
        world.Destroy();
    }
    EXPECT_EQ(visits, 1);
    EXPECT_TRUE(filter.Empty());
    EXPECT_TRUE(world.Filter<ecs::Inc<B>>().Empty());
}

} // namespace
