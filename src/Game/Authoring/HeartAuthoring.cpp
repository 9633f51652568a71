/*
 * Converts an authored heart: the base class sets up its Heart value first, then the pick-up
 * effect is stopped and, with autoDestroy, the timed removal that coins use is attached.
 */
#include "Game/Authoring/HeartAuthoring.h"

#include "Ecs/World.h"
#include "Engine/Graphics/ParticleSystem.h"
#include "Game/Authoring/CoinAuthoring.h"
#include "Game/Components/FadeTo.h"

namespace Game {

void HeartAuthoring::Setup(ecs::Entity& entity) {
    ArAuthoring<Heart>::Setup(entity);
    if (engine::ParticleSystem* vfx = _value.PickVFX.get()) vfx->Stop();
    ecs::World* world = ecs::World::Find(entity.WorldId);
    // The effect is already stopped by now, so without autoDestroy only the removal is left out.
    if (!world || !autoDestroy) return;
    CoinAuthoring::ReplaceAutoDestroy(*world, entity, delayToDestroy,
                                      FadeTo{.AnimationCurve = fadeAnimationCurve,
                                             .Value = fadeValue,
                                             .Time = fadeTime,
                                             .DelayTime = fadeDelay,
                                             .LoopType = fadeLoopType});
}

} // namespace Game
