/*
 * Traces each emitter's beam as a chain of straight legs. Run hands an emitter to Emit, which
 * calls Cast once per leg, adds a line point for its end and turns the direction at a reflector.
 * Cast filters hits with Skipped and passes the remaining ones to Touch, which marks and damages,
 * before deciding whether a hit stops the leg. The hit buffer and _seen are reused by every cast,
 * while _prevPoint links one leg to the next within an emitter.
 */
#include "Game/Systems/FixedUpdate/LaserSystem.h"

#include <algorithm>

#include "Arvix/ECS/ArEntityMappingService.h"
#include "Engine/Graphics/LineRenderer.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Physics2D.h"
#include "Game/Components/AffectedByLaser.h"
#include "Game/Components/AffectedByLaserMode.h"
#include "Game/Components/CanMakeDamage.h"
#include "Game/Components/CanReflect.h"
#include "Game/Components/DamageEvent.h"
#include "Game/Components/Health.h"
#include "Game/Components/TagRef.h"

namespace Game {

// The index advances even without a renderer, so the caller's numbering does not depend on one
// being set.
void LaserSystem::DrawLine(engine::LineRenderer* lineRenderer, int& index, engine::Vector2 point) {
    if (lineRenderer) {
        lineRenderer->SetPositionCount(index + 1);
        lineRenderer->SetPosition(index, engine::Vector3(point.x, point.y, 0.0f));
    }
    index += 1;
}

void LaserSystem::Run() {
    for (ecs::Entity emitter : _filter) {
        const engine::Transform* transform = _filter.Get<Arvix::ECS::TransformRef>(emitter).Transform.get();
        if (!transform) continue;
        Emit(emitter, _filter.Get<Laser>(emitter), *transform,
             _filter.Get<BoxCollider2DRef>(emitter).BoxCollider2D.get());
    }
}

void LaserSystem::Emit(ecs::Entity emitter, const Laser& laser, const engine::Transform& transform,
                       const engine::BoxCollider2D* ownBox) {
    engine::LineRenderer* line = laser.LineRenderer.get();
    int left = laser.ReflectCount;
    int index = 1;
    // A point left by the emitter handled before would make Skipped ignore hits near it on this
    // beam's first leg.
    _prevPoint.reset();
    const engine::Vector3 position = transform.position();
    const engine::Vector3 up = transform.up();
    engine::Vector2 origin(position.x, position.y);
    engine::Vector2 direction(up.x, up.y);
    if (line) {
        line->SetPositionCount(1);
        line->SetPosition(0, engine::Vector3(origin.x, origin.y, 0.0f));
    }

    while (true) {
        const std::optional<engine::RaycastHit2D> stop =
            Cast(emitter, ownBox, origin, direction, laser.MaxDistance, laser.LayerMask.value, HitRule::Reflecting);
        if (!stop) {
            DrawLine(line, index, origin + direction * laser.MaxDistance);
            return;
        }
        // Read before the decrement. With ReflectCount 2 the first two stops may reflect, leaving
        // 1 and then 0, and the second one leads to the closing leg below. With 0 the beam ends at
        // its first stop.
        const bool hadReflections = left >= 1;
        left -= 1;
        ecs::Entity stopEntity;
        const bool mapped = Arvix::ECS::ArEntityMappingService::GetEntity(stop->collider.get(), stopEntity) &&
                            _world->IsAlive(stopEntity);
        const bool reflects = hadReflections && mapped && _world->Has<CanReflect>(stopEntity);
        // The next leg starts 0.1 short of the surface, so that its ray does not begin on or
        // inside the reflector.
        const engine::Vector2 point = stop->point - direction * 0.1f;
        _prevPoint = point;
        DrawLine(line, index, point);
        if (!reflects) return;

        const engine::Vector2 normal = stop->normal.normalized();
        // Mirrors the direction about the surface, d - 2(d.n)n. For d = (1, 0) and n = (-0.71,
        // 0.71) the dot product is -0.71, and the result is (0, 1).
        direction = (direction - normal * (2.0f * engine::Vector2::Dot(direction, normal))).normalized();
        origin = point;
        if (left > 0) continue;

        // The reflections are used up, so this leg passes through triggers, reflecting ones
        // included, and ends at a solid collider or at full length. Entities on the way are still
        // marked and damaged.
        const std::optional<engine::RaycastHit2D> last =
            Cast(emitter, ownBox, origin, direction, laser.MaxDistance, laser.LayerMask.value, HitRule::SolidOnly);
        DrawLine(line, index, last ? last->point : origin + direction * laser.MaxDistance);
        return;
    }
}

// Skipped hits neither stop the beam nor reach Touch: those without a collider, the emitter's own
// box, and those within 0.1 of the point where the previous leg ended. On the first leg that point
// is empty and only the first two apply.
bool LaserSystem::Skipped(const engine::RaycastHit2D& hit, const engine::BoxCollider2D* ownBox) const {
    const engine::Collider2D* collider = hit.collider.get();
    if (!collider || collider == ownBox) return true;
    return _prevPoint && engine::Vector2::Distance(hit.point, *_prevPoint) <= 0.1f;
}

ecs::Entity LaserSystem::Touch(ecs::Entity emitter, const engine::RaycastHit2D& hit) {
    ecs::World& world = *_world;
    ecs::Entity entity;
    if (!Arvix::ECS::ArEntityMappingService::GetEntity(hit.collider.get(), entity) || !world.IsAlive(entity))
        return ecs::Entity();
    // The mark does not depend on damage: an emitter without CanMakeDamage still marks what it
    // touches.
    if (world.Has<AffectedByLaser>(entity)) world.AddIfAbsent<AffectedByLaserMode>(entity);
    if (const CanMakeDamage* damage = world.Get<CanMakeDamage>(emitter); damage && world.Has<Health>(entity)) {
        const TagRef* tag = world.Get<TagRef>(emitter);
        world.Replace<DamageEvent>(entity, DamageEvent{damage->Amount, false, tag ? tag->Tag : Arvix::Tags::ArTag()});
    }
    return entity;
}

std::optional<engine::RaycastHit2D> LaserSystem::Cast(ecs::Entity emitter, const engine::BoxCollider2D* ownBox,
                                                      engine::Vector2 origin, engine::Vector2 direction, float distance,
                                                      int layerMask, HitRule rule) {
    // Cleared per leg, so a collider passed on one leg can be touched again after a reflection.
    _seen.clear();
    engine::Vector2 from = origin;
    float remaining = distance;
    // One cast and up to eight continuations, each of at most 20 hits; past that the leg counts as
    // unobstructed.
    for (int cast = 0; cast <= MaxContinuedCasts; ++cast) {
        _rayCount = engine::Physics2D::Raycast(from, direction, remaining, layerMask, _raycastHit2Ds);
        for (int i = 0; i < _rayCount; ++i) {
            const engine::RaycastHit2D& hit = _raycastHit2Ds[static_cast<std::size_t>(i)];
            const engine::Collider2D* collider = hit.collider.get();
            // A continued cast meets again the colliders around its origin.
            if (collider && std::ranges::find(_seen, collider) != _seen.end()) continue;
            // Recorded before the Skipped test, so a skipped collider is also ignored by the
            // continued casts.
            if (collider) _seen.push_back(collider);
            if (Skipped(hit, ownBox)) continue;
            const ecs::Entity entity = Touch(emitter, hit);
            if (!hit.isTrigger) return hit;
            // A trigger without a live entity stops the beam as well, and Emit then ends the line
            // there, since it reflects only off mapped entities.
            if (rule == HitRule::Reflecting && (entity == ecs::Entity() || _world->Has<CanReflect>(entity))) return hit;
        }
        // A full buffer may hide farther colliders, a wall among them: go on past the last hit.
        if (_rayCount < HitBufferSize) return std::nullopt;
        // Taken as the farthest hit, which relies on the buffer being ordered from near to far.
        const engine::RaycastHit2D& lastHit = _raycastHit2Ds[HitBufferSize - 1];
        // Measured from the leg's origin, not from the last restart, so it is the whole length
        // covered. With a distance of 10 and a last hit at 4, the next cast starts at 4.01 and has
        // 5.99 left.
        const float travelled = engine::Vector2::Distance(origin, lastHit.point) + 0.01f;
        if (travelled >= distance) return std::nullopt;
        from = origin + direction * travelled;
        remaining = distance - travelled;
    }
    return std::nullopt;
}

} // namespace Game
