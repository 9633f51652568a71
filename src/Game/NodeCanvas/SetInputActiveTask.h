/*
 * Ties the shared on/off task to the input service's switch; the value to set comes from that
 * base.
 */
#pragma once

#include <boost/describe/class.hpp>

#include "Game/NodeCanvas/ServiceSwitchTask.h"
#include "Game/Services/Input/IInputService.h"

namespace Game {

using InputSwitchTask = ServiceSwitchTask<IInputService, &IInputService::SetIsActive>;

// Switches all player input on or off.
class SetInputActiveTask final : public InputSwitchTask {
public:
    // The first name must match the container's binding.
    SetInputActiveTask() : InputSwitchTask("IInputService", "Input") {}

    BOOST_DESCRIBE_CLASS(SetInputActiveTask, (InputSwitchTask), (), (), ())
};

} // namespace Game
