/*
 * Reads the chosen screen's state at each check and accepts Shown alone, keeping nothing between
 * checks.
 */
#pragma once

#include <boost/describe/class.hpp>

#include "Arvix/NodeCanvas/ArConditionTask.h"
#include "Arvix/NodeCanvas/ArScreenTask.h"

namespace Arvix::NodeCanvas {

// "Screen Shown": true while the screen is shown.
class ScreenShownConditionTask final : public ArScreenTask<ArConditionTask> {
public:
    std::string Info() const override;

protected:
    // A screen that is still Showing gives false; ShowScreenConditionTask covers that phase.
    bool OnEvaluate() override { return ScreenState() == UI::ArScreenState::Shown; }

    BOOST_DESCRIBE_CLASS(ScreenShownConditionTask, (ArScreenTask<ArConditionTask>), (), (), ())
};

} // namespace Arvix::NodeCanvas
