/*
 * Runs one scene operation per execution of the action. OnExecute clears the old watch and calls
 * Start; afterwards either the service's callback ends the action or a check finds the operation
 * abandoned.
 */
#include "Arvix/NodeCanvas/ArSceneOperationTask.h"

#include <fmt/format.h>

#include "Arvix/NodeCanvas/TaskServices.h"
#include "Engine/Reflection/ClassBuilder.h"

namespace Arvix::NodeCanvas {

void ArSceneOperationTask::Init(Core::IArContainer* container) {
    _scenesService = detail::RequireService<Scenes::IArScenesService>(container, "IArScenesService");
}

void ArSceneOperationTask::RegisterType(engine::TypeRegistry& registry) {
    if (registry.Find<ArSceneOperationTask>()) return;
    engine::ClassBuilder<ArSceneOperationTask> type("ArSceneOperationTask");
    type.Bases<ArActionTask>();
    registry.Register(std::move(type).Build());
}

void ArSceneOperationTask::OnExecute() {
    _operation.Reset();
    Start();
}

// Catches an operation given up after Watch made its first check.
void ArSceneOperationTask::OnUpdate() { EndIfAbandoned(); }

// Drops the watch, so a stopped run cannot report a problem later.
void ArSceneOperationTask::OnStop(bool) { _operation.Reset(); }

void ArSceneOperationTask::EndIfAbandoned() {
    if (auto reason = _operation.Abandoned()) {
        ReportProblem(fmt::format("{}: {}", NotDone(), *reason));
        End(false);
    }
}

} // namespace Arvix::NodeCanvas
