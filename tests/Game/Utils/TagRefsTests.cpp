/*
 * Checks HasTag for a single entity and for a collection of entities, using a real world whose
 * entities carry a Game::TagRef. The tests create entities through the fixture's world and then
 * ask about their handles, also after the entity has been deleted or the world destroyed. A handle
 * that leads to no live, tagged entity has to give false.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Ecs/OrderedSet.h"
#include "Ecs/World.h"
#include "Game/Components/TagRef.h"
#include "Game/Utils/Extensions/TagRefs.h"

namespace {

using Arvix::Tags::ArTag;
using Game::Extensions::HasTag;

const ArTag Player("9d2e4c6a-1b3f-4a5d-8e7c-6f0a1b2c3d4e", "Player");
const ArTag Saw("6c1a2f0e-8f5b-4a71-9b8e-2d3c4b5a6978", "Enemies/Saw");
// Same id under another path: tags match by id.
const ArTag PlayerRenamed("9d2e4c6a-1b3f-4a5d-8e7c-6f0a1b2c3d4e", "Characters/Player");

class TagRefsTest : public ::testing::Test {
protected:
    ecs::Entity Tagged(const ArTag& tag) {
        const ecs::Entity entity = world.NewEntity();
        world.Replace<Game::TagRef>(entity, Game::TagRef{tag});
        return entity;
    }
    ecs::World world;
};

TEST_F(TagRefsTest, MatchesTheEntityTagAgainstTheList) {
    const ecs::Entity player = Tagged(Player);
    const std::vector<ArTag> enemies{Saw};
    const std::vector<ArTag> either{Saw, PlayerRenamed};
    EXPECT_TRUE(HasTag(player, either));
    EXPECT_FALSE(HasTag(player, enemies));
    EXPECT_FALSE(HasTag(player, {})) << "no tags never match";

    // Adding and then removing the component gives a handle that once had a tag.
    const ecs::Entity untagged = world.NewEntity();
    world.Replace<Game::TagRef>(untagged, Game::TagRef{});
    world.Del<Game::TagRef>(untagged);
    EXPECT_FALSE(HasTag(untagged, either));
    EXPECT_FALSE(HasTag(ecs::Entity{}, either));
}

TEST_F(TagRefsTest, DeadStaleAndWorldlessHandlesAreFalse) {
    const std::vector<ArTag> tags{Player};
    const ecs::Entity gone = Tagged(Player);
    world.DelEntity(gone);
    const ecs::Entity reused = Tagged(Player);
    // The test depends on the new entity taking over the freed id: the two handles then differ in
    // generation alone, and the old one must not pick up the new entity's tag.
    ASSERT_EQ(reused.Id, gone.Id);
    EXPECT_FALSE(HasTag(gone, tags)) << "stale generation";
    EXPECT_TRUE(HasTag(reused, tags));

    // This handle matched a moment ago, so only the loss of its world can change the answer.
    world.Destroy();
    EXPECT_FALSE(HasTag(reused, tags));
}

TEST_F(TagRefsTest, ASetPassesWhenAnyLiveMemberPasses) {
    const std::vector<ArTag> tags{Saw};
    const ecs::Entity saw = Tagged(Saw);
    const ecs::Entity player = Tagged(Player);
    ecs::OrderedSet<ecs::Entity> contacts;
    contacts.Add(player);
    EXPECT_FALSE(HasTag(contacts, tags));
    contacts.Add(saw);
    EXPECT_TRUE(HasTag(contacts, tags));
    // The set is not touched and still holds the deleted entity's handle. The player left beside
    // it has another tag.
    world.DelEntity(saw);
    EXPECT_FALSE(HasTag(contacts, tags));
    EXPECT_FALSE(HasTag(std::vector<ecs::Entity>{}, tags));
}

} // namespace
