#pragma once

#include <boost/describe/class.hpp>

#include "Arvix/NodeCanvas/ArActionTask.h"
#include "Arvix/NodeCanvas/SceneOperation.h"
#include "Arvix/Scenes/IArScenesService.h"
#include "Arvix/Types/ArScene.h"
#include "Engine/Flow/BlackboardParam.h"

namespace Arvix::NodeCanvas {

// "Unload Scene": succeeds once the scene is unloaded; fails when the scenes service finishes
// without unloading it (it was not open).
class UnloadSceneActionTask final : public ArActionTask {
public:
    void Init(Core::IArContainer* container) override;
    std::string Info() const override;

protected:
    void OnExecute() override;
    void OnUpdate() override;
    void OnStop(bool interrupted) override;

private:
    void EndIfAbandoned();

    engine::BlackboardParam<Types::ArScene> _scene;
    Scenes::IArScenesService* _scenesService = nullptr;
    SceneOperation _operation;

    BOOST_DESCRIBE_CLASS(UnloadSceneActionTask, (ArActionTask), (), (), (_scene))
};

} // namespace Arvix::NodeCanvas
