#pragma once

#include <boost/describe/class.hpp>

#include "Engine/Flow/ActionTask.h"

namespace Game {

// Succeeds and does nothing: the instance of the create task releases itself once it stops.
class ReleaseFMODEventActionTask final : public engine::ActionTask {
protected:
    void OnExecute() override { End(true); }

    BOOST_DESCRIBE_CLASS(ReleaseFMODEventActionTask, (engine::ActionTask), (), (), ())
};

} // namespace Game
