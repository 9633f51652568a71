/*
 * Adds a PrimitiveObject component at conversion; the converter has no settings, so its presence
 * on the object is all that counts.
 */
#pragma once

#include <string_view>

#include "Arvix/ECS/ArAuthoring.h"
#include "Ecs/Entity.h"
#include "Ecs/World.h"
#include "Engine/Objects/ComponentOf.h"
#include "Game/Components/PrimitiveObject.h"

namespace Game {

// Marks the entity as a plain primitive.
class PrimitiveObjectAuthoring final : public engine::ComponentOf<PrimitiveObjectAuthoring, Arvix::ECS::ArAuthoring<>> {
public:
    void Setup(ecs::Entity& entity) override {
        // AddIfAbsent leaves a PrimitiveObject that the entity already has as it is.
        if (ecs::World* world = ecs::World::Find(entity.WorldId)) world->AddIfAbsent<PrimitiveObject>(entity);
    }
    std::string_view TypeName() const override { return "PrimitiveObjectAuthoring"; }
};

} // namespace Game
