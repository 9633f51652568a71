#pragma once

#include <string_view>

#include "Arvix/ECS/ArAuthoring.h"
#include "Ecs/Entity.h"
#include "Engine/Objects/ComponentOf.h"

namespace Game {

// Adds a collision event provider to the object and binds it to the entity.
class Collision2DAuthoring final : public engine::ComponentOf<Collision2DAuthoring, Arvix::ECS::ArAuthoring<>> {
public:
    void Setup(ecs::Entity& entity) override;
    std::string_view TypeName() const override { return "Collision2DAuthoring"; }
};

} // namespace Game
