#pragma once

#include <boost/describe/class.hpp>

#include "Arvix/Events/ArEvent.h"
#include "Engine/Scenes/CallbackList.h"
#include "Game/Enums/TriggerType.h"

namespace Game {

// One reaction of a trigger receiver: the callbacks to run when EventName is relayed in one of the
// contact phases of TriggerType.
struct TriggerReceiverAction {
    Arvix::Events::ArEvent EventName;
    Game::TriggerType TriggerType{};
    engine::CallbackList EventAction;
};
BOOST_DESCRIBE_STRUCT(TriggerReceiverAction, (), (EventName, TriggerType, EventAction))

} // namespace Game
