/*
 * Works in three passes over the zones. The first handles entry events with a splash for players
 * and a sound for other entities. The second goes through the bodies staying in each zone, placing
 * the bubble, writing damage and refreshing their Liquid data. The last hides the bubble of zones
 * that have no stay event at all, which the second pass cannot visit.
 */
#include "Game/Systems/FixedUpdate/LiquidZoneSystem.h"

#include "Arvix/ECS/TransformRef.h"
#include "Arvix/Generated/ArTags.h"
#include "Engine/Graphics/OneShotEffect.h"
#include "Game/Components/DamageEvent.h"
#include "Game/Components/Enemy.h"
#include "Game/Components/Liquid.h"
#include "Game/Components/Player.h"
#include "Game/Components/SoundEventContainer.h"

namespace Game {
namespace {

// Sets found to false and returns a default vector when the entity has no transform, so the
// position means something only when found is true.
engine::Vector3 PositionOf(ecs::World& world, ecs::Entity entity, bool& found) {
    const auto* ref = world.Get<Arvix::ECS::TransformRef>(entity);
    found = ref && ref->Transform;
    return found ? ref->Transform->position() : engine::Vector3();
}

// Compares with the current state first, so SetActive is called only on a change although this
// runs every step.
void SetBubble(const LiquidZone& zone, bool active) {
    if (engine::GameObject* bubble = zone.BubbleVFX.get())
        if (bubble->activeSelf() != active) bubble->SetActive(active);
}

} // namespace

void LiquidZoneSystem::Run() {
    ecs::World& world = *_world;
    for (ecs::Entity zoneEntity : _filterEnter) {
        const LiquidZone& zone = _filterEnter.Get<LiquidZone>(zoneEntity);
        for (ecs::Entity other : _filterEnter.Get<TriggerEnter2DEvent>(zoneEntity).Other) {
            // The event lists may name entities that have died since they were recorded.
            if (!world.IsAlive(other)) continue;
            if (world.Has<Player>(other)) {
                // A zone authored without a splash has nothing to show.
                bool found = false;
                const engine::Vector3 position = PositionOf(world, other, found);
                // Each splash is a copy that goes once it has played, or the pool would fill with them.
                if (zone.WaterSplashVFX && found)
                    engine::InstantiateOneShotEffect(zone.WaterSplashVFX.get(), position + zone.SplashOffset,
                                                     engine::Quaternion::identity);
            } else if (SoundEventContainer* sounds = world.GetOrAdd<SoundEventContainer>(zoneEntity)) {
                // The sound is queued on the zone's entity, not on the one that entered, once for
                // each non-player in the list.
                sounds->SoundEvents.push_back(SoundEvent{zone.Sound, SoundType::OneShot, false, false, {}});
            }
        }
    }

    for (ecs::Entity zoneEntity : _filter) {
        const LiquidZone& zone = _filter.Get<LiquidZone>(zoneEntity);
        const engine::BoxCollider2D* box = _filter.Get<BoxCollider2DRef>(zoneEntity).BoxCollider2D.get();
        // The box's upper edge: a centre at 2 with an extent of 1.5 gives 3.5. The 0 used without
        // a box is never compared, because the damage test also requires the box.
        const float top = box ? box->bounds().center.y + box->bounds().extents.y : 0.0f;
        bool seen = false;
        for (ecs::Entity other : _filter.Get<TriggerStay2DEvent>(zoneEntity).Other) {
            if (!world.IsAlive(other)) continue;
            if (world.Has<Player>(other) || world.Has<Enemy>(other)) {
                bool found = false;
                const engine::Vector3 position = PositionOf(world, other, found);
                if (engine::GameObject* bubble = zone.BubbleVFX.get()) {
                    // A zone has one bubble, so with several players or enemies inside it ends up
                    // on the last one visited.
                    SetBubble(zone, true);
                    bubble->transform()->SetPosition(position);
                }
                // The comparison is strict. With the top at 3.5 and an offset of -0.5, a body at
                // 2.9 is damaged and one at exactly 3.0 is not.
                if (found && box && position.y < top + zone.DamageLineVerticalOffset)
                    world.Replace<DamageEvent>(other, DamageEvent{1, true, Arvix::Generated::ArTags::Objects_x_Water});
                seen = true;
            }
            // Outside the player and enemy test, so every live body in the zone gets the zone's
            // box and jump settings.
            world.Replace<Liquid>(other,
                                  Liquid{_filter.Get<BoxCollider2DRef>(zoneEntity).BoxCollider2D, zone.JumpZoneBorder,
                                         zone.MinJumpMultiplier, zone.MaxJumpMultiplier, zone.JumpCooldown});
        }
        // Reached when the stay list holds only dead entities or bodies that are neither player
        // nor enemy.
        if (!seen) SetBubble(zone, false);
    }
    // The provider drops an emptied stay set, so the zone is no longer in _filter: nobody is inside.
    for (ecs::Entity zoneEntity : _filterAll) SetBubble(_filterAll.Get<LiquidZone>(zoneEntity), false);
}

} // namespace Game
