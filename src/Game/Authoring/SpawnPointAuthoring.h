#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "Arvix/ECS/ArAuthoring.h"
#include "Arvix/ECS/ArEntity.h"
#include "Ecs/Entity.h"
#include "Engine/Flow/BehaviourTreeOwner.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Objects/ComponentOf.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Physics/BoxCollider2D.h"

namespace Game {

// The player's spawn point. With stickToGround_ it first drops onto the ground below (within 20
// units) so that a player of playerRadius_ stands on it. It also closes the level camera's left
// side: at its own x + cameraBorderOffset_ with manualCameraBorder_, else at border_'s x plus
// border_'s full width.
class SpawnPointAuthoring final : public engine::ComponentOf<SpawnPointAuthoring, Arvix::ECS::ArAuthoring<>> {
public:
    void Setup(ecs::Entity& entity) override;
    std::string_view TypeName() const override { return "SpawnPointAuthoring"; }

    float playerRadius_ = 0.666f;
    engine::Ref<Arvix::ECS::ArEntity> playerPrefab_;
    engine::Ref<engine::BoxCollider2D> border_;
    engine::Ref<engine::BehaviourTreeOwner> behaviourTreeOwner_;
    bool manualCameraBorder_ = false;
    float cameraBorderOffset_ = 0.0f;
    // Relative to the spawn point.
    engine::Vector2 startPosition_;
    bool stickToGround_ = true;

    BOOST_DESCRIBE_CLASS(SpawnPointAuthoring, (),
                         (playerRadius_, playerPrefab_, border_, behaviourTreeOwner_, manualCameraBorder_,
                          cameraBorderOffset_, startPosition_, stickToGround_),
                         (), ())
};

} // namespace Game
