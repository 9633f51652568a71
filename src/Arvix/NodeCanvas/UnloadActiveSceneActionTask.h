#pragma once

#include <boost/describe/class.hpp>

#include "Arvix/NodeCanvas/ArSceneOperationTask.h"
#include "Arvix/Types/ArScene.h"

namespace Arvix::NodeCanvas {

// "Unload Active Scene": unloads the active scene when the scenes service opened it and succeeds
// once it is unloaded; succeeds at once when the active scene is not one of the service's.
class UnloadActiveSceneActionTask final : public ArSceneOperationTask {
public:
    std::string Info() const override;

protected:
    void Start() override;
    std::string NotDone() const override;

private:
    Types::ArScene _unloading;

    BOOST_DESCRIBE_CLASS(UnloadActiveSceneActionTask, (ArSceneOperationTask), (), (), ())
};

} // namespace Arvix::NodeCanvas
