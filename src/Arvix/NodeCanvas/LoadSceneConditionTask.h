#pragma once

#include <boost/describe/class.hpp>

#include "Arvix/NodeCanvas/ArConditionTask.h"
#include "Arvix/Types/ArScene.h"
#include "Engine/Flow/BlackboardParam.h"

namespace Arvix::NodeCanvas {

// "Load Scene": true for the check after the scene (any scene when none is chosen) starts
// loading; false otherwise.
class LoadSceneConditionTask final : public ArConditionTask {
public:
    engine::BlackboardParam<Types::ArScene> Scene;

    void Init(Core::IArContainer* container) override;
    std::string Info() const override;

protected:
    bool OnEvaluate() override { return false; }

    BOOST_DESCRIBE_CLASS(LoadSceneConditionTask, (ArConditionTask), (Scene), (), ())
};

} // namespace Arvix::NodeCanvas
