#pragma once

#include <boost/describe/class.hpp>

#include "Engine/Flow/ActionTask.h"

namespace Game {

// Stores whether the next start counts as the first run ("Is_First_Run").
class SetFirstRunActionTask final : public engine::ActionTask {
public:
    bool IsFirstRun = false;

    std::string Info() const override { return "Set First Run"; }

protected:
    void OnExecute() override;

    BOOST_DESCRIBE_CLASS(SetFirstRunActionTask, (engine::ActionTask), (IsFirstRun), (), ())
};

} // namespace Game
