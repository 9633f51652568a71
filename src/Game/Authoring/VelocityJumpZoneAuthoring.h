/*
 * Moves the authored jump settings of a zone into a VelocityJumpZone component at conversion.
 * Setup is a plain field-by-field copy: nothing is scaled, checked or combined, and the component
 * replaces an earlier one on the entity. The authored fields are public and can be changed
 * directly, but a change after conversion stays here until Setup runs again.
 */
#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "Arvix/ECS/ArAuthoring.h"
#include "Ecs/Entity.h"
#include "Ecs/World.h"
#include "Engine/Math/Color.h"
#include "Engine/Objects/ComponentOf.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Scenes/RefJson.h"
#include "Game/Components/VelocityJumpZone.h"

namespace Game {

// Copies the zone's jump values. gizmosColor is for editor drawing only.
class VelocityJumpZoneAuthoring final
    : public engine::ComponentOf<VelocityJumpZoneAuthoring, Arvix::ECS::ArAuthoring<>> {
public:
    void Setup(ecs::Entity& entity) override {
        ecs::World* world = ecs::World::Find(entity.WorldId);
        if (!world) return;
        // C++ requires these initialisers to follow the order in which VelocityJumpZone declares
        // its fields, so reordering the component means reordering this list too.
        world->Replace<VelocityJumpZone>(entity,
                                         VelocityJumpZone{.ChangeValue = changeDefaultValue,
                                                          .ParentRigidbodyObject = parentRigidbodyObject,
                                                          .JumpVelocity = jumpVelocity,
                                                          .MinJumpVelocity = minJumpVelocity,
                                                          .JumpVelocityMultiplierUp = jumpVelocityMultiplierUp,
                                                          .JumpVelocityMultiplierDown = jumpVelocityMultiplierDown,
                                                          .JumpCooldown = jumpCooldown});
    }
    std::string_view TypeName() const override { return "VelocityJumpZoneAuthoring"; }

    engine::Color gizmosColor = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    bool changeDefaultValue = false;
    engine::Ref<engine::GameObject> parentRigidbodyObject;
    float jumpVelocity = 0.0f;
    float minJumpVelocity = 0.0f;
    float jumpVelocityMultiplierUp = 0.0f;
    float jumpVelocityMultiplierDown = 0.0f;
    float jumpCooldown = 0.0f;

    // A new setting needs an entry here to be visible to reflection, and another in Setup to reach
    // the entity.
    BOOST_DESCRIBE_CLASS(VelocityJumpZoneAuthoring, (),
                         (gizmosColor, changeDefaultValue, parentRigidbodyObject, jumpVelocity, minJumpVelocity,
                          jumpVelocityMultiplierUp, jumpVelocityMultiplierDown, jumpCooldown),
                         (), ())
};

} // namespace Game
