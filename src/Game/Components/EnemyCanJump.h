#pragma once

#include <boost/describe/class.hpp>

namespace Game {

// An enemy that can jump, with this impulse.
struct EnemyCanJump {
    float JumpImpulse = 0.0f;
};
BOOST_DESCRIBE_STRUCT(EnemyCanJump, (), (JumpImpulse))

} // namespace Game
