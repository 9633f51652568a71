#pragma once

#include <boost/describe/class.hpp>

#include "Arvix/NodeCanvas/ArSceneOperationTask.h"
#include "Arvix/Types/ArScene.h"
#include "Engine/Flow/BlackboardParam.h"

namespace Arvix::NodeCanvas {

// "Load Scene": loads the scene additively (active when asked) and succeeds once it is loaded;
// fails when the scenes service finishes without loading it.
class LoadSceneActionTask final : public ArSceneOperationTask {
public:
    bool SetActive = false;

    std::string Info() const override;

protected:
    void Start() override;
    std::string NotDone() const override;

private:
    engine::BlackboardParam<Types::ArScene> _scene;

    BOOST_DESCRIBE_CLASS(LoadSceneActionTask, (ArSceneOperationTask), (SetActive), (), (_scene))
};

} // namespace Arvix::NodeCanvas
