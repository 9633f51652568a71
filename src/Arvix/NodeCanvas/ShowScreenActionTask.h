#pragma once

#include <boost/describe/class.hpp>

#include "Arvix/NodeCanvas/ArActionTask.h"
#include "Arvix/NodeCanvas/ArScreenTask.h"

namespace Arvix::NodeCanvas {

// "Show Screen": asks the screens service to show the screen and succeeds at once.
class ShowScreenActionTask final : public ArScreenTask<ArActionTask> {
public:
    std::string Info() const override;

protected:
    void OnExecute() override;

    BOOST_DESCRIBE_CLASS(ShowScreenActionTask, (ArScreenTask<ArActionTask>), (), (), ())
};

} // namespace Arvix::NodeCanvas
