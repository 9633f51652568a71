#pragma once

#include <boost/describe/class.hpp>

#include "Engine/Physics/BoxCollider2D.h"
#include "Engine/Objects/Ref.h"

namespace Game {

// The entity's box collider.
struct BoxCollider2DRef {
    engine::Ref<engine::BoxCollider2D> BoxCollider2D{};
};
BOOST_DESCRIBE_STRUCT(BoxCollider2DRef, (), (BoxCollider2D))

} // namespace Game
