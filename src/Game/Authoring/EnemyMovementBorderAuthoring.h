/*
 * Stores an authored border on an entity as an EnemyMovementBorder component, with no range checks
 * and no unit conversion. Setup writes it in one step and does nothing when the entity's world
 * can't be found. Reference remapping is a separate path that concerns this object's own fields.
 */
#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "Arvix/ECS/ArAuthoring.h"
#include "Ecs/Entity.h"
#include "Ecs/World.h"
#include "Engine/Objects/ComponentOf.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Physics/BoxCollider2D.h"
#include "Engine/Scenes/RefJson.h"
#include "Game/Authoring/RemapPrivateRefs.h"
#include "Game/Components/EnemyMovementBorder.h"
#include "Game/Enums/Direction.h"
#include "Game/Enums/EnemyMovementBorderType.h"

namespace Game {

// Writes a movement border for enemies. The box collider is kept for level-editor drawing only.
class EnemyMovementBorderAuthoring final
    : public engine::ComponentOf<EnemyMovementBorderAuthoring, Arvix::ECS::ArAuthoring<>> {
public:
    void Setup(ecs::Entity& entity) override {
        // The direction is written even when useDirection is false, and the jump angle stays in
        // degrees.
        if (ecs::World* world = ecs::World::Find(entity.WorldId))
            world->Replace<EnemyMovementBorder>(entity,
                                                EnemyMovementBorder{.Type = borderType,
                                                                    .UseDirection = useDirection,
                                                                    .Direction = direction,
                                                                    .JumpImpulse = jumpImpulse,
                                                                    .JumpAngle = jumpAngle,
                                                                    .RelativeToDirection = relativeToDirection});
    }
    // The base class gets the map first. The second call is handed this object because
    // boxCollider2D_ is private and declared in this class.
    void RemapRefs(const engine::RefRemap& remap) override {
        ComponentOf::RemapRefs(remap);
        detail::RemapPrivateRefs(*this, remap);
    }
    std::string_view TypeName() const override { return "EnemyMovementBorderAuthoring"; }

private:
    // Empty braces give the enum the value 0, so a border that nobody has set up still holds a
    // definite type; direction below works the same way.
    EnemyMovementBorderType borderType{};
    bool useDirection = false;
    Direction direction{};
    float jumpImpulse = 0.0f;
    // Degrees.
    float jumpAngle = 0.0f;
    bool relativeToDirection = false;
    engine::Ref<engine::BoxCollider2D> boxCollider2D_;

    BOOST_DESCRIBE_CLASS(EnemyMovementBorderAuthoring, (), (), (),
                         (borderType, useDirection, direction, jumpImpulse, jumpAngle, relativeToDirection,
                          boxCollider2D_))
};

} // namespace Game
