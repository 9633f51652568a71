/*
 * Makes the task classes and the identifier types they use known to the engine's registries. The
 * registration functions of the engine flow, core, events, scenes and UI types run first, then the
 * shared task bases, the blackboard types and last the tasks themselves. A static flag stops a
 * second run, and the two helpers also look before they register, so an entry that already exists
 * is kept.
 */
#include "Arvix/NodeCanvas/NodeCanvasTypes.h"

#include "Arvix/Core/CoreTypes.h"
#include "Arvix/Events/EventsTypes.h"
#include "Arvix/NodeCanvas/ArActionTask.h"
#include "Arvix/NodeCanvas/ArConditionTask.h"
#include "Arvix/NodeCanvas/ArNodeCanvasOwnerView.h"
#include "Arvix/NodeCanvas/ArSceneOperationTask.h"
#include "Arvix/NodeCanvas/ArScreenTask.h"
#include "Arvix/NodeCanvas/BroadcastEventActionTask.h"
#include "Arvix/NodeCanvas/ButtonClickActionTask.h"
#include "Arvix/NodeCanvas/ButtonClickedScreenConditionTask.h"
#include "Arvix/NodeCanvas/CloseScreenActionTask.h"
#include "Arvix/NodeCanvas/CloseScreenConditionTask.h"
#include "Arvix/NodeCanvas/EventReceivedConditionTask.h"
#include "Arvix/NodeCanvas/LoadSceneActionTask.h"
#include "Arvix/NodeCanvas/LoadSceneConditionTask.h"
#include "Arvix/NodeCanvas/LoadedSceneConditionTask.h"
#include "Arvix/NodeCanvas/ReloadSceneActionTask.h"
#include "Arvix/NodeCanvas/ScreenClosedConditionTask.h"
#include "Arvix/NodeCanvas/ScreenShownConditionTask.h"
#include "Arvix/NodeCanvas/ShowScreenActionTask.h"
#include "Arvix/NodeCanvas/ShowScreenConditionTask.h"
#include "Arvix/NodeCanvas/ToggleClickActionTask.h"
#include "Arvix/NodeCanvas/ToggleClickedScreenConditionTask.h"
#include "Arvix/NodeCanvas/UnloadActiveSceneActionTask.h"
#include "Arvix/NodeCanvas/UnloadSceneActionTask.h"
#include "Arvix/Scenes/ScenesTypes.h"
#include "Arvix/Types/ArButton.h"
#include "Arvix/Types/ArScene.h"
#include "Arvix/Types/ArScreen.h"
#include "Arvix/Types/ArToggle.h"
#include "Arvix/UI/UITypes.h"
#include "Engine/Flow/BlackboardTypes.h"
#include "Engine/Flow/RegisterFlowTypes.h"
#include "Engine/Flow/TaskFactory.h"

namespace Arvix::NodeCanvas {
namespace {

// Looks the type up by its TypeId, not by name: a type that is already registered keeps the name
// it got first, and the name passed here is then ignored.
template <class T>
void RegisterBlackboardType(const char* name) {
    if (!engine::BlackboardTypes::Find(engine::TypeId::Of<T>())) engine::BlackboardTypes::Register<T>(name);
}

// Looks up by name, unlike RegisterBlackboardType: whatever already holds the name stays, even if
// it is another class.
template <class T>
void RegisterTask(const char* name) {
    if (!engine::TaskFactory::Find(name)) engine::TaskFactory::Register<T>(name);
}

} // namespace

void RegisterNodeCanvasTypes() {
    static bool done = false;
    if (done) return;
    // Set before the registrations run, so a call made from inside one of them returns at once
    // instead of starting over.
    done = true;
    engine::RegisterFlowTypes();
    Core::RegisterCoreTypes();
    Events::RegisterEventsTypes();
    Scenes::RegisterScenesTypes();
    UI::RegisterUITypes();

    engine::TypeRegistry& registry = engine::TypeRegistry::Global();
    // The shared bases go to the type registry directly. ArScreenTask is a template, so its action
    // and condition forms are two separate types and each needs its own line.
    ArActionTask::RegisterType(registry);
    ArConditionTask::RegisterType(registry);
    ArSceneOperationTask::RegisterType(registry);
    ArScreenTask<ArActionTask>::RegisterType(registry);
    ArScreenTask<ArConditionTask>::RegisterType(registry);
    Core::RegisterComponentTypeOnce<ArNodeCanvasOwnerView>("ArNodeCanvasOwnerView");

    // These are the identifier types that tasks hold in BlackboardParam members; a task that uses
    // a new kind of identifier needs a line here too.
    RegisterBlackboardType<Types::ArScene>("ArScene");
    RegisterBlackboardType<Types::ArScreen>("ArScreen");
    RegisterBlackboardType<Types::ArButton>("ArButton");
    RegisterBlackboardType<Types::ArToggle>("ArToggle");
    RegisterBlackboardType<Events::ArEvent>("ArEvent");

    // The names are plain strings and are not tied to the classes by the compiler. Renaming a
    // class leaves its key as it was, while changing a string breaks lookups by the old one. A
    // string used twice registers just the first class.
    RegisterTask<LoadSceneActionTask>("LoadSceneActionTask");
    RegisterTask<UnloadSceneActionTask>("UnloadSceneActionTask");
    RegisterTask<UnloadActiveSceneActionTask>("UnloadActiveSceneActionTask");
    RegisterTask<ReloadSceneActionTask>("ReloadSceneActionTask");
    RegisterTask<LoadSceneConditionTask>("LoadSceneConditionTask");
    RegisterTask<LoadedSceneConditionTask>("LoadedSceneConditionTask");

    RegisterTask<ShowScreenActionTask>("ShowScreenActionTask");
    RegisterTask<CloseScreenActionTask>("CloseScreenActionTask");
    RegisterTask<ButtonClickActionTask>("ButtonClickActionTask");
    RegisterTask<ToggleClickActionTask>("ToggleClickActionTask");
    RegisterTask<ShowScreenConditionTask>("ShowScreenConditionTask");
    RegisterTask<CloseScreenConditionTask>("CloseScreenConditionTask");
    RegisterTask<ScreenShownConditionTask>("ScreenShownConditionTask");
    RegisterTask<ScreenClosedConditionTask>("ScreenClosedConditionTask");
    RegisterTask<ButtonClickedScreenConditionTask>("ButtonClickedScreenConditionTask");
    RegisterTask<ToggleClickedScreenConditionTask>("ToggleClickedScreenConditionTask");

    RegisterTask<BroadcastEventActionTask>("BroadcastEventActionTask");
    RegisterTask<EventReceivedConditionTask>("EventReceivedConditionTask");
}

} // namespace Arvix::NodeCanvas
