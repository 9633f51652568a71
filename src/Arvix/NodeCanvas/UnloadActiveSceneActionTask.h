#pragma once

#include <boost/describe/class.hpp>

#include "Arvix/NodeCanvas/ArActionTask.h"
#include "Arvix/NodeCanvas/SceneOperation.h"
#include "Arvix/Scenes/IArScenesService.h"
#include "Arvix/Types/ArScene.h"

namespace Arvix::NodeCanvas {

// "Unload Active Scene": unloads the active scene when the scenes service opened it and succeeds
// once it is unloaded; succeeds at once when the active scene is not one of the service's.
class UnloadActiveSceneActionTask final : public ArActionTask {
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
    Types::ArScene _unloading;

    BOOST_DESCRIBE_CLASS(UnloadActiveSceneActionTask, (ArActionTask), (), (), ())
};

} // namespace Arvix::NodeCanvas
