#pragma once

#include <cstdint>

#include <boost/describe/enum.hpp>

namespace Game {

// Animations of an enemy.
// Stored values are fixed: content refers to them by number.
enum class EnemyAnimationState : std::int32_t {
    Idle = 0,
    Walk = 1,
    Run = 2,
    Attack = 3,
    Death = 4,
    Shock = 5,
    LostTarget = 6,
    Fall = 7,
    FallHorizontal = 8,
    Swim = 9,
    Reaction = 10,
    Jump = 11,
    Obstacle = 12,
};
BOOST_DESCRIBE_ENUM(EnemyAnimationState, Idle, Walk, Run, Attack, Death, Shock, LostTarget, Fall, FallHorizontal, Swim,
                    Reaction, Jump, Obstacle)

} // namespace Game
