/*
 * Conversion hides the effect objects, copies the explosion settings into a CanExplosion and, when
 * a delay is configured, adds a countdown next to it. Hiding comes before the world lookup, so it
 * happens even when no component can be written. The effect handles then travel in the component,
 * ready to be shown later.
 */
#include "Game/Authoring/CanExplosionAuthoring.h"

#include "Ecs/World.h"
#include "Game/Components/CanExplosion.h"
#include "Game/Components/ExplosionTimer.h"

namespace Game {

void CanExplosionAuthoring::Setup(ecs::Entity& entity) {
    // The dust belongs to the explosion and shows with it; each is hidden only when it exists.
    if (explosionVFX) {
        explosionVFX->SetActive(false);
        if (dustVFX) dustVFX->SetActive(false);
    }
    ecs::World* world = ecs::World::Find(entity.WorldId);
    if (!world) return;
    CanExplosion explosion;
    explosion.ExplosionRadius = explosionRadius;
    explosion.ExplosionCooldown = explosionCooldown;
    explosion.DeathRadius = deathRadius;
    explosion.Force = force;
    explosion.EaseType = easeType;
    explosion.ReactivateCooldown = reactivateCooldown;
    explosion.MinVelocityForSlowMotion = minVelocityForSlowMotion;
    explosion.SlowMotionRadius = slowMotionRadius;
    explosion.ExplosionSprites = explosionSprites;
    explosion.ExplosionSpritesTimePercent = explosionSpritesTimePercent;
    explosion.ExplosionVFX = explosionVFX;
    explosion.DustVFX = dustVFX;
    explosion.ExplosionSoundEvent = explosionSoundEvent;
    world->Replace<CanExplosion>(entity, std::move(explosion));
    // A value of 3 starts both MaxTimer and Timer at 3, keeping the full duration beside the
    // running one. Zero or less writes no timer.
    if (timerToExplosion > 0.0f)
        world->Replace<ExplosionTimer>(entity, ExplosionTimer{.WaterImpact = waterImpact,
                                                              .MaxTimer = timerToExplosion,
                                                              .Timer = timerToExplosion,
                                                              .FuseSoundEvent = fuseSoundEvent});
}

} // namespace Game
