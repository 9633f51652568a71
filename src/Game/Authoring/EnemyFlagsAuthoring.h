/*
 * Stores the authored flags on the entity and derives from them whether it also gets CanMove.
 */
#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "Arvix/ECS/ArAuthoring.h"
#include "Ecs/Entity.h"
#include "Ecs/World.h"
#include "Engine/Objects/ComponentOf.h"
#include "Game/Components/CanMove.h"
#include "Game/Components/EnemyFlagsRef.h"
#include "Game/Enums/EnemyFlagsExtensions.h"

namespace Game {

// Writes the enemy's flags; an enemy that is neither asleep nor static may walk from the start.
class EnemyFlagsAuthoring final : public engine::ComponentOf<EnemyFlagsAuthoring, Arvix::ECS::ArAuthoring<>> {
public:
    void Setup(ecs::Entity& entity) override {
        ecs::World* world = ecs::World::Find(entity.WorldId);
        if (!world) return;
        // Written whatever the flags are; only the marker below depends on them.
        world->Replace<EnemyFlagsRef>(entity, EnemyFlagsRef{.Flags = flags});
        // Both flags must be clear: Sleep alone, Static alone or the two together each skip the
        // marker. A CanMove already present is not taken away.
        if (!EnemyFlagsExtensions::IsSet(flags, EnemyFlags::Sleep) &&
            !EnemyFlagsExtensions::IsSet(flags, EnemyFlags::Static))
            world->AddIfAbsent<CanMove>(entity);
    }
    std::string_view TypeName() const override { return "EnemyFlagsAuthoring"; }

private:
    EnemyFlags flags{};

    BOOST_DESCRIBE_CLASS(EnemyFlagsAuthoring, (), (), (), (flags))
};

} // namespace Game
