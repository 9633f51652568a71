/*
 * Links an entity to its circle collider by reference; members not listed in BOOST_DESCRIBE_STRUCT
 * stay invisible to reflection.
 */
#pragma once

#include <boost/describe/class.hpp>

#include "Engine/Physics/CircleCollider2D.h"
#include "Engine/Objects/Ref.h"

namespace Game {

// The entity's circle collider.
struct CircleCollider2DRef {
    engine::Ref<engine::CircleCollider2D> CircleCollider2D{};
};
BOOST_DESCRIBE_STRUCT(CircleCollider2DRef, (), (CircleCollider2D))

} // namespace Game
