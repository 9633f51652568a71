/*
 * Turns the trigger events of border zones into EnemyBorderContact components on the enemies
 * involved. Run handles a zone's enter event before its exit event, and an enemy holds one contact
 * at a time, so a later enter replaces the earlier one. The movement and gun systems read that
 * contact.
 */
#include "Game/Systems/FixedUpdate/EnemyMovementBorderSystem.h"

#include "Arvix/ECS/TransformRef.h"
#include "Engine/Objects/Transform.h"
#include "Game/Components/Enemy.h"
#include "Game/Components/EnemyBorderContact.h"
#include "Game/Components/TriggerEnter2DEvent.h"
#include "Game/Components/TriggerExit2DEvent.h"
#include "Game/Utils/Extensions/Geometry.h"

namespace Game {

namespace {

engine::Vector2 PositionOf(ecs::World& world, ecs::Entity entity) {
    const Arvix::ECS::TransformRef* ref = world.Get<Arvix::ECS::TransformRef>(entity);
    // An entity without a transform counts as standing at the world origin.
    if (!ref || !ref->Transform) return {};
    const engine::Vector3 p = ref->Transform->position();
    return {p.x, p.y};
}

} // namespace

void EnemyMovementBorderSystem::Run() {
    ecs::World& world = *_world;
    const engine::Vector2 right = _gravityService->DirectionRight();
    for (ecs::Entity zone : _filter) {
        const EnemyMovementBorder& border = _filter.Get<EnemyMovementBorder>(zone);
        if (const TriggerEnter2DEvent* enter = world.Get<TriggerEnter2DEvent>(zone)) {
            if (enter->Other.Count() == 0) continue;
            const engine::Vector2 zonePosition = PositionOf(world, zone);
            for (ecs::Entity enemy : enter->Other) {
                if (!world.IsAlive(enemy) || !world.Has<Enemy>(enemy)) continue;
                // The side is where the zone lies as seen from the enemy: with right (1, 0), a
                // zone at x 5 and an enemy at x 3 give 2, so Right; zero gives Left.
                const Direction side = engine::Vector2::Dot(zonePosition - PositionOf(world, enemy), right) > 0.0f
                                           ? Direction::Right
                                           : Direction::Left;
                if (border.UseDirection && side != border.Direction) continue;
                float angle = border.JumpAngle;
                // Mirrors the angle for a zone on the other side: 60 becomes 120, which keeps the
                // upward part and reverses the sideways one.
                if (!border.UseDirection && border.Type == EnemyMovementBorderType::Jump &&
                    border.RelativeToDirection && Extensions::Vector(side) != engine::Vector2(1.0f, 0.0f))
                    angle = 180.0f - border.JumpAngle;
                world.Replace<EnemyBorderContact>(enemy,
                                                  EnemyBorderContact{border.Type, side, border.JumpImpulse, angle});
            }
        }
        if (const TriggerExit2DEvent* exit = world.Get<TriggerExit2DEvent>(zone)) {
            for (ecs::Entity enemy : exit->Other)
                if (world.IsAlive(enemy) && world.Has<Enemy>(enemy)) world.Del<EnemyBorderContact>(enemy);
        }
    }
}

} // namespace Game
