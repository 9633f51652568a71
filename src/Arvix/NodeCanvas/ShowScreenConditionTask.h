/*
 * Compares the state of the chosen screen with Showing at each check, with no subscription and no
 * stored state.
 */
#pragma once

#include <boost/describe/class.hpp>

#include "Arvix/NodeCanvas/ArConditionTask.h"
#include "Arvix/NodeCanvas/ArScreenTask.h"

namespace Arvix::NodeCanvas {

// "Show Screen": true while the screen is showing.
class ShowScreenConditionTask final : public ArScreenTask<ArConditionTask> {
public:
    std::string Info() const override;

protected:
    // Turns false again once the screen is Shown, so a check that comes late misses the phase.
    bool OnEvaluate() override { return ScreenState() == UI::ArScreenState::Showing; }

    BOOST_DESCRIBE_CLASS(ShowScreenConditionTask, (ArScreenTask<ArConditionTask>), (), (), ())
};

} // namespace Arvix::NodeCanvas
