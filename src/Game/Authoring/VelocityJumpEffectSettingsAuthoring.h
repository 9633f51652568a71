/*
 * Carries two authored speed bounds into a VelocityJumpEffectSettings component. The bounds come
 * from scene data or from Set, and Setup copies their values at that moment. Set must therefore
 * run before conversion, or Setup must run again, for the entity to see the change.
 */
#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "Arvix/ECS/ArAuthoring.h"
#include "Ecs/Entity.h"
#include "Ecs/World.h"
#include "Engine/Objects/ComponentOf.h"
#include "Game/Components/VelocityJumpEffectSettings.h"

namespace Game {

// Writes the speeds between which the velocity-jump effect arms.
class VelocityJumpEffectSettingsAuthoring final
    : public engine::ComponentOf<VelocityJumpEffectSettingsAuthoring, Arvix::ECS::ArAuthoring<>> {
public:
    void Setup(ecs::Entity& entity) override {
        if (ecs::World* world = ecs::World::Find(entity.WorldId))
            world->Replace<VelocityJumpEffectSettings>(entity,
                                                       VelocityJumpEffectSettings{.MinVelocityX = minVelocityX,
                                                                                  .MaxVelocityY = maxVelocityY});
    }

    // Changes the authored values alone and does not touch an entity that was converted earlier.
    void Set(float minX, float maxY) {
        minVelocityX = minX;
        maxVelocityY = maxY;
    }
    std::string_view TypeName() const override { return "VelocityJumpEffectSettingsAuthoring"; }

private:
    // Both bounds stay 0 until scene data or Set fills them, and Setup writes zeros like other
    // values.
    float minVelocityX = 0.0f;
    float maxVelocityY = 0.0f;

    BOOST_DESCRIBE_CLASS(VelocityJumpEffectSettingsAuthoring, (), (), (), (minVelocityX, maxVelocityY))
};

} // namespace Game
