/*
 * Starts a scene load through the scenes service and lets the load callback end the action with
 * success.
 */
#include "Arvix/NodeCanvas/LoadSceneActionTask.h"

#include <fmt/format.h>

#include "Arvix/NodeCanvas/IdentifierParam.h"

namespace Arvix::NodeCanvas {

std::string LoadSceneActionTask::Info() const {
    return fmt::format("<color=green>Load</color> <color=yellow>{}</color> Scene", _scene.DisplayText());
}

void LoadSceneActionTask::Start() {
    // An empty parameter goes in as a none identifier. Watch keeps the returned task, so a load
    // that ends without the callback is noticed.
    Watch(_scenesService->LoadScene(IdentifierOf(_scene), SetActive,
                                    RunScope().Bind([this](const engine::SceneInstance&) { Succeed(); })));
}

std::string LoadSceneActionTask::NotDone() const {
    return fmt::format("scene '{}' was not loaded", _scene.DisplayText());
}

} // namespace Arvix::NodeCanvas
