#pragma once

#include <boost/describe/class.hpp>

namespace Game {

// An obstacle that enemies see through when Transparent is set.
struct TransparentForEnemy {
    bool Transparent = false;
};
BOOST_DESCRIBE_STRUCT(TransparentForEnemy, (), (Transparent))

} // namespace Game
