#include "Game/Authoring/LiquidZoneAuthoring.h"

#include "Ecs/World.h"
#include "Game/Components/LiquidZone.h"

namespace Game {

void LiquidZoneAuthoring::Setup(ecs::Entity& entity) {
    ecs::World* world = ecs::World::Find(entity.WorldId);
    if (!world) return;
    if (bubbleVFX) bubbleVFX->SetActive(false);
    world->Replace<LiquidZone>(entity,
                               LiquidZone{jumpZoneBorder, minJumpMultiplier, maxJumpMultiplier, jumpCooldown, bubbleVFX,
                                          waterSplashVFX, splashOffset, damageLineVerticalOffset_, sound_});
}

} // namespace Game
