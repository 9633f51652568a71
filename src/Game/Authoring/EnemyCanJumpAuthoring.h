/*
 * Passes one authored jump impulse into the entity's EnemyCanJump record.
 */
#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "Arvix/ECS/ArAuthoring.h"
#include "Ecs/Entity.h"
#include "Ecs/World.h"
#include "Engine/Objects/ComponentOf.h"
#include "Game/Components/EnemyCanJump.h"

namespace Game {

// Carries a value, unlike EnemyJumpAuthoring, which writes a default EnemyJump record.
class EnemyCanJumpAuthoring final : public engine::ComponentOf<EnemyCanJumpAuthoring, Arvix::ECS::ArAuthoring<>> {
public:
    void Setup(ecs::Entity& entity) override {
        // No world for the entity means no record, without a message.
        if (ecs::World* world = ecs::World::Find(entity.WorldId))
            world->Replace<EnemyCanJump>(entity, EnemyCanJump{.JumpImpulse = jumpImpulse});
    }
    std::string_view TypeName() const override { return "EnemyCanJumpAuthoring"; }

private:
    // Zero until the description below is used to load a value.
    float jumpImpulse = 0.0f;

    BOOST_DESCRIBE_CLASS(EnemyCanJumpAuthoring, (), (), (), (jumpImpulse))
};

} // namespace Game
