#pragma once

#include <vector>

#include <boost/describe/class.hpp>

#include "Game/Objects/TriggerReceiverAction.h"

namespace Game {

// The reactions of an object to relayed trigger events.
struct TriggerReceiver {
    std::vector<TriggerReceiverAction> Actions{};

    // A fresh receiver never runs a removed one's callbacks.
    static void Reset(TriggerReceiver& value) { value.Actions = {}; }
};
BOOST_DESCRIBE_STRUCT(TriggerReceiver, (), (Actions))

} // namespace Game
