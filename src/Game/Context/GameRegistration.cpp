/*
 * Gathers start-up registration in one place. RegisterGameTypes calls the engine's registrations,
 * then the framework's, then the game's, and ends by filling the system registry that
 * ContextRoot::InitECS reads. StartAsyncLoops separately starts what coroutines such as the root's
 * InitRoutine run on. Both belong before the first scene load, since loading looks types up by
 * their registered names.
 */
#include "Game/Context/GameRegistration.h"

#include "Arvix/Analytics/AnalyticsTypes.h"
#include "Arvix/Core/CoreTypes.h"
#include "Arvix/ECS/ECSTypes.h"
#include "Arvix/Events/EventsTypes.h"
#include "Arvix/NodeCanvas/NodeCanvasTypes.h"
#include "Arvix/Scenes/ScenesTypes.h"
#include "Arvix/Tags/TagsTypes.h"
#include "Arvix/Types/TypesTypes.h"
#include "Arvix/UI/UITypes.h"
#include "Engine/Animation/AnimationTypes.h"
#include "Engine/Audio/AudioTypes.h"
#include "Engine/CameraRig/CameraRigTypes.h"
#include "Engine/Flow/RegisterFlowTypes.h"
#include "Engine/Graphics/GraphicsTypes.h"
#include "Engine/Physics/PhysicsContent.h"
#include "Engine/Scenes/CallbackList.h"
#include "Engine/Scenes/ComponentRegistry.h"
#include "Engine/UI/UiComponents.h"
#include "Game/Authoring/ContactAndAnimationTypes.h"
#include "Game/Authoring/EnemyAuthoringTypes.h"
#include "Game/Authoring/HazardAuthoringTypes.h"
#include "Game/Authoring/PickupAuthoringTypes.h"
#include "Game/Authoring/PlatformAuthoringTypes.h"
#include "Game/Authoring/PlayerAuthoringTypes.h"
#include "Game/Authoring/ReferenceAuthoringTypes.h"
#include "Game/Context/AcceptGDPRButtonView.h"
#include "Game/Context/ContextTypes.h"
#include "Game/Context/GameSystems.h"
#include "Game/Context/LoaderBehaviour.h"
#include "Game/Context/RemoteConfigResponse.h"
#include "Game/Context/SystemRegistry.h"
#include "Game/Data/DataTypes.h"
#include "Game/Models/ModelsTypes.h"
#include "Game/ObjectsPalette/LevelDesignTypes.h"
#include "Game/Points/PointsTypes.h"
#include "Game/Services/Input/InputServiceTypes.h"
#include "Game/Services/Levels/LevelsTypes.h"
#include "Game/Services/ServicesTypes.h"
#include "Game/Settings/SettingsTypes.h"
#include "Game/Utils/UtilsTypes.h"
#include "Game/Views/Game/GameViewsTypes.h"
#include "Game/Views/UI/Screens/Game/ControlsViewTypes.h"
#include "Game/Views/UI/UiViewTypes.h"
#include "Game/NodeCanvas/GameTaskTypes.h"
#include "Game/Views/Debug/DebugCommandViews.h"
#include "Game/Challenges/ChallengeData.h"
#include "Tq/Async/UnityLoops.h"
#include "Tq/Async/UnityThreadContextCapture.h"

namespace Game {

namespace {

// The flag lets the body run once per process, as these calls use Register and not RegisterOnce.
// It is a plain bool set before the work, so calls are expected from one thread.
void RegisterLoaderTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::ComponentRegistry::Register<LoaderBehaviour>("LoaderBehaviour");
    engine::ComponentRegistry::Register<RemoteConfigResponse>("RemoteConfigResponse");
    engine::ComponentRegistry::Register<AcceptGDPRButtonView>("AcceptGDPRButtonView");
    // Scene data can name a click handler only as text, so this string ties the authored button to
    // the method. Renaming the method alone leaves the link intact; changing the string breaks it.
    engine::SceneCallbackRegistry::Register("ButtonClick", &AcceptGDPRButtonView::ButtonClick);
}

} // namespace

void RegisterGameTypes() {
    engine::RegisterGraphicsTypes();
    engine::RegisterPhysicsTypes();
    engine::RegisterUiComponents();
    engine::RegisterFlowTypes();
    engine::RegisterAnimationTypes();
    engine::RegisterAudioTypes();
    engine::RegisterCameraRigTypes();

    Arvix::Core::RegisterCoreTypes();
    Arvix::Types::RegisterTypesTypes();
    Arvix::ECS::RegisterECSTypes();
    Arvix::Events::RegisterEventsTypes();
    Arvix::Tags::RegisterTagsTypes();
    Arvix::Analytics::RegisterAnalyticsTypes();
    Arvix::Scenes::RegisterScenesTypes();
    Arvix::UI::RegisterUITypes();
    Arvix::NodeCanvas::RegisterNodeCanvasTypes();

    RegisterUtilsTypes();
    RegisterSettingsTypes();
    RegisterModelsTypes();
    RegisterDataTypes();
    RegisterPointsTypes();
    RegisterServicesTypes();
    RegisterInputServiceTypes();
    // RegisterContextTypes calls this function again further down, so it has to tolerate being
    // repeated.
    RegisterLevelsTypes();
    RegisterControlsViewTypes();
    RegisterUiViewTypes();
    RegisterGameTaskTypes();
    RegisterGameViewsTypes();
    RegisterDebugViewsTypes();
    RegisterChallengeTypes();
    RegisterContactAndAnimationTypes();
    RegisterReferenceAuthoringTypes();
    RegisterPlayerAuthoringTypes();
    RegisterPlatformAuthoringTypes();
    RegisterEnemyAuthoringTypes();
    RegisterPickupAuthoringTypes();
    RegisterHazardAuthoringTypes();
    RegisterLevelDesignTypes();
    // Covers the components of the loading stage, which have no registration function of their own
    // elsewhere in this list.
    RegisterLoaderTypes();
    RegisterContextTypes();
    // Stores factories only; no system is constructed until InitECS asks for it. The global
    // registry is used because InitECS reads that same instance.
    RegisterGameSystems(SystemRegistry::Global());
}

// The thread context is captured first, so it is already recorded when the loops are launched.
void StartAsyncLoops() {
    Tq::Async::CompilerServices::UnityThreadContextCapture::Launch();
    Tq::Async::UnityLoops::Launch();
}

} // namespace Game
