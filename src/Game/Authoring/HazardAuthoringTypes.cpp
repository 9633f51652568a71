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

namespace {

template <class T>
bool RegisterOnce(const char* name) {
    if (engine::ComponentRegistry::Find(name)) return false;
    engine::ComponentRegistry::Register<T>(name);
    return true;
}

} // namespace

void RegisterHazardAuthoringTypes() {
    RegisterOnce<HealthAuthoring>("HealthAuthoring");
    RegisterOnce<DestroyableAuthoring>("DestroyableAuthoring");
    RegisterOnce<CanMakeDamageAuthoring>("CanMakeDamageAuthoring");
    RegisterOnce<DeathZoneAuthoring>("DeathZoneAuthoring");
    RegisterOnce<CrushObjectAuthoring>("CrushObjectAuthoring");
    RegisterOnce<CanCrushAuthoring>("CanCrushAuthoring");
    RegisterOnce<SpikeAuthoring>("SpikeAuthoring");
    RegisterOnce<CanReflectAuthoring>("CanReflectAuthoring");
    RegisterOnce<AffectedByLaserAuthoring>("AffectedByLaserAuthoring");
    RegisterOnce<SlowMotionAuthoring>("SlowMotionAuthoring");
    RegisterOnce<CanContactAuthoring>("CanContactAuthoring");
    RegisterOnce<LaserAuthoring>("LaserAuthoring");
    RegisterOnce<CanExplosionAuthoring>("CanExplosionAuthoring");
    RegisterOnce<VaseAuthoring>("VaseAuthoring");
    RegisterOnce<DestructibleObjectAuthoring>("DestructibleObjectAuthoring");
    // Shared with the other animated objects; whichever registration runs first wins.
    RegisterOnce<TrapAnimationsAuthoring>("TrapAnimationsAuthoring");
    if (RegisterOnce<TrapAuthoring>("TrapAuthoring"))
        engine::SceneCallbackRegistry::Register<TrapAuthoring>("MoveOut", &TrapAuthoring::MoveOut);
}

} // namespace Game
