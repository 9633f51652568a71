/*
 * Makes the game's tasks and blackboard value types findable by name when flow graphs are built.
 * RegisterGameTaskTypes runs in three stages: the shared node types and blackboard types, then the
 * template bases that some tasks derive from, then the tasks themselves. The two local helpers
 * look a type up before adding it, so a repeated call adds none of them twice.
 */
#include "Game/NodeCanvas/GameTaskTypes.h"

#include "Arvix/NodeCanvas/NodeCanvasTypes.h"
#include "Engine/Audio/EventInstance.h"
#include "Engine/Flow/BlackboardTypes.h"
#include "Engine/Flow/TaskFactory.h"
#include "Engine/Scenes/RefJson.h"
#include "Game/NodeCanvas/CompletedTutorialConditionTask.h"
#include "Game/NodeCanvas/CreateFMODEventActionTask.h"
#include "Game/NodeCanvas/FinishLevelActionTask.h"
#include "Game/NodeCanvas/HasAppleConditionTask.h"
#include "Game/NodeCanvas/LevelSceneList.h"
#include "Game/NodeCanvas/LoadCurrentLevelActionTask.h"
#include "Game/NodeCanvas/MusicControlActionTask.h"
#include "Game/NodeCanvas/PlayAnimationSpineActionTask.h"
#include "Game/NodeCanvas/ReleaseFMODEventActionTask.h"
#include "Game/NodeCanvas/ReloadLevelActionTask.h"
#include "Game/NodeCanvas/SetCameraSettingsActionTask.h"
#include "Game/NodeCanvas/SetFirstRunActionTask.h"
#include "Game/NodeCanvas/SetInputActiveTask.h"
#include "Game/NodeCanvas/SetPauseActionTask.h"
#include "Game/NodeCanvas/ShowAdActionTask.h"
#include "Game/NodeCanvas/ShowRateUsActionTask.h"

namespace Game {

namespace {

// The lookup goes by name alone: if the name is already taken, the earlier registration stays and
// T is ignored.
template <class T>
void Task(const char* name) {
    if (!engine::TaskFactory::Find(name)) engine::TaskFactory::Register<T>(name);
}

// Unlike Task, this looks up by the C++ type, so a type already registered under another name
// keeps that name.
template <class T>
void BlackboardType(const char* name) {
    if (!engine::BlackboardTypes::Find(engine::TypeId::Of<T>())) engine::BlackboardTypes::Register<T>(name);
}

} // namespace

void RegisterGameTaskTypes() {
    Arvix::NodeCanvas::RegisterNodeCanvasTypes();
    BlackboardType<ArSceneList>("ArSceneList");
    BlackboardType<engine::Ref<engine::AudioEmitter>>("AudioEmitter");
    BlackboardType<engine::EventInstance>("EventInstance");
    // Base of PlayAnimationSpineActionTask. It and the two switch bases below are template
    // instances, each of which has to be registered separately for its own argument.
    Arvix::NodeCanvas::ArActionTaskOf<engine::Transform>::RegisterType(engine::TypeRegistry::Global());
    InputSwitchTask::RegisterType(engine::TypeRegistry::Global());
    PauseSwitchTask::RegisterType(engine::TypeRegistry::Global());

    // Each string is the key a task is found by, so renaming a class must not change its string
    // while graphs still use it.
    Task<CompletedTutorialConditionTask>("CompletedTutorialConditionTask");
    Task<HasAppleConditionTask>("HasAppleConditionTask");
    Task<FinishLevelActionTask>("FinishLevelActionTask");
    Task<LoadCurrentLevelActionTask>("LoadCurrentLevelActionTask");
    Task<ReloadLevelActionTask>("ReloadLevelActionTask");
    Task<SetInputActiveTask>("SetInputActiveTask");
    Task<SetPauseActionTask>("SetPauseActionTask");
    Task<ShowAdActionTask>("ShowAdActionTask");
    Task<ShowRateUsActionTask>("ShowRateUsActionTask");
    Task<SetFirstRunActionTask>("SetFirstRunActionTask");
    Task<SetCameraSettingsActionTask>("SetCameraSettingsActionTask");
    Task<MusicControlActionTask>("MusicControlActionTask");
    Task<CreateFMODEventActionTask>("CreateFMODEventActionTask");
    Task<ReleaseFMODEventActionTask>("ReleaseFMODEventActionTask");
    Task<PlayAnimationSpineActionTask>("PlayAnimationSpineActionTask");
}

} // namespace Game
