/*
 * Checks that a component added after another was removed starts from fresh values. One entity is
 * filled with recognisable data and stripped of it, then a second entity asks for the same
 * components through GetOrAdd.
 */
#include <gtest/gtest.h>

#include "Ecs/World.h"
#include "Game/Components/Physics2DReset.h"
#include "Game/Components/SoundEventContainer.h"
#include "Game/Components/TagRef.h"
#include "Game/Components/VelocityLimit.h"

namespace {

// Values removed from an entity must not leak into the next one that gets the component.
TEST(ReferenceFreshValues, ReusedSlotsStartEmpty) {
    ecs::World world;
    const ecs::Entity first = world.NewEntity();
    // This component is not removed below, so the first entity still has one and can be used again
    // at the end.
    world.AddIfAbsent<Game::VelocityLimit>(first);
    world.Replace<Game::Physics2DReset>(first, Game::Physics2DReset{Game::Physics2DResetFlags::All});
    Game::SoundEventContainer sounds;
    // Two entries, so that a list left over from the removed component would show up as not empty.
    sounds.SoundEvents.resize(2);
    world.Replace<Game::SoundEventContainer>(first, sounds);
    world.Replace<Game::TagRef>(first,
                                Game::TagRef{Arvix::Tags::ArTag("9d2e4c6a-1b3f-4a5d-8e7c-6f0a1b2c3d4e", "Player")});
    world.Del<Game::Physics2DReset>(first);
    world.Del<Game::SoundEventContainer>(first);
    world.Del<Game::TagRef>(first);

    const ecs::Entity next = world.NewEntity();
    EXPECT_EQ(static_cast<int>(world.GetOrAdd<Game::Physics2DReset>(next)->ResetFlags), 0) << "not even None";
    EXPECT_TRUE(world.GetOrAdd<Game::SoundEventContainer>(next)->SoundEvents.empty());
    const Arvix::Tags::ArTag& tag = world.GetOrAdd<Game::TagRef>(next)->Tag;
    // Compared with the removed tag's id: a fresh tag is named "None" yet has an id of its own, so
    // IsNone is false.
    EXPECT_NE(tag.Id_(), "9d2e4c6a-1b3f-4a5d-8e7c-6f0a1b2c3d4e");
    EXPECT_FALSE(tag.IsNone()) << "a new tag of its own, never a null one";
    EXPECT_EQ(tag.Name_(), "None");
    // A never-used slot gets the same fresh value.
    EXPECT_EQ(static_cast<int>(world.GetOrAdd<Game::Physics2DReset>(first)->ResetFlags), 0);
}

} // namespace
