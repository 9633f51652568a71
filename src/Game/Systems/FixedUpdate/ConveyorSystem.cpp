/*
 * Each run takes a body's centre of mass, picks or advances the path sample it heads for, and
 * overwrites its velocity with that heading times a ramped speed. Progress is kept in the body's
 * own ConveyorMode: an index of -1 means it has not joined the path yet and triggers a
 * closest-point search. The order matters: the sample fixes the direction, the direction fixes the
 * slope factor, and that factor caps the speed.
 */
#include "Game/Systems/FixedUpdate/ConveyorSystem.h"

#include <cmath>

#include "Engine/Loop/Time.h"
#include "Engine/Math/Mathf.h"
#include "Game/Points/PathExtensions.h"

namespace Game {

float ConveyorSystem::SlopeMultiplier(engine::Vector2 direction, engine::Vector2 right, float up, float down) {
    const engine::Vector2 d = direction.normalized();
    // Folding past 90 degrees leaves only the steepness, whichever way the belt runs. A heading at
    // 120 degrees counts as 60, so t is 0.667 and a multiplier of 0.5 gives 1 + 0.667 * -0.5 =
    // 0.667.
    float angle = engine::Vector2::Angle(d, right);
    if (angle > 90.0f) angle = 180.0f - angle;
    // The sign of the cross product tells downhill from uphill relative to `right`: with right (1,
    // 0) it is -d.y, so a falling heading descends. A flat heading also lands here, but t is 0
    // then and neither multiplier counts.
    const bool descending = d.x * right.y - d.y * right.x >= 0.0f;
    const float t = engine::Mathf::Clamp01(angle / 90.0f);
    return 1.0f + t * ((descending ? down : up) - 1.0f);
}

void ConveyorSystem::Run() {
    const float dt = engine::Time::StepDuration();
    for (ecs::Entity entity : _filter) {
        engine::Rigidbody2D* body = _filter.Get<Rigidbody2DRef>(entity).Rigidbody2D.get();
        if (!body) continue;
        ConveyorMode& mode = _filter.Get<ConveyorMode>(entity);
        const WaypointsPath& path = *mode.WaypointsPath;
        const engine::Vector2 centre = body->worldCenterOfMass();
        if (mode.TargetWaypointIndex == -1 || mode.TargetPointIndex == -1) {
            Extensions::GetClosestPoint(path, centre, mode.TargetWaypointIndex, mode.TargetPointIndex);
            // A path without a single segment gives nothing to follow: the body stays idle.
            if (mode.TargetWaypointIndex == -1 || mode.TargetPointIndex == -1) continue;
            // The ramp starts from the speed the body arrives with, so joining a conveyor does not
            // first stop it.
            mode.CurrentVelocity = body->velocity().magnitude();
        }
        const std::vector<engine::Vector2>* points = path.Find(mode.TargetWaypointIndex);
        if (!points || mode.TargetPointIndex < 0 || mode.TargetPointIndex >= static_cast<int>(points->size())) continue;

        engine::Vector2 start = centre;
        // Coming within 1.5 units counts as reaching a sample, and at most one sample is passed
        // per step.
        if (engine::Vector2::Distance(centre, (*points)[static_cast<std::size_t>(mode.TargetPointIndex)]) < 1.5f) {
            const int waypointCount = static_cast<int>(mode.Waypoints->size());
            if (mode.TargetPointIndex != static_cast<int>(points->size()) - 1) {
                ++mode.TargetPointIndex;
            } else if (mode.TargetWaypointIndex != waypointCount - 1) {
                const int next = Extensions::NextIndex(*mode.Waypoints, mode.TargetWaypointIndex);
                const std::vector<engine::Vector2>* nextPoints = path.Find(next);
                if (nextPoints && !nextPoints->empty()) {
                    mode.TargetPointIndex = 0;
                    mode.TargetWaypointIndex = next;
                    points = nextPoints;
                }
            } else if (mode.TargetPointIndex > 0) {
                // Keeps the last stretch's heading; a last segment baked to one point has no stretch,
                // so the body heads for that point from where it is.
                start = (*points)[static_cast<std::size_t>(mode.TargetPointIndex - 1)];
            }
        }
        const engine::Vector2 target = (*points)[static_cast<std::size_t>(mode.TargetPointIndex)];
        mode.Direction = (target - start).normalized();

        float limit = std::fabs(mode.MaxVelocity);
        if (mode.Type == ConveyorType::Dynamic && _gravityService) {
            limit = std::fabs(SlopeMultiplier(mode.Direction, _gravityService->DirectionRight(),
                                              mode.UpMultiplierVelocity, mode.DownMultiplierVelocity) *
                              mode.MaxVelocity);
        }
        // Adding twice the limit per second reaches full speed from rest in half a second: with
        // limit 4 and a step of 0.02 it gains 0.16 a step, 25 steps in all. A faster arrival is
        // cut to the limit at once.
        mode.CurrentVelocity = engine::Mathf::Clamp(mode.CurrentVelocity + dt * 2.0f * limit, 0.0f, limit);
        body->SetVelocity(mode.Direction * mode.CurrentVelocity);
    }
}

} // namespace Game
