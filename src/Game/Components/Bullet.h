#pragma once

#include <boost/describe/class.hpp>

#include "Engine/Math/Vector2.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Ref.h"

namespace Game {

// A projectile. Direction is set by whoever fires it; a bullet nobody aims stays where it is.
struct Bullet {
    engine::Vector2 Direction{};
    float Speed = 0.0f;
    bool UseGravity = false;
    // Seconds of flight before the bullet removes itself.
    float AutoDestroyCooldown = 0.0f;
    // Inactive until the bullet hits.
    engine::Ref<engine::GameObject> BulletCollisionVFX{};
};
BOOST_DESCRIBE_STRUCT(Bullet, (), (Direction, Speed, UseGravity, AutoDestroyCooldown, BulletCollisionVFX))

} // namespace Game
