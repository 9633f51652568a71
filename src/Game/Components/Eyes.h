#pragma once

#include <boost/describe/class.hpp>

#include "Engine/Objects/Ref.h"
#include "Engine/Objects/Transform.h"

namespace Game {

// The pupil is moved towards the player by (player position - eye position) * power, at most
// maxDistance from its rest.
struct Eyes {
    float power = 0.0f;
    float maxDistance = 0.0f;
    // The pupil, a child of the eye.
    engine::Ref<engine::Transform> transform{};
};
BOOST_DESCRIBE_STRUCT(Eyes, (), (power, maxDistance, transform))

} // namespace Game
