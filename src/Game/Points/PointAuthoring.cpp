/*
 * Converts authored waypoints into a world-space path for an entity. Setup works on a local copy,
 * bakes it, and only then writes the results back and attaches a PointRef sharing the same
 * waypoint list and baked path.
 */
#include "Game/Points/PointAuthoring.h"

#include <exception>
#include <utility>

#include "Ecs/World.h"
#include "Engine/Core/Log.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Transform.h"
#include "Game/Points/PathExtensions.h"
#include "Game/Points/PointRef.h"

namespace Game {

void PointAuthoring::Setup(ecs::Entity& entity) {
    if (waypoints->size() < 2) return;

    const engine::Vector3 origin = transform()->position();
    std::vector<Point> placed = *waypoints;
    // Only the object's x and y translation is applied: origin (10, 5) takes (1, 2) to (11, 7).
    // Tangent handles are relative to their point and stay unchanged.
    for (Point& point : placed) point.position += engine::Vector2(origin.x, origin.y);

    // Baked from a copy, so a path that cannot be baked leaves the authored waypoints as they were.
    std::shared_ptr<Game::WaypointsPath> baked;
    try {
        Extensions::InitWaypointsPath(baked, placed, isClosed, accuracyPath);
    } catch (const std::exception& error) {
        engine::Log::Error("PointAuthoring on '{}': the path is not converted: {}", gameObject()->name(), error.what());
        return;
    }

    _entity = entity;
    *waypoints = std::move(placed);
    _baked.path = std::move(baked);
    if (ecs::World* world = ecs::World::Find(entity.WorldId))
        world->Replace<PointRef>(entity, PointRef{waypoints, isClosed, _baked.path});
}

} // namespace Game
