/*
 * Carries the jump sound chosen in the scene over to the entity as a Player component. Setup
 * copies the value at conversion, so a later Set changes this converter and not the component.
 */
#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "Arvix/ECS/ArAuthoring.h"
#include "Ecs/Entity.h"
#include "Ecs/World.h"
#include "Engine/Audio/EventReference.h"
#include "Engine/Objects/ComponentOf.h"
#include "Game/Components/Player.h"

namespace Game {

// Marks the entity as the player's body, with the sound of its jump.
class PlayerAuthoring final : public engine::ComponentOf<PlayerAuthoring, Arvix::ECS::ArAuthoring<>> {
public:
    void Setup(ecs::Entity& entity) override {
        // Every Player field other than JumpSoundEvent takes its default here. If the world is not
        // found, nothing is written or logged.
        if (ecs::World* world = ecs::World::Find(entity.WorldId))
            world->Replace<Player>(entity, Player{.JumpSoundEvent = jumpSoundEvent});
    }

    void Set(engine::EventReference value) { jumpSoundEvent = value; }
    std::string_view TypeName() const override { return "PlayerAuthoring"; }

private:
    engine::EventReference jumpSoundEvent;

    BOOST_DESCRIBE_CLASS(PlayerAuthoring, (), (), (), (jumpSoundEvent))
};

} // namespace Game
