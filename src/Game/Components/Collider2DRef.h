#pragma once

#include <boost/describe/class.hpp>

#include "Engine/Physics/Collider2D.h"
#include "Engine/Objects/Ref.h"

namespace Game {

// A collider of the entity, of any shape.
struct Collider2DRef {
    engine::Ref<engine::Collider2D> Collider2D{};
};
BOOST_DESCRIBE_STRUCT(Collider2DRef, (), (Collider2D))

} // namespace Game
