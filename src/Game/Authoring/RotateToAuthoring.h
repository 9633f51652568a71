/*
 * Holds a complete RotateTo value and copies it to the entity at conversion.
 */
#pragma once

#include <string_view>
#include <utility>

#include <boost/describe/class.hpp>

#include "Arvix/ECS/ArAuthoring.h"
#include "Ecs/Entity.h"
#include "Ecs/World.h"
#include "Engine/Objects/ComponentOf.h"
#include "Game/Components/RotateTo.h"

namespace Game {

// Writes the rotation tween edited as a whole value.
class RotateToAuthoring final : public engine::ComponentOf<RotateToAuthoring, Arvix::ECS::ArAuthoring<>> {
public:
    void Setup(ecs::Entity& entity) override {
        // The value is copied whole, so a field added to RotateTo reaches the entity without a
        // change here. The converter keeps its own value, and a later Set does not alter the
        // component.
        if (ecs::World* world = ecs::World::Find(entity.WorldId)) world->Replace<RotateTo>(entity, _rotateTo);
    }

    void Set(Game::RotateTo value) { _rotateTo = std::move(value); }
    std::string_view TypeName() const override { return "RotateToAuthoring"; }

private:
    Game::RotateTo _rotateTo;

    BOOST_DESCRIBE_CLASS(RotateToAuthoring, (), (), (), (_rotateTo))
};

} // namespace Game
