/*
 * Exercises an entity-component store through its public verbs: entities are created and
 * destroyed, components are added, fetched, replaced and deleted by type, and whole worlds are
 * torn down. A handle carries an id, a generation and a world id, and many of the tests turn on
 * what happens once one of the three stops matching. The component structs cover an empty tag,
 * plain values, a type with a static Reset function and a destructor that calls back into the
 * world. Tests build their own worlds, so the static fields of AsksOnDestruction must be set and
 * cleared by the test that uses them.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

#include "Ecs/World.h"

namespace {

// Has no Reset function, so storage handed out again has to come back as (0, 0) through these
// initialisers.
struct Position {
    float X = 0;
    float Y = 0;
};
// Carries no data, so its presence is all there is to check. Several tests add it just to keep an
// entity alive while its other component is removed.
struct Marker {};
struct Counter {
    int Value = 0;
};

// Reset hook that leaves a visible mark and shares its list with whoever asks.
struct Inventory {
    // Null in a default-constructed Inventory; only Reset allocates a list. Copying the struct
    // shares the list rather than duplicating it.
    std::shared_ptr<std::vector<int>> Items;
    int Resets = 0;
    // Works on whatever the storage held before. Assigning a new list leaves the old one intact
    // for others who hold it, and the count goes on from its earlier value, so a second use of the
    // same storage shows 2 and not 1.
    static void Reset(Inventory& c) {
        c.Items = std::make_shared<std::vector<int>>();
        ++c.Resets;
    }
};

TEST(EntityTest, NullHandleIsAllZeroAndDeadEverywhere) {
    ecs::World world;
    const ecs::Entity null;
    EXPECT_TRUE(null.IsNull());
    EXPECT_EQ(null, ecs::Entity::Null());
    EXPECT_FALSE(world.IsAlive(null));
    const ecs::Entity e = world.NewEntity();
    EXPECT_FALSE(e.IsNull());
    // Ids and generations start at 1, so a handle of a real entity can't equal the all-zero null
    // handle.
    EXPECT_GE(e.Id, 1);
    EXPECT_GE(e.Generation, 1);
    EXPECT_EQ(e.WorldId, world.Id());
}

TEST(EntityTest, EqualityAndHashUseAllThreeFields) {
    const ecs::Entity a{5, 1, 1};
    // Each of these differs from {5, 1, 1} in exactly one field: id, then generation, then world
    // id.
    const std::vector<ecs::Entity> others{{6, 1, 1}, {5, 2, 1}, {5, 1, 2}};
    std::unordered_set<ecs::Entity> set{a};
    for (const ecs::Entity& other : others) {
        EXPECT_NE(a, other);
        EXPECT_FALSE(set.contains(other));
    }
    // A separately built equal handle must be found, which needs equal handles to hash alike as
    // well as compare equal.
    EXPECT_TRUE(set.contains(ecs::Entity{5, 1, 1}));
}

// An entity that has not yet had a component counts as alive. This is not the same as one that has
// lost its last component, which is destroyed.
TEST(WorldTest, NewEntityIsAliveBeforeItsFirstComponent) {
    ecs::World world;
    const ecs::Entity e = world.NewEntity();
    EXPECT_TRUE(world.IsAlive(e));
    EXPECT_EQ(world.EntityCount(), 1);
}

TEST(WorldTest, DestroyedIdIsReusedWithNewGenerationAndOldHandleStaysDead) {
    ecs::World world;
    const ecs::Entity old = world.NewEntity();
    world.Replace<Counter>(old, Counter{7});
    ASSERT_TRUE(world.DelEntity(old));
    EXPECT_FALSE(world.IsAlive(old));
    // A second destroy reports false and must not free the id twice, or two later entities could
    // share it.
    EXPECT_FALSE(world.DelEntity(old));

    const ecs::Entity reused = world.NewEntity();
    // Asserted because the checks below only mean something if the new entity really sits on the
    // old id.
    ASSERT_EQ(reused.Id, old.Id);
    EXPECT_NE(reused.Generation, old.Generation);
    EXPECT_TRUE(world.IsAlive(reused));
    EXPECT_FALSE(world.IsAlive(old));
    // The stale handle must not answer for the new entity.
    world.Replace<Counter>(reused, Counter{1});
    EXPECT_EQ(world.Get<Counter>(old), nullptr);
    EXPECT_FALSE(world.Del<Counter>(old));
    EXPECT_EQ(world.Get<Counter>(reused)->Value, 1);
}

// Looks through a second entity on the same id, since the old handle would answer false whether or
// not its components were removed.
TEST(WorldTest, DestroyRemovesEveryComponent) {
    ecs::World world;
    const ecs::Entity e = world.NewEntity();
    world.AddIfAbsent<Marker>(e);
    world.Replace<Position>(e, Position{1, 2});
    world.DelEntity(e);
    const ecs::Entity reused = world.NewEntity();
    ASSERT_EQ(reused.Id, e.Id);
    EXPECT_FALSE(world.Has<Marker>(reused));
    EXPECT_FALSE(world.Has<Position>(reused));
}

TEST(WorldTest, DeletingTheLastComponentDestroysTheEntity) {
    ecs::World world;
    const ecs::Entity e = world.NewEntity();
    world.AddIfAbsent<Marker>(e);
    world.AddIfAbsent<Counter>(e);
    // Two components are present, so this removal leaves one and the entity lives on. The next one
    // empties it and destroys it.
    world.Del<Marker>(e);
    EXPECT_TRUE(world.IsAlive(e));
    world.Del<Counter>(e);
    EXPECT_FALSE(world.IsAlive(e));
    EXPECT_EQ(world.EntityCount(), 0);
}

TEST(WorldTest, WorldIdsAreNeverReusedAndDestroyedWorldIsDead) {
    auto first = std::make_unique<ecs::World>();
    // Copied out because the world object itself is freed before the id is compared again.
    const uint16_t firstId = first->Id();
    const ecs::Entity e = first->NewEntity();
    EXPECT_EQ(ecs::World::Find(firstId), first.get());
    // Destroy ends the world but not the C++ object, which must still answer: handles are dead,
    // Find no longer returns it and NewEntity gives the null handle.
    first->Destroy();
    EXPECT_FALSE(first->IsAlive());
    EXPECT_FALSE(first->IsAlive(e));
    EXPECT_EQ(ecs::World::Find(firstId), nullptr);
    EXPECT_TRUE(first->NewEntity().IsNull());
    // Frees the object before the second world is built, so the second would be the one to pick up
    // a recycled id or a left-over registry entry.
    first.reset();

    ecs::World second;
    EXPECT_NE(second.Id(), firstId);
    EXPECT_FALSE(second.IsAlive(e)); // same id and generation, other world
}

// A component whose destructor asks the world about an entity, as owners of resources may.
struct AsksOnDestruction {
    // Null except during the one test that uses it, which switches the destructor's question off
    // for temporaries and for later objects.
    static inline ecs::World* World = nullptr;
    static inline ecs::Entity Asked{};
    static inline int SeenAlive = 0;
    int Value = 0;
    // Runs for the temporary handed to Replace as well as for the stored component, so it has to
    // cope with no world being set.
    ~AsksOnDestruction() {
        if (World != nullptr && World->IsAlive(Asked)) ++SeenAlive;
    }
};

TEST(WorldTest, ComponentsDestroyedWithTheWorldFindEveryHandleDead) {
    ecs::World world;
    const ecs::Entity e = world.NewEntity();
    world.Replace<AsksOnDestruction>(e, AsksOnDestruction{.Value = 1});
    world.AddIfAbsent<Marker>(e);
    // Set after Replace. Earlier, the temporary's destructor would find the entity still alive and
    // raise SeenAlive to 1.
    AsksOnDestruction::World = &world;
    AsksOnDestruction::Asked = e;
    AsksOnDestruction::SeenAlive = 0;
    world.Destroy();
    // Cleared before the local world goes out of scope, so that no later destructor follows a
    // dangling pointer.
    AsksOnDestruction::World = nullptr;
    // Zero requires the world to turn its handles dead before it destroys the components, not
    // after.
    EXPECT_EQ(AsksOnDestruction::SeenAlive, 0);
}

// Every verb, on every kind of dead handle: nothing happens and nothing is created.
TEST(WorldTest, EveryVerbOnADeadHandleIsANoOp) {
    ecs::World other;
    const ecs::Entity foreign = other.NewEntity();
    other.Replace<Counter>(foreign, Counter{3});

    ecs::World world;
    const ecs::Entity stale = world.NewEntity();
    world.AddIfAbsent<Marker>(stale);
    world.DelEntity(stale);
    // Takes over the id freed just above, so the stale handle names an occupied id and only its
    // generation gives it away.
    const ecs::Entity live = world.NewEntity();
    world.AddIfAbsent<Marker>(live);

    // Destroyed below but kept in scope, because a case holds a pointer to it and calls its verbs.
    ecs::World gone;
    const ecs::Entity ofDestroyedWorld = gone.NewEntity();
    gone.AddIfAbsent<Marker>(ofDestroyedWorld);
    gone.Destroy();

    struct Case {
        std::string Name;
        // The world that is asked, which need not be the one that made the handle.
        ecs::World* In;
        ecs::Entity Handle;
    };
    const std::vector<Case> cases{
        {"null", &world, ecs::Entity::Null()},
        {"stale generation", &world, stale},
        {"other world's", &world, foreign},
        {"other world's, with a live entity's id and generation", &world,
         ecs::Entity{live.Id, live.Generation, other.Id()}},
        {"id out of range", &world, ecs::Entity{1000, 1, world.Id()}},
        {"negative id", &world, ecs::Entity{-4, 1, world.Id()}},
        {"destroyed world's", &gone, ofDestroyedWorld},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Taken anew for each case, as the cases don't all ask the same world.
        const int before = c.In->EntityCount();
        EXPECT_FALSE(c.In->IsAlive(c.Handle));
        EXPECT_FALSE(c.In->Has<Counter>(c.Handle));
        EXPECT_EQ(c.In->Get<Counter>(c.Handle), nullptr);
        EXPECT_EQ(c.In->GetOrAdd<Counter>(c.Handle), nullptr);
        EXPECT_FALSE(c.In->AddIfAbsent<Counter>(c.Handle));
        EXPECT_EQ(c.In->Replace<Counter>(c.Handle, Counter{9}), nullptr);
        EXPECT_FALSE(c.In->Del<Counter>(c.Handle));
        // The live entity has a Marker and nothing else. If one of these handles were taken for
        // it, this call would remove its last component and destroy it, and the count below would
        // drop.
        EXPECT_FALSE(c.In->Del<Marker>(c.Handle));
        EXPECT_FALSE(c.In->DelEntity(c.Handle));
        EXPECT_EQ(c.In->EntityCount(), before);
        // Asked again after the adding verbs, to show that none of them left a Counter behind.
        EXPECT_FALSE(c.In->Has<Counter>(c.Handle));
    }
    // Still 3 and not 9: the Replace calls made through the foreign handle did not reach the world
    // that owns it.
    EXPECT_EQ(other.Get<Counter>(foreign)->Value, 3);
}

TEST(WorldTest, AnIdWhoseGenerationWouldWrapIsRetired) {
    ecs::World world;
    ecs::Entity e = world.NewEntity();
    const int32_t id = e.Id;
    // Destroys and recreates on one id until its generation reaches 65535, the largest uint16_t.
    // The assert in the loop makes sure it is the same id that ages.
    while (e.Generation != std::numeric_limits<uint16_t>::max()) {
        world.DelEntity(e);
        e = world.NewEntity();
        ASSERT_EQ(e.Id, id);
    }
    // One more step would wrap the generation to 0 and then repeat old values, which could bring
    // stale handles back to life. The id is withdrawn instead, so the next entity gets another
    // one.
    world.DelEntity(e);
    EXPECT_FALSE(world.IsAlive(e));
    EXPECT_FALSE(world.AddIfAbsent<Marker>(e));
    EXPECT_NE(world.NewEntity().Id, id);
}

TEST(VerbTest, VerbsOnALiveHandle) {
    ecs::World world;
    const ecs::Entity e = world.NewEntity();

    EXPECT_FALSE(world.Has<Counter>(e));
    EXPECT_EQ(world.Get<Counter>(e), nullptr);
    EXPECT_FALSE(world.Has<Counter>(e)) << "Get must never add";

    Counter* added = world.GetOrAdd<Counter>(e);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->Value, 0);
    // Written through the returned pointer, so the later reads of 4 show that the verbs hand out
    // the stored component and not a copy.
    added->Value = 4;
    EXPECT_EQ(world.GetOrAdd<Counter>(e), added) << "GetOrAdd returns the present component";
    EXPECT_EQ(world.Get<Counter>(e)->Value, 4);

    EXPECT_FALSE(world.AddIfAbsent<Counter>(e));
    EXPECT_EQ(world.Get<Counter>(e)->Value, 4) << "AddIfAbsent must not touch a present component";
    // Also keeps the entity alive when its Counter is deleted further down.
    EXPECT_TRUE(world.AddIfAbsent<Marker>(e));

    Counter* replaced = world.Replace<Counter>(e, Counter{11});
    EXPECT_EQ(replaced, added) << "Replace overwrites in place";
    EXPECT_EQ(replaced->Value, 11);

    EXPECT_TRUE(world.Del<Counter>(e));
    EXPECT_FALSE(world.Del<Counter>(e));
    EXPECT_FALSE(world.Has<Counter>(e));
    Position* p = world.Replace<Position>(e, Position{1, 2});
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Y, 2);
}

TEST(ResetHookTest, RunsOnFreshAndReusedStorageAndReplaceOverwritesEverything) {
    ecs::World world;
    const ecs::Entity a = world.NewEntity();
    Inventory* fresh = world.GetOrAdd<Inventory>(a);
    ASSERT_NE(fresh->Items, nullptr) << "the hook runs on first use";
    EXPECT_EQ(fresh->Resets, 1);
    fresh->Items->push_back(5);
    // A second owner of the first list, so its contents can be checked after the component has
    // moved on to another.
    const std::shared_ptr<std::vector<int>> heldByService = fresh->Items;

    world.AddIfAbsent<Marker>(a); // keep the entity alive
    world.Del<Inventory>(a);
    ASSERT_TRUE(world.AddIfAbsent<Inventory>(a));
    Inventory* reused = world.Get<Inventory>(a);
    // Compares addresses only. The storage at the old pointer is handed out again, so whoever
    // keeps a component pointer past Del may later find a different component there.
    EXPECT_EQ(reused, fresh) << "expected the storage to be reused";
    EXPECT_TRUE(reused->Items->empty()) << "no state survives a removal";
    EXPECT_NE(reused->Items, heldByService) << "a shared list is replaced, not cleared";
    EXPECT_EQ(*heldByService, std::vector<int>{5});
    // The first add made it 1 and the second add 2, so the hook ran once per add, on the old
    // value.
    EXPECT_EQ(reused->Resets, 2);

    // The same through a destroy: the next entity on the id gets the storage back, fresh.
    reused->Items->push_back(6);
    ASSERT_TRUE(world.DelEntity(a));
    const ecs::Entity b = world.NewEntity();
    ASSERT_EQ(b.Id, a.Id);
    // This time the storage comes back through GetOrAdd, so both adding verbs are seen to run the
    // hook.
    Inventory* again = world.GetOrAdd<Inventory>(b);
    EXPECT_EQ(again, fresh);
    EXPECT_TRUE(again->Items->empty());

    // Built directly and not by the world, so no hook has run and Items is null.
    Inventory value;
    value.Resets = 100;
    world.Replace<Inventory>(b, value);
    EXPECT_EQ(again->Items, nullptr);
    // Exactly 100 and not 101: Replace copies the value as given and does not run the hook on top.
    EXPECT_EQ(again->Resets, 100);
}

// A value first added with Replace is built from the value given, not from a fresh one.
TEST(ResetHookTest, FirstAddOfAValueBuildsFromItAndAThrowingBuildAddsNothing) {
    struct Picky {
        int Value = 0;
        Picky() = default;
        // Only copy construction throws; default construction and assignment do not. A pool that
        // first made a default Picky and then assigned to it would store -1 without an exception
        // and fail the test.
        Picky(const Picky& other) : Value(other.Value) {
            if (other.Value < 0) throw std::runtime_error("no negatives");
        }
        Picky& operator=(const Picky&) = default;
    };
    ecs::World world;
    const ecs::Entity e = world.NewEntity();
    const Picky bad = [] {
        Picky p;
        p.Value = -1;
        return p;
    }();
    EXPECT_THROW(world.Replace<Picky>(e, bad), std::runtime_error);
    // The throw must leave no half-added component, neither here nor in the list that filters are
    // made from.
    EXPECT_FALSE(world.Has<Picky>(e));
    auto holders = world.Filter<ecs::Inc<Picky>>(); // made from the pool's own list of holders
    EXPECT_EQ(holders.Count(), 0);
    const Picky good = [] {
        Picky p;
        p.Value = 7;
        return p;
    }();
    ASSERT_NE(world.Replace<Picky>(e, good), nullptr);
    EXPECT_EQ(world.Get<Picky>(e)->Value, 7);
    // The filter was made while nothing held a Picky, and it counts the new holder without being
    // rebuilt.
    EXPECT_EQ(holders.Count(), 1);
}

TEST(ResetHookTest, KindWithoutHookStartsValueInitialisedAfterReuse) {
    ecs::World world;
    const ecs::Entity a = world.NewEntity();
    // Without it, deleting the Position would destroy the entity and the handle could not be used
    // again.
    world.AddIfAbsent<Marker>(a);
    world.Replace<Position>(a, Position{3, 4});
    world.Del<Position>(a);
    const Position* again = world.GetOrAdd<Position>(a);
    // The storage held (3, 4) before the removal; zeros show that it was value-initialised again.
    EXPECT_EQ(again->X, 0);
    EXPECT_EQ(again->Y, 0);
}

TEST(PoolTest, AddressesAndSharedListsSurvivePoolGrowth) {
    ecs::World world;
    const ecs::Entity first = world.NewEntity();
    Inventory* inventory = world.GetOrAdd<Inventory>(first);
    Counter* counter = world.Replace<Counter>(first, Counter{42});
    const std::shared_ptr<std::vector<int>> serviceList = inventory->Items;

    // Many pages' worth of adds and some deletes around the held components.
    for (int i = 0; i < 5000; ++i) {
        const ecs::Entity e = world.NewEntity();
        world.GetOrAdd<Inventory>(e)->Items->push_back(i);
        world.Replace<Counter>(e, Counter{i});
        // Removes 1667 of the 5000 counters. Their entities survive because they keep their
        // Inventory.
        if (i % 3 == 0) world.Del<Counter>(e);
    }
    serviceList->push_back(1);
    EXPECT_EQ(world.Get<Inventory>(first), inventory);
    EXPECT_EQ(world.Get<Counter>(first), counter);
    EXPECT_EQ(counter->Value, 42);
    EXPECT_EQ(inventory->Items, serviceList);
    // Holds only the 1 pushed through the service's pointer, so none of the loop's entities was
    // given the same list.
    EXPECT_EQ(*world.Get<Inventory>(first)->Items, std::vector<int>{1});
}

// Kinds with owned containers are copied deeply and destroyed with the world.
TEST(PoolTest, ComponentsWithContainersAreOwnedAndReleased) {
    struct Owned {
        std::vector<std::string> Names;
        std::shared_ptr<int> Shared;
    };
    const auto shared = std::make_shared<int>(1);
    {
        ecs::World world;
        const ecs::Entity e = world.NewEntity();
        Owned value{{"a", "b"}, shared};
        world.Replace<Owned>(e, value);
        // Changes the source after the copy; the component must still have two names.
        value.Names.push_back("c");
        EXPECT_EQ(world.Get<Owned>(e)->Names.size(), 2u);
        // Three owners: the local pointer, the one inside value and the one inside the component.
        // After the block only the first is left.
        EXPECT_EQ(shared.use_count(), 3);
    }
    EXPECT_EQ(shared.use_count(), 1);
}

} // namespace
