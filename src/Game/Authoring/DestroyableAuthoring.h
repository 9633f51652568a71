/*
 * Converts one flag and one sound reference into the entity's Destroyable record.
 */
#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "Arvix/ECS/ArAuthoring.h"
#include "Ecs/Entity.h"
#include "Ecs/World.h"
#include "Engine/Objects/ComponentOf.h"
#include "Game/Components/Destroyable.h"
#include "Engine/Audio/EventReference.h"

namespace Game {

// Writes Destroyable; the abyss sound has not been queued yet.
class DestroyableAuthoring final : public engine::ComponentOf<DestroyableAuthoring, Arvix::ECS::ArAuthoring<>> {
public:
    void Setup(ecs::Entity& entity) override {
        // Fields left out of this initializer take their defaults, so running Setup again also
        // resets whatever state the record had gathered.
        if (ecs::World* world = ecs::World::Find(entity.WorldId))
            world->Replace<Destroyable>(entity, Destroyable{.WaitForCanDestroyFlag = waitForCanDestroyFlag,
                                                            .AbyssSoundEvent = abyssSoundEvent});
    }

    std::string_view TypeName() const override { return "DestroyableAuthoring"; }

private:
    // True unless authored otherwise, so a converter that leaves the flag alone writes true into
    // the record.
    bool waitForCanDestroyFlag = true;
    engine::EventReference abyssSoundEvent;

    BOOST_DESCRIBE_CLASS(DestroyableAuthoring, (), (), (), (waitForCanDestroyFlag, abyssSoundEvent))
};

} // namespace Game
