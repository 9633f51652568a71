#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "Arvix/ECS/ArAuthoring.h"
#include "Ecs/Entity.h"
#include "Ecs/World.h"
#include "Engine/Core/NotCopied.h"
#include "Engine/Objects/ComponentOf.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Scenes/RefJson.h"
#include "Game/Authoring/RemapPrivateRefs.h"
#include "Game/Components/Enemy.h"
#include "Engine/Audio/EventReference.h"

namespace Game {

// Marks a walking enemy in its default state, with the coin burst released at its death.
class EnemyAuthoring final : public engine::ComponentOf<EnemyAuthoring, Arvix::ECS::ArAuthoring<>> {
public:
    EnemyAuthoring() = default;

    void Setup(ecs::Entity& entity) override {
        entity_ = entity;
        if (ecs::World* world = ecs::World::Find(entity.WorldId))
            world->Replace<Enemy>(entity,
                                  Enemy{.CoinGenerator = coinGeneratorObject, .DeathSoundEvent = deathSoundEvent});
    }
    void RemapRefs(const engine::RefRemap& remap) override {
        ComponentOf::RemapRefs(remap);
        detail::RemapPrivateRefs(*this, remap);
    }

    // The null handle until converted.
    ecs::Entity Entity() const { return entity_; }
    std::string_view TypeName() const override { return "EnemyAuthoring"; }

private:
    engine::Ref<engine::GameObject> coinGeneratorObject;
    engine::EventReference deathSoundEvent;
    // A copy has not converted yet.
    engine::NotCopied<ecs::Entity> entity_;

    BOOST_DESCRIBE_CLASS(EnemyAuthoring, (), (), (), (coinGeneratorObject, deathSoundEvent))
};

} // namespace Game
