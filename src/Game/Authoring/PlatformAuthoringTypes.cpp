#include "Game/Authoring/PlatformAuthoringTypes.h"

#include "Engine/Scenes/CallbackList.h"
#include "Engine/Scenes/ComponentRegistry.h"
#include "Game/Authoring/BounceEffectAuthoring.h"
#include "Game/Authoring/CirclePathMovementObjectsAuthoring.h"
#include "Game/Authoring/ConveyorAuthoring.h"
#include "Game/Authoring/DropPlatformAuthoring.h"
#include "Game/Authoring/FollowPlayerAuthoring.h"
#include "Game/Authoring/ForceStreamAuthoring.h"
#include "Game/Authoring/LiquidZoneAuthoring.h"
#include "Game/Authoring/PathMovementAuthoring.h"
#include "Game/Authoring/PathMovementMultiplyAuthoring.h"
#include "Game/Authoring/PhasePlatformAuthoring.h"
#include "Game/Authoring/PlatformAuthoring.h"
#include "Game/Authoring/RelativeRotationAuthoring.h"
#include "Game/Authoring/RotatorAuthoring.h"
#include "Game/Authoring/ShadowAuthoring.h"
#include "Game/Authoring/ShadowIgnoreAuthoring.h"
#include "Game/Authoring/SpringAuthoring.h"
#include "Game/Authoring/TrampolineAuthoring.h"
#include "Game/Authoring/TrampolineProjectileAuthoring.h"
#include "Game/Authoring/VelocityJumpZoneAuthoring.h"

namespace Game {

namespace {

template <class T>
void RegisterOnce(const char* name) {
    if (!engine::ComponentRegistry::Find(name)) engine::ComponentRegistry::Register<T>(name);
}

} // namespace

void RegisterPlatformAuthoringTypes() {
    RegisterOnce<BounceEffectAuthoring>("BounceEffectAuthoring");
    RegisterOnce<CirclePathMovementObjectsAuthoring>("CirclePathMovementObjectsAuthoring");
    RegisterOnce<ConveyorAuthoring>("ConveyorAuthoring");
    RegisterOnce<DropPlatformAuthoring>("DropPlatformAuthoring");
    RegisterOnce<FollowPlayerAuthoring>("FollowPlayerAuthoring");
    RegisterOnce<ForceStreamAuthoring>("ForceStreamAuthoring");
    RegisterOnce<LiquidZoneAuthoring>("LiquidZoneAuthoring");
    RegisterOnce<PathMovementAuthoring>("PathMovementAuthoring");
    RegisterOnce<PathMovementMultiplyAuthoring>("PathMovementMultiplyAuthoring");
    RegisterOnce<PhasePlatformAuthoring>("PhasePlatformAuthoring");
    RegisterOnce<PlatformAuthoring>("PlatformAuthoring");
    RegisterOnce<RelativeRotationAuthoring>("RelativeRotationAuthoring");
    RegisterOnce<RotatorAuthoring>("RotatorAuthoring");
    RegisterOnce<ShadowAuthoring>("ShadowAuthoring");
    RegisterOnce<ShadowIgnoreAuthoring>("ShadowIgnoreAuthoring");
    RegisterOnce<SpringAuthoring>("SpringAuthoring");
    RegisterOnce<TrampolineAuthoring>("TrampolineAuthoring");
    RegisterOnce<TrampolineProjectileAuthoring>("TrampolineProjectileAuthoring");
    RegisterOnce<VelocityJumpZoneAuthoring>("VelocityJumpZoneAuthoring");

    // The registry ignores a second registration of the same operation.
    using engine::SceneCallbackRegistry;
    SceneCallbackRegistry::Register<PathMovementAuthoring>("ActivateMove", &PathMovementAuthoring::ActivateMove);
    SceneCallbackRegistry::Register<PathMovementAuthoring>("DeactivateMove", &PathMovementAuthoring::DeactivateMove);
    SceneCallbackRegistry::Register<PathMovementAuthoring>("MoveTo", &PathMovementAuthoring::MoveTo);
    SceneCallbackRegistry::Register<PathMovementAuthoring>("ChangeOppositeValue",
                                                           &PathMovementAuthoring::ChangeOppositeValue);
    SceneCallbackRegistry::Register<ForceStreamAuthoring>("SetState", &ForceStreamAuthoring::SetState);
    SceneCallbackRegistry::Register<ForceStreamAuthoring>("ChangeOppositeState",
                                                          &ForceStreamAuthoring::ChangeOppositeState);
}

} // namespace Game
