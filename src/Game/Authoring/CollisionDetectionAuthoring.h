/*
 * Carries an authored Physics2DCollision value into the entity's CollisionsDetection record when
 * Setup runs.
 */
#pragma once

#include <string_view>
#include <utility>

#include <boost/describe/class.hpp>

#include "Arvix/ECS/ArAuthoring.h"
#include "Ecs/Entity.h"
#include "Ecs/World.h"
#include "Engine/Objects/ComponentOf.h"
#include "Game/Components/CollisionsDetection.h"
#include "Game/Enums/Physics2DCollision.h"

namespace Game {

// Writes which contact sides are reported for the body.
class CollisionDetectionAuthoring final
    : public engine::ComponentOf<CollisionDetectionAuthoring, Arvix::ECS::ArAuthoring<>> {
public:
    void Setup(ecs::Entity& entity) override {
        // When no world is found for the entity, nothing is written and nothing is reported.
        if (ecs::World* world = ecs::World::Find(entity.WorldId))
            world->Replace<CollisionsDetection>(entity,
                                                CollisionsDetection{.Physics2DCollision = physics2DCollisionDetection});
    }

    // Changes the authored value only; a record already written keeps the old one until Setup runs
    // again.
    void Set(Physics2DCollision value) { physics2DCollisionDetection = std::move(value); }
    std::string_view TypeName() const override { return "CollisionDetectionAuthoring"; }

private:
    // Value-initialised, so a converter that was never configured still writes a defined value.
    Physics2DCollision physics2DCollisionDetection{};

    BOOST_DESCRIBE_CLASS(CollisionDetectionAuthoring, (), (), (), (physics2DCollisionDetection))
};

} // namespace Game
