#pragma once

#include <boost/describe/class.hpp>

namespace Game {

// Whether the input reversed direction and is still held. State: replaced each physics step.
struct PlayerMoveInputSwitch {
    bool MoveInputSwitched = false;
};
BOOST_DESCRIBE_STRUCT(PlayerMoveInputSwitch, (), (MoveInputSwitched))

} // namespace Game
