/*
 * Copies a serialized ArTag into the entity's TagRef at conversion, so game code working on
 * entities can read it there.
 */
#pragma once

#include <string_view>
#include <utility>

#include <boost/describe/class.hpp>

#include "Arvix/ECS/ArAuthoring.h"
#include "Arvix/Tags/ArTag.h"
#include "Ecs/Entity.h"
#include "Ecs/World.h"
#include "Engine/Objects/ComponentOf.h"
#include "Game/Components/TagRef.h"

namespace Game {

// Writes the object's gameplay tag.
class TagAuthoring final : public engine::ComponentOf<TagAuthoring, Arvix::ECS::ArAuthoring<>> {
public:
    void Setup(ecs::Entity& entity) override {
        // A tag that was never assigned is written too, in its default state.
        if (ecs::World* world = ecs::World::Find(entity.WorldId))
            world->Replace<TagRef>(entity, TagRef{.Tag = tagValue});
    }

    // Must be called before Setup to affect that conversion.
    void Set(Arvix::Tags::ArTag value) { tagValue = std::move(value); }
    std::string_view TypeName() const override { return "TagAuthoring"; }

private:
    Arvix::Tags::ArTag tagValue;

    BOOST_DESCRIBE_CLASS(TagAuthoring, (), (), (), (tagValue))
};

} // namespace Game
