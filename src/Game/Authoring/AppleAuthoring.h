/*
 * Copies the authored sound and object references into an Apple component on the entity, which
 * later code can read without this object.
 */
#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "Arvix/ECS/ArAuthoring.h"
#include "Ecs/Entity.h"
#include "Ecs/World.h"
#include "Engine/Audio/EventReference.h"
#include "Engine/Objects/ComponentOf.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Ref.h"
#include "Game/Components/Apple.h"

namespace Game {

// Holds the content-set values of an apple; Setup passes them on unchecked, so a reference left
// unset arrives unset.
class AppleAuthoring final : public engine::ComponentOf<AppleAuthoring, Arvix::ECS::ArAuthoring<>> {
public:
    void Setup(ecs::Entity& entity) override {
        // An unknown world id means no component is written.
        if (ecs::World* world = ecs::World::Find(entity.WorldId))
            world->Replace<Apple>(entity,
                                  Apple{.SoundEvent = soundEvent, .PickVFX = pickVFX, .TakenPrefab = takenPrefab_});
    }
    std::string_view TypeName() const override { return "AppleAuthoring"; }

    engine::Ref<engine::GameObject> pickVFX;
    engine::EventReference soundEvent;
    // Placed instead of the apple when it was already collected.
    engine::Ref<engine::GameObject> takenPrefab_;

    // Fields are described by their exact spelling, trailing underscore included, so renaming one
    // also changes its described name.
    BOOST_DESCRIBE_CLASS(AppleAuthoring, (), (pickVFX, soundEvent, takenPrefab_), (), ())
};

} // namespace Game
