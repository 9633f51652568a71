#pragma once

#include <boost/describe/class.hpp>

#include "Ecs/Entity.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Audio/EventReference.h"

namespace Game {

// Launches the player or a trampoline projectile that enters it.
struct Spring {
    // The visual.
    engine::Ref<engine::Transform> GraphicTransform{};
    // The visual's rest local position.
    engine::Vector3 DefaultGraphicPosition{};
    // Launch speed.
    float Impulse = 0.0f;
    engine::Vector2 Direction{};
    // Seconds.
    float ReactionTime = 0.0f;
    // Seconds.
    float PushCooldown = 0.0f;
    bool CheckGround = false;
    bool Activate = false;
    float ReactionTimer = 0.0f;
    // The launched body.
    ecs::Entity PushEntity{};
    engine::EventReference JumpSoundEvent{};
};
BOOST_DESCRIBE_STRUCT(Spring, (),
                      (GraphicTransform, DefaultGraphicPosition, Impulse, Direction, ReactionTime, PushCooldown,
                       CheckGround, Activate, ReactionTimer, PushEntity, JumpSoundEvent))

} // namespace Game
