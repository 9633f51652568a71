/*
 * Checks how the worlds service hands out worlds by identifier: created worlds are found until
 * they are destroyed, and an unknown identifier gets the default world. The default world can be
 * replaced but not destroyed by identifier, and references to dead worlds stay readable.
 */
#include <gtest/gtest.h>

#include "Arvix/ECS/ArWorldsService.h"

namespace {

using Arvix::Core::Guid;
using Arvix::ECS::ArWorldsService;

TEST(WorldsService, CreatedWorldsAreFoundUntilDestroyedThenTheDefaultAnswers) {
    ArWorldsService service;
    ecs::World& defaultWorld = service.Default();
    EXPECT_EQ(&service.GetWorld(Guid::Empty()), &defaultWorld);
    EXPECT_EQ(&service.GetWorld(Guid::NewGuid()), &defaultWorld);

    // Both start empty and are filled in by CreateWorld, which returns the world and hands back
    // its identifier this way.
    Guid first, second;
    ecs::World& a = service.CreateWorld(first, true);
    ecs::World& b = service.CreateWorld(second, false);
    EXPECT_FALSE(first.IsEmpty());
    EXPECT_NE(first, second);
    EXPECT_EQ(&service.GetWorld(first), &a);
    EXPECT_EQ(&service.GetWorld(second), &b);

    const ecs::Entity inA = a.NewEntity();
    service.DestroyWorld(first);
    EXPECT_FALSE(a.IsAlive()) << "destroyed, yet still an object that reads as empty";
    EXPECT_FALSE(a.IsAlive(inA));
    // A destroyed identifier is treated like one that was never issued, so a lookup still returns
    // a live world.
    EXPECT_EQ(&service.GetWorld(first), &defaultWorld);

    service.DestroyWorld(first);           // no longer stored
    service.DestroyWorld(Guid::NewGuid()); // never stored
    service.DestroyWorld(Guid::Empty());   // the default world is never destroyed this way
    EXPECT_TRUE(defaultWorld.IsAlive());
    EXPECT_TRUE(b.IsAlive());
}

TEST(WorldsService, ResettingTheDefaultWorldReplacesItWithAnEmptyOne) {
    ArWorldsService service;
    ecs::World& old = service.Default();
    const ecs::Entity entity = old.NewEntity();
    service.ResetDefaultWorld();
    ecs::World& fresh = service.Default();
    // The old world remains an object after the reset, so the two addresses belong to different
    // objects and can be compared.
    EXPECT_NE(&fresh, &old);
    EXPECT_FALSE(old.IsAlive());
    EXPECT_FALSE(old.IsAlive(entity));
    // The new world has no entities yet and must reject a handle issued by the old one.
    EXPECT_FALSE(fresh.IsAlive(entity));
    EXPECT_TRUE(fresh.IsAlive());
    EXPECT_EQ(fresh.EntityCount(), 0);
    EXPECT_EQ(&service.GetWorld(Guid::Empty()), &fresh);
}

} // namespace
