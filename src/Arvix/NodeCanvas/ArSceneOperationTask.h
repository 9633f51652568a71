#pragma once

#include <string>

#include "Arvix/Core/IArContainer.h"
#include "Arvix/NodeCanvas/ArActionTask.h"
#include "Arvix/NodeCanvas/SceneOperation.h"
#include "Arvix/Scenes/IArScenesService.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Tq/Async/Task.h"

namespace Arvix::NodeCanvas {

// What the scene actions share: one scenes-service operation per run, which ends the action with
// success when the service calls back and with failure when the service gives up without calling
// back. Registered with the type registry (RegisterType) before the tasks deriving from it.
class ArSceneOperationTask : public ArActionTask {
public:
    void Init(Core::IArContainer* container) override;

    static void RegisterType(engine::TypeRegistry& registry);

protected:
    // Starts this run's operation: called with the watch cleared, so a callback that comes inside
    // the service call counts.
    virtual void Start() = 0;
    // What was not done, for the report of an abandoned operation ("scene 'X' was not loaded").
    virtual std::string NotDone() const = 0;

    template <class T>
    void Watch(Tq::Async::Task<T> task) {
        _operation.Watch(std::move(task));
        EndIfAbandoned();
    }
    // The service's callback.
    void Succeed() {
        _operation.CalledBack();
        End(true);
    }

    Scenes::IArScenesService* _scenesService = nullptr;

private:
    void OnExecute() final;
    void OnUpdate() final;
    void OnStop(bool interrupted) final;
    void EndIfAbandoned();

    SceneOperation _operation;
};

} // namespace Arvix::NodeCanvas
