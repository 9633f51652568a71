#pragma once

#include <memory>
#include <vector>

#include <boost/describe/class.hpp>

#include "Arvix/Events/ArEvent.h"
#include "Arvix/Guids/ArGUIDAuthoring.h"
#include "Arvix/Tags/ArTag.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Scenes/RefJson.h"

namespace Game {

// One relay of a trigger sender as authored: when an object with one of the tags touches the
// sender, EventName is relayed to the receiver.
struct TriggerSenderEvent {
    // The receiving converter (its persistent identifier names the receiver); may be empty.
    engine::Ref<Arvix::Guids::ArGUIDAuthoring> Receiver;
    Arvix::Events::ArEvent EventName;
    // Shared with the run-time relays made from this one; nothing changes it after loading.
    std::shared_ptr<std::vector<Arvix::Tags::ArTag>> Tag = std::make_shared<std::vector<Arvix::Tags::ArTag>>();
};
BOOST_DESCRIBE_STRUCT(TriggerSenderEvent, (), (Receiver, EventName, Tag))

} // namespace Game
