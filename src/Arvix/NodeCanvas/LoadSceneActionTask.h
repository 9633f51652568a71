#pragma once

#include <boost/describe/class.hpp>

#include "Arvix/NodeCanvas/ArActionTask.h"
#include "Arvix/NodeCanvas/SceneOperation.h"
#include "Arvix/Scenes/IArScenesService.h"
#include "Arvix/Types/ArScene.h"
#include "Engine/Flow/BlackboardParam.h"

namespace Arvix::NodeCanvas {

// "Load Scene": loads the scene additively (active when asked) and succeeds once it is loaded;
// fails when the scenes service finishes without loading it.
class LoadSceneActionTask final : public ArActionTask {
public:
    bool SetActive = false;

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

    BOOST_DESCRIBE_CLASS(LoadSceneActionTask, (ArActionTask), (SetActive), (), (_scene))
};

} // namespace Arvix::NodeCanvas
