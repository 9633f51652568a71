#pragma once

#include <boost/describe/class.hpp>

#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Objects/Ref.h"

namespace Game {

// The entity's rigid body; the engine owns it.
struct Rigidbody2DRef {
    engine::Ref<engine::Rigidbody2D> Rigidbody2D{};
};
BOOST_DESCRIBE_STRUCT(Rigidbody2DRef, (), (Rigidbody2D))

} // namespace Game
