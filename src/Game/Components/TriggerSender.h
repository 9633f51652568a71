#pragma once

#include <vector>

#include <boost/describe/class.hpp>

#include "Game/Objects/TriggerEvent.h"

namespace Game {

// The relays of an object's trigger area (or laser beam): each passes its event to its receiver
// when an object with one of its tags enters, stays or leaves.
struct TriggerSender {
    std::vector<TriggerEvent> Event{};
};
BOOST_DESCRIBE_STRUCT(TriggerSender, (), (Event))

} // namespace Game
