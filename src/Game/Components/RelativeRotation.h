#pragma once

#include <boost/describe/class.hpp>

#include "Engine/Math/Vector2.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Ref.h"

namespace Game {

// Turns the entity's transform as the parent's body travels.
struct RelativeRotation {
    engine::Ref<engine::GameObject> ParentObject{};
    float RelativeMultiplier = 0.0f;
    // The parent's last world position.
    engine::Vector2 PrevPosition{};
};
BOOST_DESCRIBE_STRUCT(RelativeRotation, (), (ParentObject, RelativeMultiplier, PrevPosition))

} // namespace Game
