#pragma once

#include <boost/describe/class.hpp>

namespace Game {

// Marker: present while the entity's VisibilityBounds intersect the main camera's view.
struct IsVisible {};
BOOST_DESCRIBE_STRUCT(IsVisible, (), ())

} // namespace Game
