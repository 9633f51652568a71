/*
 * Registers the converters for platforms and related moving objects, then the operations that
 * scene events may call on two of them. The first part ties names to types in the component
 * registry; the second ties operation names to member functions of PathMovementAuthoring and
 * ForceStreamAuthoring. Repeated registration is ignored in both parts, so running the function
 * again adds nothing.
 */
#include "Game/Authoring/Eyes_.h"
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
#include "Game/Authoring/TrampolineAnimationsAuthoring.h"
#include "Game/Authoring/TrampolineAuthoring.h"
#include "Game/Authoring/TrampolineProjectileAuthoring.h"
#include "Game/Authoring/VelocityJumpZoneAuthoring.h"

namespace Game {

// A new converter needs its header included and a call here; methods that scenes should invoke
// also need an entry in the second part.
void RegisterPlatformAuthoringTypes() {
    // The registered name leaves out the Arvix::Generated namespace of the type.
    engine::ComponentRegistry::RegisterOnce<Arvix::Generated::Eyes_>("Eyes_");
    engine::ComponentRegistry::RegisterOnce<BounceEffectAuthoring>("BounceEffectAuthoring");
    engine::ComponentRegistry::RegisterOnce<CirclePathMovementObjectsAuthoring>("CirclePathMovementObjectsAuthoring");
    engine::ComponentRegistry::RegisterOnce<ConveyorAuthoring>("ConveyorAuthoring");
    engine::ComponentRegistry::RegisterOnce<DropPlatformAuthoring>("DropPlatformAuthoring");
    engine::ComponentRegistry::RegisterOnce<FollowPlayerAuthoring>("FollowPlayerAuthoring");
    engine::ComponentRegistry::RegisterOnce<ForceStreamAuthoring>("ForceStreamAuthoring");
    engine::ComponentRegistry::RegisterOnce<LiquidZoneAuthoring>("LiquidZoneAuthoring");
    // This covers the type alone; its four operations are registered separately below.
    engine::ComponentRegistry::RegisterOnce<PathMovementAuthoring>("PathMovementAuthoring");
    engine::ComponentRegistry::RegisterOnce<PathMovementMultiplyAuthoring>("PathMovementMultiplyAuthoring");
    engine::ComponentRegistry::RegisterOnce<PhasePlatformAuthoring>("PhasePlatformAuthoring");
    engine::ComponentRegistry::RegisterOnce<PlatformAuthoring>("PlatformAuthoring");
    engine::ComponentRegistry::RegisterOnce<RelativeRotationAuthoring>("RelativeRotationAuthoring");
    engine::ComponentRegistry::RegisterOnce<RotatorAuthoring>("RotatorAuthoring");
    engine::ComponentRegistry::RegisterOnce<ShadowAuthoring>("ShadowAuthoring");
    engine::ComponentRegistry::RegisterOnce<ShadowIgnoreAuthoring>("ShadowIgnoreAuthoring");
    engine::ComponentRegistry::RegisterOnce<SpringAuthoring>("SpringAuthoring");
    // Also registered with the other animation converters; whichever runs first wins.
    engine::ComponentRegistry::RegisterOnce<TrampolineAnimationsAuthoring>();
    engine::ComponentRegistry::RegisterOnce<TrampolineAuthoring>("TrampolineAuthoring");
    engine::ComponentRegistry::RegisterOnce<TrampolineProjectileAuthoring>("TrampolineProjectileAuthoring");
    engine::ComponentRegistry::RegisterOnce<VelocityJumpZoneAuthoring>("VelocityJumpZoneAuthoring");

    // The registry ignores a second registration of the same operation.
    using engine::SceneCallbackRegistry;
    // Each entry pairs a class and a string with a member function, so the method can be renamed
    // as long as the string stays. An event that fires before the mover is converted has no
    // effect, because the method finds no entity.
    SceneCallbackRegistry::Register<PathMovementAuthoring>("ActivateMove", &PathMovementAuthoring::ActivateMove);
    SceneCallbackRegistry::Register<PathMovementAuthoring>("DeactivateMove", &PathMovementAuthoring::DeactivateMove);
    // Unlike the two entries above, this one takes an argument: the waypoint index, counted from
    // 0.
    SceneCallbackRegistry::Register<PathMovementAuthoring>("MoveTo", &PathMovementAuthoring::MoveTo);
    // Needs no argument, since the method works out the target from the path and the command
    // already on the entity.
    SceneCallbackRegistry::Register<PathMovementAuthoring>("ChangeOppositeValue",
                                                           &PathMovementAuthoring::ChangeOppositeValue);
    // Operations are registered per class, so force streams need entries of their own.
    SceneCallbackRegistry::Register<ForceStreamAuthoring>("SetState", &ForceStreamAuthoring::SetState);
    SceneCallbackRegistry::Register<ForceStreamAuthoring>("ChangeOppositeState",
                                                          &ForceStreamAuthoring::ChangeOppositeState);
}

} // namespace Game
