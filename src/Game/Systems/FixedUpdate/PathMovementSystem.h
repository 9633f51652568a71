#pragma once

#include <vector>

#include "Ecs/Entity.h"
#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Game/Components/PathMovement.h"
#include "Game/Components/Rigidbody2DRef.h"
#include "Game/Components/WaypointCooldown.h"
#include "Game/Points/PointRef.h"

namespace Game {

// Moves one body along its entity's waypoint path: back and forth, one way, looped or round a
// closed path, at constant speed (by position) or accelerating and braking (by velocity), pausing
// at waypoints, and answering the change-direction and go-to commands. A mover whose path or state
// names no segment is reported once and stands still.
class PathMovementSystem final : public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
    }
    void Run() override;

    void InitStartDirection(PathMovement& movement, const PointRef& path, engine::Rigidbody2D& body);
    void CheckChangeDirection(ecs::Entity entity, PathMovement& movement, const PointRef& path,
                              engine::Rigidbody2D& body);
    void CheckSetMove(ecs::Entity entity, PathMovement& movement, const PointRef& path, engine::Rigidbody2D& body);
    void Move(PathMovement& movement, const PointRef& path, engine::Rigidbody2D& body);
    void UpdateDirection(ecs::Entity entity, PathMovement& movement, const PointRef& path, engine::Rigidbody2D& body);

private:
    // Null when the path cannot carry the mover's current state.
    const char* Problem(const PathMovement& movement, const PointRef& path) const;
    void ReportOnce(ecs::Entity entity, const char* problem);

    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<PathMovement, PointRef, Rigidbody2DRef>, ecs::Exc<WaypointCooldown>> _filter;
    std::vector<ecs::Entity> _reported;
};

} // namespace Game
