#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "Arvix/ECS/ArAuthoring.h"
#include "Ecs/Entity.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Objects/ComponentOf.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Scenes/RefJson.h"
#include "Engine/Audio/EventReference.h"

namespace Game {

// Bounces along the up axis of colliderTransform, or of the object itself when none is set.
class TrampolineAuthoring final : public engine::ComponentOf<TrampolineAuthoring, Arvix::ECS::ArAuthoring<>> {
public:
    void Setup(ecs::Entity& entity) override;
    // The reference transform's up axis, now.
    engine::Vector2 GetJumpDirection() const;
    std::string_view TypeName() const override { return "TrampolineAuthoring"; }

    float jumpHeight = 6.0f;
    // Seconds.
    float jumpCooldown = 0.2f;
    float angularVelocity = 0.0f;
    engine::Ref<engine::Transform> colliderTransform;
    engine::EventReference jumpSoundEvent;
    engine::EventReference playerJumpSoundEvent;

private:
    const engine::Transform& Reference() const;

    BOOST_DESCRIBE_CLASS(TrampolineAuthoring, (),
                         (jumpHeight, jumpCooldown, angularVelocity, colliderTransform, jumpSoundEvent,
                          playerJumpSoundEvent),
                         (), ())
};

} // namespace Game
