/*
 * Compares the state of the chosen screen with Closing at each check, with no subscription and no
 * stored state.
 */
#pragma once

#include <boost/describe/class.hpp>

#include "Arvix/NodeCanvas/ArConditionTask.h"
#include "Arvix/NodeCanvas/ArScreenTask.h"

namespace Arvix::NodeCanvas {

// "Close Screen": true while the screen is closing.
class CloseScreenConditionTask final : public ArScreenTask<ArConditionTask> {
public:
    std::string Info() const override;

protected:
    // A screen that enters and leaves Closing between two checks goes unnoticed.
    bool OnEvaluate() override { return ScreenState() == UI::ArScreenState::Closing; }

    BOOST_DESCRIBE_CLASS(CloseScreenConditionTask, (ArScreenTask<ArConditionTask>), (), (), ())
};

} // namespace Arvix::NodeCanvas
