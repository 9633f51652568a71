#pragma once

#include <memory>
#include <vector>

#include <boost/describe/class.hpp>

#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Ref.h"

namespace Game {

// The objects are placed evenly on a circle around the entity and turned around it.
struct CirclePathMovementObjects {
    // Degrees per second.
    float Speed = 0.0f;
    float Radius = 0.0f;
    // Degrees.
    float AngleOffset = 0.0f;
    // The converter's own list, shared; never null.
    std::shared_ptr<std::vector<engine::Ref<engine::GameObject>>> Objects =
        std::make_shared<std::vector<engine::Ref<engine::GameObject>>>();
};
BOOST_DESCRIBE_STRUCT(CirclePathMovementObjects, (), (Speed, Radius, AngleOffset, Objects))

} // namespace Game
