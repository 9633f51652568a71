#pragma once

#include <boost/describe/class.hpp>

#include "Arvix/NodeCanvas/ArActionTask.h"
#include "Arvix/NodeCanvas/SceneOperation.h"
#include "Arvix/Scenes/IArScenesService.h"
#include "Arvix/Types/ArScene.h"

namespace Arvix::NodeCanvas {

// "Reload Active Scene": reloads the active scene and succeeds once it is loaded again; fails
// when the scenes service finishes without reloading (no registered scene is active).
class ReloadSceneActionTask final : public ArActionTask {
public:
    void Init(Core::IArContainer* container) override;
    std::string Info() const override;

protected:
    void OnExecute() override;
    void OnUpdate() override;
    void OnStop(bool interrupted) override;

private:
    void EndIfAbandoned();

    Scenes::IArScenesService* _scenesService = nullptr;
    SceneOperation _operation;
    Types::ArScene _reloading;

    BOOST_DESCRIBE_CLASS(ReloadSceneActionTask, (ArActionTask), (), (), ())
};

} // namespace Arvix::NodeCanvas
