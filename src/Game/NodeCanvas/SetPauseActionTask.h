/*
 * Ties the shared on/off task to the time service's pause switch, with the value to set held in
 * that base.
 */
#pragma once

#include <boost/describe/class.hpp>

#include "Game/Interfaces/ITimeService.h"
#include "Game/NodeCanvas/ServiceSwitchTask.h"

namespace Game {

using PauseSwitchTask = ServiceSwitchTask<ITimeService, &ITimeService::SetPause>;

// Pauses or resumes game time.
class SetPauseActionTask final : public PauseSwitchTask {
public:
    // "Pause" is only the label.
    SetPauseActionTask() : PauseSwitchTask("ITimeService", "Pause") {}

    BOOST_DESCRIBE_CLASS(SetPauseActionTask, (PauseSwitchTask), (), (), ())
};

} // namespace Game
