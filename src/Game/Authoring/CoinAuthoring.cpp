/*
 * Conversion hides the pick effect, writes the Coin and, for a coin that vanishes by itself, adds
 * a timed destruction and a fade through a helper that other collectables can call.
 */
#include "Game/Authoring/CoinAuthoring.h"

#include "Arvix/Tags/ArTag.h"
#include "Game/Components/Coin.h"
#include "Game/Components/Destroy.h"

namespace Game {

void CoinAuthoring::Setup(ecs::Entity& entity) {
    if (engine::GameObject* vfx = pickVFX.get()) vfx->SetActive(false);
    ecs::World* world = ecs::World::Find(entity.WorldId);
    if (!world) return;
    world->Replace<Coin>(entity, Coin{.SoundEvent = soundEvent,
                                      .PickVFX = pickVFX,
                                      .CheckTimerAnimation = timerAnimation,
                                      .ChanceEffect = chanceEffectAnimation});
    // Without autoDestroy neither Destroy nor FadeTo is written here.
    if (autoDestroy)
        ReplaceAutoDestroy(*world, entity, delayToDestroy,
                           FadeTo{.AnimationCurve = fadeAnimationCurve,
                                  .Value = fadeValue,
                                  .Time = fadeTime,
                                  .DelayTime = fadeDelay,
                                  .LoopType = fadeLoopType});
}

void CoinAuthoring::ReplaceAutoDestroy(ecs::World& world, ecs::Entity entity, float delay, const FadeTo& fade) {
    Arvix::Tags::ArTag none;
    none.Reset();
    world.Replace<Destroy>(entity, Destroy{.Delay = delay, .DamageTag = none});
    // The caller's fade is constant, so a copy is adjusted. Start value and elapsed time are
    // overwritten whatever the caller passed: a fade given with StartValue 0.5 still begins at 1.
    FadeTo value = fade;
    value.StartValue = 1.0f;
    value.ElapsedTime = 0.0f;
    world.Replace<FadeTo>(entity, value);
}

} // namespace Game
