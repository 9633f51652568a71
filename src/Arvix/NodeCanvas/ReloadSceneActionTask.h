#pragma once

#include <boost/describe/class.hpp>

#include "Arvix/NodeCanvas/ArSceneOperationTask.h"
#include "Arvix/Types/ArScene.h"

namespace Arvix::NodeCanvas {

// "Reload Active Scene": reloads the active scene and succeeds once it is loaded again; fails
// when the scenes service finishes without reloading (no registered scene is active).
class ReloadSceneActionTask final : public ArSceneOperationTask {
public:
    std::string Info() const override;

protected:
    void Start() override;
    std::string NotDone() const override;

private:
    Types::ArScene _reloading;

    BOOST_DESCRIBE_CLASS(ReloadSceneActionTask, (ArSceneOperationTask), (), (), ())
};

} // namespace Arvix::NodeCanvas
