#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "Arvix/Guids/ArGUIDAuthoring.h"
#include "Ecs/Entity.h"
#include "Ecs/World.h"
#include "Engine/Objects/ComponentOf.h"
#include "Game/Components/Pickup.h"

namespace Game {

// Lets the bag remember this collectable across scene loads by its persistent identifier.
class PickupAuthoring final : public engine::ComponentOf<PickupAuthoring, Arvix::Guids::ArGUIDAuthoring> {
public:
    void Setup(ecs::Entity& entity) override {
        if (ecs::World* world = ecs::World::Find(entity.WorldId))
            world->Replace<Pickup>(entity, Pickup{.GUID = GetGuid()});
    }
    std::string_view TypeName() const override { return "PickupAuthoring"; }

    BOOST_DESCRIBE_CLASS(PickupAuthoring, (Arvix::Guids::ArGUIDAuthoring), (), (), ())
};

} // namespace Game
