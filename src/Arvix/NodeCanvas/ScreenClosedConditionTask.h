/*
 * Reads the chosen screen's state at each check and accepts Closed alone, keeping nothing between
 * checks.
 */
#pragma once

#include <boost/describe/class.hpp>

#include "Arvix/NodeCanvas/ArConditionTask.h"
#include "Arvix/NodeCanvas/ArScreenTask.h"

namespace Arvix::NodeCanvas {

// "Screen Closed": true while the screen is closed.
class ScreenClosedConditionTask final : public ArScreenTask<ArConditionTask> {
public:
    std::string Info() const override;

protected:
    // A screen that is still Closing gives false; CloseScreenConditionTask covers that phase.
    bool OnEvaluate() override { return ScreenState() == UI::ArScreenState::Closed; }

    BOOST_DESCRIBE_CLASS(ScreenClosedConditionTask, (ArScreenTask<ArConditionTask>), (), (), ())
};

} // namespace Arvix::NodeCanvas
