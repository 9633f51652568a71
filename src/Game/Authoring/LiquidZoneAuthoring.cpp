/*
 * Converts the settings of a liquid body into a LiquidZone component and hides its bubbles.
 */
#include "Game/Authoring/LiquidZoneAuthoring.h"

#include "Ecs/World.h"
#include "Game/Components/LiquidZone.h"

namespace Game {

void LiquidZoneAuthoring::Setup(ecs::Entity& entity) {
    ecs::World* world = ecs::World::Find(entity.WorldId);
    // This check comes before the effect is touched, so without a world the bubble object stays as
    // it was.
    if (!world) return;
    if (bubbleVFX) bubbleVFX->SetActive(false);
    // The splash object is passed on in whatever state it was authored; only the bubble object is
    // switched off here.
    world->Replace<LiquidZone>(entity, LiquidZone{.JumpZoneBorder = jumpZoneBorder,
                                                  .MinJumpMultiplier = minJumpMultiplier,
                                                  .MaxJumpMultiplier = maxJumpMultiplier,
                                                  .JumpCooldown = jumpCooldown,
                                                  .BubbleVFX = bubbleVFX,
                                                  .WaterSplashVFX = waterSplashVFX,
                                                  .SplashOffset = splashOffset,
                                                  .DamageLineVerticalOffset = damageLineVerticalOffset_,
                                                  .Sound = sound_});
}

} // namespace Game
