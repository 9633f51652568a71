/*
 * Subscribes to the scenes service's load-start event and turns a matching scene into one true
 * check through YieldOnce.
 */
#include "Arvix/NodeCanvas/LoadSceneConditionTask.h"

#include <fmt/format.h>

#include "Arvix/NodeCanvas/IdentifierParam.h"
#include "Arvix/NodeCanvas/TaskServices.h"
#include "Arvix/Scenes/IArScenesService.h"

namespace Arvix::NodeCanvas {

void LoadSceneConditionTask::Init(Core::IArContainer* container) {
    auto* scenes = detail::RequireService<Scenes::IArScenesService>(container, "IArScenesService");
    Scope().Add(scenes->OnSceneLoad().Subscribe(Scope().Bind([this](const Types::ArScene& loading) {
        // Scene is read at each event, not once in Init, so a changed parameter counts from the
        // next load.
        if (IsNoneIdentifier(Scene) || IdentifierOf(Scene) == loading) YieldOnce(true);
    })));
}

std::string LoadSceneConditionTask::Info() const { return fmt::format("Load {} Scene", Scene.DisplayText()); }

} // namespace Arvix::NodeCanvas
