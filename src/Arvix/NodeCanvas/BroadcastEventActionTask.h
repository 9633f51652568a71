#pragma once

#include <boost/describe/class.hpp>

#include "Arvix/Events/ArEvent.h"
#include "Arvix/Events/IArEventsService.h"
#include "Arvix/NodeCanvas/ArActionTask.h"
#include "Engine/Flow/BlackboardParam.h"

namespace Arvix::NodeCanvas {

// "Broadcast Event": broadcasts the event with no arguments and succeeds at once.
class BroadcastEventActionTask final : public ArActionTask {
public:
    engine::BlackboardParam<Events::ArEvent> Event;

    void Init(Core::IArContainer* container) override;
    std::string Info() const override;

protected:
    void OnExecute() override;

private:
    Events::IArEventsService* _eventsCommand = nullptr;

    BOOST_DESCRIBE_CLASS(BroadcastEventActionTask, (ArActionTask), (Event), (), ())
};

} // namespace Arvix::NodeCanvas
