/*
 * Builds three four-cornered sight areas from authored angles and distances and hands them, with
 * timers and layer masks, to an EnemyVisionArea component. Setup first takes radius and offset
 * from a circle collider, then passes each angle and distance through a check, and lets BuildArea
 * work out the corners. The results are kept in _areas and shared with the component, so both
 * point at the same quads until the next conversion.
 */
#include "Game/Authoring/EnemyVisionAreaAuthoring.h"

#include <algorithm>
#include <cmath>

#include "Ecs/World.h"
#include "Engine/Core/Log.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Physics/CircleCollider2D.h"

namespace Game {

namespace {

constexpr float kDegToRad = 0.017453292f;
// Where an over-wide opening is brought back to.
constexpr float kMaxAngle = 179.0f;

} // namespace

// Corners come back in the order near lower, far lower, far upper, near upper. With angle 90,
// distance 2, radius 0.5, offset (0, 0) and behind false they are (0.5, -0.5), (-2, -2), (-2, 2)
// and (0.5, 0.5).
VisionQuad EnemyVisionAreaAuthoring::BuildArea(float angle, float distance, float radius, engine::Vector2 offset,
                                               bool behind) {
    const float half = angle / 2.0f;
    // sin(90 - half) equals cos(half), so k is the length of the slanted edge: k * c gives back
    // distance, and k * s is distance * tan(half). For 90 degrees and distance 2, k is about 2.83
    // and both products are 2. At 180 degrees the divisor would reach 0, hence the limit in
    // CheckedAngle.
    const float k = distance / std::sin((90.0f - half) * kDegToRad);
    const float c = std::cos(half * kDegToRad);
    const float s = std::sin(half * kDegToRad);
    // (-1, 0) or (1, 0) turned by half the opening each way, scaled so the far side sits at depth D.
    const float side = behind ? 1.0f : -1.0f;
    // The sign is opposite to side, so the near edge lies across the body from the far side and
    // the area spans the collider's full width. Depth is measured from offset, not from this edge.
    const float edge = -side * radius;
    const engine::Vector2 lower{offset.x + k * side * c, offset.y - k * s};
    const engine::Vector2 upper{offset.x + k * side * c, offset.y + k * s};
    return VisionQuad{engine::Vector2{offset.x + edge, offset.y - radius}, lower, upper,
                      engine::Vector2{offset.x + edge, offset.y + radius}};
}

float EnemyVisionAreaAuthoring::CheckedAngle(float angle, const char* field) const {
    if (angle >= 0.0f && angle < 180.0f) return angle;
    // NaN fails both comparisons above and is caught here by name. So -10 and NaN become 0, while
    // 200 becomes 179.
    const float used = std::isnan(angle) || angle < 0.0f ? 0.0f : kMaxAngle;
    engine::Log::Error("EnemyVisionAreaAuthoring on '{}': {} {} is outside [0, 180) degrees; using {}",
                       gameObject()->name(), field, angle, used);
    return used;
}

float EnemyVisionAreaAuthoring::CheckedDistance(float distance, const char* field) const {
    // NaN fails the first test; positive infinity passes it and is stopped by isfinite.
    if (distance >= 0.0f && std::isfinite(distance)) return distance;
    engine::Log::Error("EnemyVisionAreaAuthoring on '{}': {} {} is not a distance; using 0", gameObject()->name(),
                       field, distance);
    return 0.0f;
}

void EnemyVisionAreaAuthoring::Setup(ecs::Entity& entity) {
    float radius = 0.0f;
    engine::Vector2 offset;
    // The object's own collider counts even while the object is inactive; descendants only when active.
    const auto* circle = gameObject()->GetComponent<engine::CircleCollider2D>();
    if (!circle) circle = gameObject()->GetComponentInChildren<engine::CircleCollider2D>();
    if (circle) {
        radius = circle->radius();
        offset = circle->offset();
    } else {
        // The radius stays 0 here, so the two near corners coincide and each area becomes a
        // triangle.
        engine::Log::Error(
            "EnemyVisionAreaAuthoring on '{}': no circle collider on the object or its active children; "
            "the areas start at the object's origin",
            gameObject()->name());
    }
    // Checked once and kept, because the component also stores this distance: it then matches the
    // far quad, and a bad value is logged only once.
    const float farDistance = CheckedDistance(farVisionAreaDistance, "farVisionAreaDistance");
    // New arrays each time: an entity converted earlier keeps the areas it was given.
    _areas.farArea = std::make_shared<VisionQuad>(
        BuildArea(CheckedAngle(farVisionAreaAngle, "farVisionAreaAngle"), farDistance, radius, offset, false));
    _areas.nearArea = std::make_shared<VisionQuad>(
        BuildArea(CheckedAngle(nearVisionAreaAngle, "nearVisionAreaAngle"),
                  CheckedDistance(nearVisionAreaDistance, "nearVisionAreaDistance"), radius, offset, false));
    _areas.behindArea = std::make_shared<VisionQuad>(
        BuildArea(CheckedAngle(behindVisionAreaAngle, "behindVisionAreaAngle"),
                  CheckedDistance(behindVisionAreaDistance, "behindVisionAreaDistance"), radius, offset, true));

    // The areas above are already replaced by now, so the accessors return the new ones even when
    // there is no world to write to.
    ecs::World* world = ecs::World::Find(entity.WorldId);
    if (!world) return;
    EnemyVisionArea area;
    area.FarVisionAreaDistance = farDistance;
    area.TimeToLostVision = timeToLostVision;
    area.TimeToActivateVision = timeToActivateVision;
    area.LostPlayerCooldown = lostPlayerCooldown;
    area.VictimLayerMask = engine::LayerMask(victimLayerMask);
    area.ObstacleLayerMask = engine::LayerMask(obstacleLayerMask);
    area.NearVisionArea = _areas.nearArea;
    area.FarVisionArea = _areas.farArea;
    area.BehindVisionArea = _areas.behindArea;
    world->Replace<EnemyVisionArea>(entity, std::move(area));
}

} // namespace Game
