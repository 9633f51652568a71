/*
 * Registers the hazard-related authoring types with the engine's component registry, and one scene
 * callback along with them. The work is done by a single function that goes through the types one
 * by one. RegisterOnce reports whether it did register the type, and the last step uses that
 * result to tie the callback to the type's first registration.
 */
#include "Game/Authoring/HazardAuthoringTypes.h"

#include "Engine/Scenes/CallbackList.h"
#include "Engine/Scenes/ComponentRegistry.h"
#include "Game/Authoring/AffectedByLaserAuthoring.h"
#include "Game/Authoring/CanContactAuthoring.h"
#include "Game/Authoring/CanCrushAuthoring.h"
#include "Game/Authoring/CanExplosionAuthoring.h"
#include "Game/Authoring/CanMakeDamageAuthoring.h"
#include "Game/Authoring/CanReflectAuthoring.h"
#include "Game/Authoring/CrushObjectAuthoring.h"
#include "Game/Authoring/DeathZoneAuthoring.h"
#include "Game/Authoring/DestroyableAuthoring.h"
#include "Game/Authoring/DestructibleObjectAuthoring.h"
#include "Game/Authoring/HealthAuthoring.h"
#include "Game/Authoring/LaserAuthoring.h"
#include "Game/Authoring/SlowMotionAuthoring.h"
#include "Game/Authoring/SpikeAuthoring.h"
#include "Game/Authoring/TrapAnimationsAuthoring.h"
#include "Game/Authoring/TrapAuthoring.h"
#include "Game/Authoring/VaseAuthoring.h"

namespace Game {

// A new hazard type needs its header included above and a line here. The names are plain strings
// that the compiler doesn't compare with the types, so renaming a class leaves its registered name
// as it was.
void RegisterHazardAuthoringTypes() {
    engine::ComponentRegistry::RegisterOnce<HealthAuthoring>("HealthAuthoring");
    engine::ComponentRegistry::RegisterOnce<DestroyableAuthoring>("DestroyableAuthoring");
    engine::ComponentRegistry::RegisterOnce<CanMakeDamageAuthoring>("CanMakeDamageAuthoring");
    engine::ComponentRegistry::RegisterOnce<DeathZoneAuthoring>("DeathZoneAuthoring");
    engine::ComponentRegistry::RegisterOnce<CrushObjectAuthoring>("CrushObjectAuthoring");
    engine::ComponentRegistry::RegisterOnce<CanCrushAuthoring>("CanCrushAuthoring");
    engine::ComponentRegistry::RegisterOnce<SpikeAuthoring>("SpikeAuthoring");
    engine::ComponentRegistry::RegisterOnce<CanReflectAuthoring>("CanReflectAuthoring");
    engine::ComponentRegistry::RegisterOnce<AffectedByLaserAuthoring>("AffectedByLaserAuthoring");
    engine::ComponentRegistry::RegisterOnce<SlowMotionAuthoring>("SlowMotionAuthoring");
    engine::ComponentRegistry::RegisterOnce<CanContactAuthoring>("CanContactAuthoring");
    engine::ComponentRegistry::RegisterOnce<LaserAuthoring>("LaserAuthoring");
    engine::ComponentRegistry::RegisterOnce<CanExplosionAuthoring>("CanExplosionAuthoring");
    engine::ComponentRegistry::RegisterOnce<VaseAuthoring>("VaseAuthoring");
    engine::ComponentRegistry::RegisterOnce<DestructibleObjectAuthoring>("DestructibleObjectAuthoring");
    // Shared with the other animated objects; whichever registration runs first wins.
    engine::ComponentRegistry::RegisterOnce<TrapAnimationsAuthoring>();
    // The callback is added only when this call is the one that registers TrapAuthoring. If the
    // type is already registered, the branch is skipped and "MoveOut" isn't registered a second
    // time from here.
    if (engine::ComponentRegistry::RegisterOnce<TrapAuthoring>("TrapAuthoring"))
        engine::SceneCallbackRegistry::Register<TrapAuthoring>("MoveOut", &TrapAuthoring::MoveOut);
}

} // namespace Game
