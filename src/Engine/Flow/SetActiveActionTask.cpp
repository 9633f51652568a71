/*
 * Sets an object's active state in a single step: the task ends within OnExecute, failing with a
 * report when the target is empty.
 */
#include "Engine/Flow/SetActiveActionTask.h"

namespace engine {

std::string SetActiveActionTask::Info() const {
    return fmt::format("Set {} active {}", target.DisplayText(), active.DisplayText());
}

void SetActiveActionTask::OnExecute() {
    GameObject* object = target.Value().get();
    if (!object) {
        ReportProblem("has no object to set active");
        End(false);
        return;
    }
    object->SetActive(active.Value());
    End(true);
}

} // namespace engine
