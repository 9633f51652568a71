/*
 * Steps every body of a group along one shared path, with the body's index selecting its entry in
 * each of the group's parallel lists. Run first has Problem check those lists and the path, since
 * the later methods index and dereference them unchecked. For each body it then sets a starting
 * direction if there is none, moves it through PathSteps::Move, and calls UpdateDirection once the
 * target sample is reached or passed. Without CanMove on the group's entity the bodies are held at
 * zero velocity.
 */
#include "Game/Systems/FixedUpdate/PathMovementMultiplySystem.h"

#include <algorithm>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Loop/Time.h"
#include "Game/Components/CanMove.h"
#include "Game/Components/WaypointCooldown.h"
#include "Game/Systems/FixedUpdate/PathMovementShared.h"

namespace Game {

using engine::Vector2;

namespace {

// A path without a waypoint list counts as having none, so callers need no null test of their own.
int WaypointCount(const PointRef& path) { return path.Waypoints ? static_cast<int>(path.Waypoints->size()) : 0; }

std::string Text(Vector2 v) { return fmt::format("({:.2f}, {:.2f})", v.x, v.y); }

} // namespace

// Returns null when the group can be moved. The list sizes are compared first because the loop at
// the end indexes the lists by body.
const char* PathMovementMultiplySystem::Problem(const PathMovementMultiply& group, const PointRef& path) {
    const std::size_t count = group.Rigidbody2Ds.size();
    if (group.Speed.size() != count || group.Braking.size() != count || group.Direction.size() != count ||
        group.SignTargetWaypointIndex.size() != count || group.TargetWaypointIndex.size() != count ||
        group.TargetPathIndex.size() != count)
        return "its per-body lists do not match its bodies";
    if (WaypointCount(path) < 2) return "its path has fewer than two waypoints";
    if (!path.IsClosed || !PathSteps::Segment(path, 0)) return "its path is not closed (its bodies start on segment 0)";
    for (std::size_t i = 0; i < count; ++i) {
        const auto* segment = PathSteps::Segment(path, group.TargetWaypointIndex[i]);
        // This also rejects an empty segment, as no index is below a size of 0.
        if (!segment || group.TargetPathIndex[i] < 0 || group.TargetPathIndex[i] >= static_cast<int>(segment->size()))
            return "a body's target is not on its path";
    }
    return nullptr;
}

// An entity stays in _reported for good, so a second, different problem on the same entity is not
// logged.
void PathMovementMultiplySystem::ReportOnce(ecs::Entity entity, const char* problem) {
    if (std::find(_reported.begin(), _reported.end(), entity) != _reported.end()) return;
    _reported.push_back(entity);
    engine::Log::Error("PathMovementMultiplySystem: entity {} stands still: {}", entity.Id, problem);
}

void PathMovementMultiplySystem::Run() {
    for (ecs::Entity entity : _filter) {
        PathMovementMultiply& group = _filter.Get<PathMovementMultiply>(entity);
        if (group.Rigidbody2Ds.empty()) continue;
        const PointRef& path = _filter.Get<PointRef>(entity);
        // Checked on every step, so a group whose data becomes valid starts moving without further
        // action.
        if (const char* problem = Problem(group, path)) {
            ReportOnce(entity, problem);
            continue;
        }
        const bool canMove = _world->Has<CanMove>(entity);
        for (std::size_t i = 0; i < group.Rigidbody2Ds.size(); ++i) {
            engine::Rigidbody2D* body = group.Rigidbody2Ds[i].get();
            if (!body) continue;
            // Done before the CanMove test, so a held body already has its direction when the
            // group is released.
            InitStartDirection(group, path, *body, i);
            if (!canMove) {
                body->SetVelocity(Vector2());
                continue;
            }
            Move(group, path, *body, i);
            const Vector2 target =
                (*PathSteps::Segment(path,
                                     group.TargetWaypointIndex[i]))[static_cast<std::size_t>(group.TargetPathIndex[i])];
            // The target is the one Move has just steered towards; UpdateDirection then picks the
            // next one for the following step.
            if (PathSteps::TargetReached(body->position(), group.Direction[i], target))
                UpdateDirection(entity, group, path, *body, i);
        }
    }
}

void PathMovementMultiplySystem::InitStartDirection(PathMovementMultiply& group, const PointRef& path,
                                                    engine::Rigidbody2D& body, std::size_t index) {
    // A direction of near-zero length, under 0.00001, means that none has been set; anything
    // longer is kept.
    if (group.Direction[index].sqrMagnitude() >= 1e-10f) return;
    if (WaypointCount(path) < 2) {
        group.Direction[index] = Vector2(1.0f, 0.0f);
        return;
    }
    std::int32_t segmentKey = -1;
    std::int32_t sampleIndex = -1;
    // Both outputs start at -1, so a negative key afterwards means that no sample was found. Only
    // the direction comes from the closest sample; the target indices stay as they are. A body
    // exactly on that sample gets a zero direction, which TargetReached counts as reached, so
    // UpdateDirection moves it on to the next target.
    Extensions::GetClosestPoint(*path.WaypointsPath, body.position(), segmentKey, sampleIndex);
    if (segmentKey < 0) return;
    const Vector2 closest = (*PathSteps::Segment(path, segmentKey))[static_cast<std::size_t>(sampleIndex)];
    engine::Log::Debug("RB: {0} Point: {1}", Text(body.position()), Text(closest));
    // Quirk kept: not normalised, so the first leg runs at its length times the speed.
    group.Direction[index] = closest - body.position();
}

void PathMovementMultiplySystem::Move(PathMovementMultiply& group, const PointRef& path, engine::Rigidbody2D& body,
                                      std::size_t index) {
    const auto& segment = *PathSteps::Segment(path, group.TargetWaypointIndex[index]);
    // Bodies of a group have no sign of travel (0); on the closed path they always go forward, which
    // the braking distance is measured along.
    const int sign = group.SignTargetWaypointIndex[index] != 0 ? group.SignTargetWaypointIndex[index] : 1;
    // PathSteps::Move changes the speed and the braking flag through references, so this body's
    // entries are copied out here and stored back after the call.
    float speed = group.Speed[index];
    bool braking = group.Braking[index];
    PathSteps::Move(body, group.MaxSpeed, group.AccelerationMovement, speed, braking, group.Direction[index], segment,
                    group.TargetPathIndex[index], sign, engine::Time::StepDuration());
    group.Speed[index] = speed;
    group.Braking[index] = braking;
}

void PathMovementMultiplySystem::UpdateDirection(ecs::Entity entity, PathMovementMultiply& group, const PointRef& path,
                                                 engine::Rigidbody2D& body, std::size_t index) {
    const std::vector<Point>& waypoints = *path.Waypoints;
    const int count = static_cast<int>(waypoints.size());
    // References into the group's lists: the assignments below change the body's stored progress
    // directly.
    int& waypoint = group.TargetWaypointIndex[index];
    int& sample = group.TargetPathIndex[index];
    int& sign = group.SignTargetWaypointIndex[index];
    const int length = static_cast<int>(PathSteps::Segment(path, waypoint)->size());
    const bool atEnd = sample >= length - 1;

    // Reads the delay through the waypoint reference, so it must be called before the waypoint
    // changes.
    auto arrive = [&] {
        // Written as for a single mover; the group's filter does not wait for it.
        _world->Replace<WaypointCooldown>(entity,
                                          WaypointCooldown{waypoints[static_cast<std::size_t>(waypoint)].delayOnPoint});
    };
    // The flag has to be cleared with the speed: Move goes on decelerating while it is set, and
    // the body would never leave the waypoint.
    auto halt = [&] {
        group.Speed[index] = 0.0f;
        group.Braking[index] = false;
        body.SetVelocity(Vector2());
    };

    if (path.IsClosed) {
        if (!atEnd) {
            ++sample;
        } else {
            // On a segment of 5 samples, sample 3 just becomes 4; reaching 4 ends the segment, and
            // the body goes on from sample 0 of the next one, starting from rest.
            arrive();
            sample = 0;
            waypoint = Extensions::NextIndex(waypoints, waypoint);
            halt();
        }
    } else if (sign > 0 && !atEnd) {
        ++sample;
    } else if (sign < 0 && sample > 0) {
        --sample;
    } else {
        arrive();
        if (sign > 0 && waypoint == count - 1) sign = -1;
        else if (sign < 0 && waypoint <= 1) sign = 1;
        else waypoint += sign;
        halt();
        sample = sign > 0 ? 0 : static_cast<int>(PathSteps::Segment(path, waypoint)->size()) - 1;
    }
    // Aimed from where the body is now rather than from the old sample, so an overshoot is
    // corrected on the next leg. From here on the direction has unit length, whatever the starting
    // one was.
    const Vector2 target = (*PathSteps::Segment(path, waypoint))[static_cast<std::size_t>(sample)];
    group.Direction[index] = (target - body.position()).normalized();
}

} // namespace Game
