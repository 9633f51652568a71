#pragma once

#include <boost/describe/class.hpp>

namespace Game {

// The attack animation reached its hit moment. State: kept until a system removes or replaces it.
// Marker.
struct CanAttack {};
BOOST_DESCRIBE_STRUCT(CanAttack, (), ())

} // namespace Game
