/*
 * Converts the authored settings of a coin burst into a DynamicCoinGenerator record and, on
 * request, adds the CanActivate marker that arms it. Setup copies the public fields once, so later
 * edits do not reach a record already written.
 */
#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "Arvix/ECS/ArAuthoring.h"
#include "Arvix/ECS/ArEntity.h"
#include "Ecs/Entity.h"
#include "Ecs/World.h"
#include "Engine/Objects/ComponentOf.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Game/Components/CanActivate.h"
#include "Game/Components/DynamicCoinGenerator.h"

namespace Game {

// A coin burst, armed from the start when activateByDefault is set, else when switched on later.
class DynamicCoinGeneratorAuthoring final
    : public engine::ComponentOf<DynamicCoinGeneratorAuthoring, Arvix::ECS::ArAuthoring<>> {
public:
    void Setup(ecs::Entity& entity) override {
        ecs::World* world = ecs::World::Find(entity.WorldId);
        if (!world) return;
        // Written before the marker, so an armed entity already has its generator data. Designated
        // initializers must follow the declaration order of the record, not the order of the
        // fields below.
        world->Replace<DynamicCoinGenerator>(entity, DynamicCoinGenerator{.CoinPrefab = coinPrefab,
                                                                          .StartVelocity = startVelocity,
                                                                          .ParentObject = parentObject,
                                                                          .CoinCount = coinCount,
                                                                          .HorizontalAngle = horizontalAngle});
        // With the flag off no marker is added, but one already on the entity is not removed
        // either.
        if (activateByDefault) world->Replace<CanActivate>(entity, CanActivate{});
    }
    // Reads the authored count, not the record, so it also works before conversion.
    int CoinCount() const { return coinCount; }
    std::string_view TypeName() const override { return "DynamicCoinGeneratorAuthoring"; }

    bool activateByDefault = false;
    int coinCount = 0;
    // Degrees.
    float horizontalAngle = 0.0f;
    engine::Ref<Arvix::ECS::ArEntity> coinPrefab;
    float startVelocity = 0.0f;
    // Goes into the record as it is, with no fallback to a body on this object.
    engine::Ref<engine::Rigidbody2D> parentObject;

    BOOST_DESCRIBE_CLASS(DynamicCoinGeneratorAuthoring, (),
                         (activateByDefault, coinCount, horizontalAngle, coinPrefab, startVelocity, parentObject), (),
                         ())
};

} // namespace Game
