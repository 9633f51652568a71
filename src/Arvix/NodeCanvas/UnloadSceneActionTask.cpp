/*
 * Starts an unload of the chosen scene and lets the unload callback end the action with success.
 */
#include "Arvix/NodeCanvas/UnloadSceneActionTask.h"

#include <fmt/format.h>

#include "Arvix/NodeCanvas/IdentifierParam.h"

namespace Arvix::NodeCanvas {

std::string UnloadSceneActionTask::Info() const {
    return fmt::format("<color=red>Unload</color> <color=yellow>{}</color> Scene", _scene.DisplayText());
}

void UnloadSceneActionTask::Start() {
    // The service gives no callback for a scene that is not open; Watch keeps the task so that
    // this end is noticed.
    Watch(_scenesService->UnloadScene(IdentifierOf(_scene), RunScope().Bind([this] { Succeed(); })));
}

std::string UnloadSceneActionTask::NotDone() const {
    return fmt::format("scene '{}' was not unloaded", _scene.DisplayText());
}

} // namespace Arvix::NodeCanvas
