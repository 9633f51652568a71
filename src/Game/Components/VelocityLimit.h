#pragma once

#include <boost/describe/class.hpp>

namespace Game {

// The body's speed is clamped to Limit (world units per second) each physics step.
struct VelocityLimit {
    float Limit = 0.0f;
};
BOOST_DESCRIBE_STRUCT(VelocityLimit, (), (Limit))

} // namespace Game
