/*
 * Hands a single authored impulse to the entity's CrushObject record during conversion.
 */
#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "Arvix/ECS/ArAuthoring.h"
#include "Ecs/Entity.h"
#include "Ecs/World.h"
#include "Engine/Objects/ComponentOf.h"
#include "Game/Components/CrushObject.h"

namespace Game {

// Writes CrushObject with the authored impulse.
class CrushObjectAuthoring final : public engine::ComponentOf<CrushObjectAuthoring, Arvix::ECS::ArAuthoring<>> {
public:
    void Setup(ecs::Entity& entity) override {
        // The record is written only if the entity's WorldId leads to a world.
        if (ecs::World* world = ecs::World::Find(entity.WorldId))
            world->Replace<CrushObject>(entity, CrushObject{.CrushImpulse = crushImpulse});
    }

    std::string_view TypeName() const override { return "CrushObjectAuthoring"; }

private:
    // Private and without a setter, so the class description below is what exposes it; it stays
    // zero until a value is loaded.
    float crushImpulse = 0.0f;

    BOOST_DESCRIBE_CLASS(CrushObjectAuthoring, (), (), (), (crushImpulse))
};

} // namespace Game
