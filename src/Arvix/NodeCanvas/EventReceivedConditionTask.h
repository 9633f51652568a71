#pragma once

#include <boost/describe/class.hpp>

#include "Arvix/Events/ArEvent.h"
#include "Arvix/Events/IArEventsService.h"
#include "Arvix/NodeCanvas/ArConditionTask.h"
#include "Engine/Flow/BlackboardParam.h"

namespace Arvix::NodeCanvas {

// "Event Received": listens (with no arguments) to the event chosen when the graph starts and is
// true for the check after each broadcast of it; false otherwise. The listener is removed when
// the graph stops.
class EventReceivedConditionTask final : public ArConditionTask {
public:
    engine::BlackboardParam<Events::ArEvent> Event;

    void Init(Core::IArContainer* container) override;
    std::string Info() const override;

protected:
    bool OnEvaluate() override { return false; }

private:
    Events::IArEventsService* _eventsListener = nullptr;

    BOOST_DESCRIBE_CLASS(EventReceivedConditionTask, (ArConditionTask), (Event), (), ())
};

} // namespace Arvix::NodeCanvas
