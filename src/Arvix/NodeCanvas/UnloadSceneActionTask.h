#pragma once

#include <boost/describe/class.hpp>

#include "Arvix/NodeCanvas/ArSceneOperationTask.h"
#include "Arvix/Types/ArScene.h"
#include "Engine/Flow/BlackboardParam.h"

namespace Arvix::NodeCanvas {

// "Unload Scene": succeeds once the scene is unloaded; fails when the scenes service finishes
// without unloading it (it was not open).
class UnloadSceneActionTask final : public ArSceneOperationTask {
public:
    std::string Info() const override;

protected:
    void Start() override;
    std::string NotDone() const override;

private:
    engine::BlackboardParam<Types::ArScene> _scene;

    BOOST_DESCRIBE_CLASS(UnloadSceneActionTask, (ArSceneOperationTask), (), (), (_scene))
};

} // namespace Arvix::NodeCanvas
