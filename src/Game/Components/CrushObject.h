#pragma once

#include <boost/describe/class.hpp>

namespace Game {

// A body destroyed when squeezed harder than CrushImpulse between two bodies, one of them CanCrush.
struct CrushObject {
    float CrushImpulse = 0.0f;
};
BOOST_DESCRIBE_STRUCT(CrushObject, (), (CrushImpulse))

} // namespace Game
