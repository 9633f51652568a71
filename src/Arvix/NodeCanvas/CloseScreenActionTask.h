#pragma once

#include <boost/describe/class.hpp>

#include "Arvix/NodeCanvas/ArActionTask.h"
#include "Arvix/NodeCanvas/ArScreenTask.h"

namespace Arvix::NodeCanvas {

// "Close Screen": asks the screens service to close the screen and succeeds at once.
class CloseScreenActionTask final : public ArScreenTask<ArActionTask> {
public:
    std::string Info() const override;

protected:
    void OnExecute() override;

    BOOST_DESCRIBE_CLASS(CloseScreenActionTask, (ArScreenTask<ArActionTask>), (), (), ())
};

} // namespace Arvix::NodeCanvas
