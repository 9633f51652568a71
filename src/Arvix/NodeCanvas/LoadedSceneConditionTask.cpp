/*
 * Works in one of two modes: with a scene chosen it polls the service, with none it waits for the
 * loaded event.
 */
#include "Arvix/NodeCanvas/LoadedSceneConditionTask.h"

#include <fmt/format.h>

#include "Arvix/NodeCanvas/IdentifierParam.h"
#include "Arvix/NodeCanvas/TaskServices.h"

namespace Arvix::NodeCanvas {

void LoadedSceneConditionTask::Init(Core::IArContainer* container) {
    _scenesService = detail::RequireService<Scenes::IArScenesService>(container, "IArScenesService");
    // The mode is fixed here: with a scene chosen at Init nothing is subscribed, even if the
    // parameter is emptied later.
    if (!IsNoneIdentifier(Scene)) return;
    Scope().Add(
        _scenesService->OnSceneLoaded().Subscribe(Scope().Bind([this](const Types::ArScene&) { YieldOnce(true); })));
}

std::string LoadedSceneConditionTask::Info() const { return fmt::format("Loaded {} Scene", Scene.DisplayText()); }

bool LoadedSceneConditionTask::OnEvaluate() {
    // Without a scene, the true result comes from the listener's YieldOnce.
    if (IsNoneIdentifier(Scene)) return false;
    return _scenesService->IsLoaded(IdentifierOf(Scene));
}

} // namespace Arvix::NodeCanvas
