/*
 * Makes the flow module's owner components, task bases and concrete tasks known to their
 * registries. Components go to the component registry and concrete tasks to the task factory,
 * while the bases are built and put into the global type registry directly. A static flag makes a
 * second call return at once.
 */
#include "Engine/Flow/RegisterFlowTypes.h"

#include "Engine/Flow/BehaviourTreeOwner.h"
#include "Engine/Flow/MoveToActionTask.h"
#include "Engine/Flow/SetActiveActionTask.h"
#include "Engine/Flow/StateMachineOwner.h"
#include "Engine/Flow/TaskFactory.h"
#include "Engine/Flow/WaitActionTask.h"
#include "Engine/Flow/KeyReleasedConditionTask.h"
#include "Engine/Reflection/ClassBuilder.h"
#include "Engine/Scenes/ComponentRegistry.h"

namespace engine {
namespace {

// A task base as the container sees it: its bases, and never created by name.
template <class T, class Base>
void RegisterTaskBase(const char* name) {
    TypeRegistry& types = TypeRegistry::Global();
    if (types.Find<T>()) return;
    ClassBuilder<T> builder(name);
    builder.template Bases<Base>();
    ClassInfo info = std::move(builder).Build();
    // With both functions cleared, the entry still describes the type and its base but offers no
    // way to create or destroy an instance.
    info.create = nullptr;
    info.destroy = nullptr;
    types.Register(std::move(info));
}

} // namespace

void RegisterFlowTypes() {
    static bool registered = false;
    if (registered) return;
    // Set before the work, so a call made while registration is under way returns too.
    registered = true;

    ComponentRegistry::Register<StateMachineOwner>("StateMachineOwner");
    ComponentRegistry::Register<BehaviourTreeOwner>("BehaviourTreeOwner");

    RegisterTaskBase<Task, RootObject>("FlowTask");
    RegisterTaskBase<ActionTask, Task>("ActionTask");
    RegisterTaskBase<ConditionTask, Task>("ConditionTask");

    TaskFactory::Register<WaitActionTask>("WaitActionTask");
    TaskFactory::Register<SetActiveActionTask>("SetActiveActionTask");
    TaskFactory::Register<MoveToActionTask>("MoveToActionTask");
    TaskFactory::Register<KeyReleasedConditionTask>("KeyReleasedConditionTask");
}

} // namespace engine
