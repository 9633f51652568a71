/*
 * Copies three scene settings into a Rotator component at conversion; changes made to the fields
 * afterwards do not reach the entity.
 */
#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "Arvix/ECS/ArAuthoring.h"
#include "Ecs/Entity.h"
#include "Ecs/World.h"
#include "Engine/Objects/ComponentOf.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Scenes/RefJson.h"
#include "Game/Components/Rotator.h"

namespace Game {

// Copies the rotator's settings.
class RotatorAuthoring final : public engine::ComponentOf<RotatorAuthoring, Arvix::ECS::ArAuthoring<>> {
public:
    void Setup(ecs::Entity& entity) override {
        ecs::World* world = ecs::World::Find(entity.WorldId);
        if (!world) return;
        // targetObject may be unset; it is passed on without a test or a warning.
        world->Replace<Rotator>(entity, Rotator{.VelocityMultiplier = velocityMultiplier,
                                                .CheckRotationVelocity = checkRotationVelocity,
                                                .TargetObject = targetObject});
    }
    std::string_view TypeName() const override { return "RotatorAuthoring"; }

    // These fields are public and described as such, so the engine's own remap reaches
    // targetObject in a copied hierarchy. If it became private, the class would need a RemapRefs
    // override that calls detail::RemapPrivateRefs.
    float velocityMultiplier = 0.0f;
    bool checkRotationVelocity = false;
    engine::Ref<engine::GameObject> targetObject;

    BOOST_DESCRIBE_CLASS(RotatorAuthoring, (), (velocityMultiplier, checkRotationVelocity, targetObject), (), ())
};

} // namespace Game
