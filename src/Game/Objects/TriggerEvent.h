#pragma once

#include <memory>
#include <vector>

#include "Arvix/Core/Guid.h"
#include "Arvix/Events/ArEvent.h"
#include "Arvix/Tags/ArTag.h"
#include "Game/Objects/TriggerSenderEvent.h"

namespace Game {

// The run-time form of a trigger relay.
struct TriggerEvent {
    // The receiver's persistent identifier; empty (all zero) when the relay has no receiver.
    Arvix::Core::Guid GuidReceiver;
    Arvix::Events::ArEvent EventName;
    // The same list object as the authored relay's (a shared empty one when the relay has none);
    // never null.
    std::shared_ptr<const std::vector<Arvix::Tags::ArTag>> Tag;

    TriggerEvent();
    explicit TriggerEvent(const TriggerSenderEvent& value);
};

} // namespace Game
