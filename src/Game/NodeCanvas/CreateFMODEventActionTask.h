#pragma once

#include <string>

#include <boost/describe/class.hpp>

#include "Engine/Audio/EventInstance.h"
#include "Engine/Flow/ActionTask.h"
#include "Engine/Flow/BlackboardParam.h"

namespace Game {

// Starts an instance of the flow's fixed audio event and hands it out. The instance is released
// once it has stopped, so a finished sound does not keep its voice for the rest of the run.
class CreateFMODEventActionTask final : public engine::ActionTask {
public:
    // Shown in the label only; it does not choose the event.
    std::string FMODEvent;
    engine::BlackboardParam<engine::EventInstance> OutEventInstance;

    static constexpr const char* EventId = "204dca78-7f21-4eda-b41a-f2e96634fd4a";
    // How often a started instance is checked for having stopped, in unscaled seconds.
    static constexpr float StopCheckSeconds = 0.1f;

    std::string Info() const override { return "Create " + FMODEvent; }

protected:
    void OnExecute() override;

    BOOST_DESCRIBE_CLASS(CreateFMODEventActionTask, (engine::ActionTask), (FMODEvent, OutEventInstance), (), ())
};

// Releases the instance as soon as it is found stopped; checks again later while it plays.
void ReleaseWhenStopped(engine::EventInstance instance, float checkSeconds);

} // namespace Game
