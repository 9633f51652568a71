#pragma once

#include <boost/describe/class.hpp>

#include "Arvix/NodeCanvas/ArConditionTask.h"
#include "Arvix/Scenes/IArScenesService.h"
#include "Arvix/Types/ArScene.h"
#include "Engine/Flow/BlackboardParam.h"

namespace Arvix::NodeCanvas {

// "Loaded Scene": with a scene chosen, true while that scene is loaded. With none chosen (when the
// graph starts), true for the check after any scene finishes loading.
class LoadedSceneConditionTask final : public ArConditionTask {
public:
    engine::BlackboardParam<Types::ArScene> Scene;

    void Init(Core::IArContainer* container) override;
    std::string Info() const override;

protected:
    bool OnEvaluate() override;

private:
    Scenes::IArScenesService* _scenesService = nullptr;

    BOOST_DESCRIBE_CLASS(LoadedSceneConditionTask, (ArConditionTask), (Scene), (), ())
};

} // namespace Arvix::NodeCanvas
