/*
 * Drives single movers along their baked paths, one step per run. Run checks the mover against its
 * path, gives it a starting direction, applies pending direction and waypoint commands, and only
 * then looks at CanMove, because those commands add or remove it. A mover that may go is moved
 * through PathSteps::Move, and UpdateDirection picks the next sample when the current one is
 * reached. UpdateDirection is also called by the command methods to turn a mover round, and it is
 * where stops at the path's ends are decided.
 */
#include "Game/Systems/FixedUpdate/PathMovementSystem.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Loop/Time.h"
#include "Game/Components/CanMove.h"
#include "Game/Components/PathMovementChangeDirection.h"
#include "Game/Components/PathMovementSetMove.h"
#include "Game/Systems/FixedUpdate/PathMovementShared.h"

namespace Game {

using engine::Vector2;

namespace {

int WaypointCount(const PointRef& path) { return path.Waypoints ? static_cast<int>(path.Waypoints->size()) : 0; }

// Does no checking: it relies on Problem having accepted the indices and on UpdateDirection
// keeping them on the path.
Vector2 TargetSample(const PathMovement& movement, const PointRef& path) {
    return (
        *PathSteps::Segment(path, movement.TargetWaypointIndex))[static_cast<std::size_t>(movement.TargetPathIndex)];
}

} // namespace

const char* PathMovementSystem::Problem(const PathMovement& movement, const PointRef& path) const {
    const int count = WaypointCount(path);
    if (count < 2) return "its path has fewer than two waypoints";
    // An open path has one segment fewer than waypoints and a closed one has one more that joins
    // the ends: 4 waypoints need 3 or 4 segments.
    if (!path.WaypointsPath || path.WaypointsPath->Count() != count - 1 + (path.IsClosed ? 1 : 0))
        return "its path is not baked for its waypoints";
    const auto* segment = PathSteps::Segment(path, movement.TargetWaypointIndex);
    if (!segment || segment->empty()) return "its target segment is not on its path";
    if (movement.TargetPathIndex < 0 || movement.TargetPathIndex >= static_cast<int>(segment->size()))
        return "its target sample is not on its segment";
    return nullptr;
}

// Remembers the entity for good, so a faulty mover logs one error instead of one per step.
void PathMovementSystem::ReportOnce(ecs::Entity entity, const char* problem) {
    if (std::find(_reported.begin(), _reported.end(), entity) != _reported.end()) return;
    _reported.push_back(entity);
    engine::Log::Error("PathMovementSystem: entity {} stands still: {}", entity.Id, problem);
}

void PathMovementSystem::Run() {
    for (ecs::Entity entity : _filter) {
        engine::Rigidbody2D* body = _filter.Get<Rigidbody2DRef>(entity).Rigidbody2D.get();
        if (!body) continue;
        PathMovement& movement = _filter.Get<PathMovement>(entity);
        const PointRef& path = _filter.Get<PointRef>(entity);
        if (const char* problem = Problem(movement, path)) {
            ReportOnce(entity, problem);
            // Cleared explicitly, or the body would keep drifting with the velocity of its last
            // step.
            body->SetVelocity(Vector2());
            continue;
        }

        InitStartDirection(movement, path, *body);
        CheckChangeDirection(entity, movement, path, *body);
        CheckSetMove(entity, movement, path, *body);
        if (!_world->Has<CanMove>(entity)) {
            body->SetVelocity(Vector2());
            continue;
        }
        // The first step with CanMove only starts the delay of waypoint 0 and sets the flag;
        // movement begins on a later step. A delay of 0 writes no cooldown.
        if (!movement.FirstActivate) {
            const float delay = (*path.Waypoints)[0].delayOnPoint;
            if (delay > 0.0f) _world->Replace<WaypointCooldown>(entity, WaypointCooldown{delay});
            movement.FirstActivate = true;
            continue;
        }
        Move(movement, path, *body);
        if (PathSteps::TargetReached(body->position(), movement.Direction, TargetSample(movement, path)))
            UpdateDirection(entity, movement, path, *body);
    }
}

// Aims straight at waypoint 1, whatever the target indices say, and leaves a direction that is
// already set alone. UpdateDirection replaces it at the first sample reached.
void PathMovementSystem::InitStartDirection(PathMovement& movement, const PointRef& path, engine::Rigidbody2D& body) {
    if (movement.Direction.sqrMagnitude() >= 1e-10f) return;
    if (WaypointCount(path) < 2) movement.Direction = Vector2(1.0f, 0.0f);
    else movement.Direction = ((*path.Waypoints)[1].position - body.position()).normalized();
}

// Carries out a direction command once for a one-direction mover. WasUse keeps it from being
// applied again, while the component itself stays so that UpdateDirection can tell at which end to
// stop.
void PathMovementSystem::CheckChangeDirection(ecs::Entity entity, PathMovement& movement, const PointRef& path,
                                              engine::Rigidbody2D& body) {
    if (!movement.OneDirectionMove) return;
    PathMovementChangeDirection* command = _world->Get<PathMovementChangeDirection>(entity);
    if (!command || command->WasUse) return;

    // On a closed path the direction of travel never changes; the command only sets the mover
    // going.
    if (!path.IsClosed) {
        // A mover already resting at the end it is sent to stays there: turning it round would
        // send it to the other end.
        const Vector2 end = command->EndPosition ? path.Waypoints->back().position : path.Waypoints->front().position;
        if (!movement.LoopMove && !_world->Has<CanMove>(entity) && PathSteps::CloseTo(body.position(), end)) {
            movement.Braking = false;
            command->WasUse = true;
            return;
        }
        // The sign is flipped before the call, because UpdateDirection steps the target by it: a
        // mover heading back to sample 2 is sent to sample 3. A mover already travelling the right
        // way keeps its target.
        if (command->EndPosition && movement.SignTargetWaypointIndex < 0) {
            movement.SignTargetWaypointIndex = 1;
            UpdateDirection(entity, movement, path, body);
        } else if (!command->EndPosition && movement.SignTargetWaypointIndex > 0) {
            movement.SignTargetWaypointIndex = -1;
            UpdateDirection(entity, movement, path, body);
        }
    }
    // Comes after UpdateDirection, which may have taken CanMove away at an end of the path.
    _world->AddIfAbsent<CanMove>(entity);
    movement.Braking = false;
    // UpdateDirection may have removed the command at a stop.
    if (auto* still = _world->Get<PathMovementChangeDirection>(entity)) still->WasUse = true;
}

void PathMovementSystem::CheckSetMove(ecs::Entity entity, PathMovement& movement, const PointRef& path,
                                      engine::Rigidbody2D& body) {
    const PathMovementSetMove* command = _world->Get<PathMovementSetMove>(entity);
    if (!command) return;

    const int target = command->TargetIndex;
    int segmentKey = -1;
    int sampleIndex = -1;
    if (target >= 0 && target < WaypointCount(path)) {
        const Vector2 point = (*path.Waypoints)[static_cast<std::size_t>(target)].position;
        // Finds the segment and sample lying exactly on the waypoint. A waypoint may be both the
        // end of one segment and the start of the next; the first match in the map's order is
        // used.
        for (auto [key, samples] : *path.WaypointsPath) {
            for (std::size_t i = 0; i < samples.size() && segmentKey < 0; ++i) {
                // An exact comparison, so a waypoint is reachable only if the baked samples
                // contain its position unchanged.
                if (samples[i] == point) {
                    segmentKey = key;
                    sampleIndex = static_cast<int>(i);
                }
            }
            if (segmentKey >= 0) break;
        }
    }
    if (segmentKey < 0) {
        // Kept, it would be reported every step; it can never become reachable.
        engine::Log::Error(
            "PathMovementSystem: entity {} was sent to waypoint {}, which is not on its {}-waypoint "
            "path; the command is dropped",
            entity.Id, target, WaypointCount(path));
        _world->Del<PathMovementSetMove>(entity);
        return;
    }

    // Only segments are compared. A mover heading forward to segment 3 and sent to segment 1 turns
    // round, but one whose target lies on its current segment keeps its direction.
    if (segmentKey < movement.TargetWaypointIndex && movement.SignTargetWaypointIndex > 0) {
        movement.SignTargetWaypointIndex = -1;
        UpdateDirection(entity, movement, path, body);
    } else if (segmentKey > movement.TargetWaypointIndex && movement.SignTargetWaypointIndex < 0) {
        movement.SignTargetWaypointIndex = 1;
        UpdateDirection(entity, movement, path, body);
    }

    const Vector2 sample = (*PathSteps::Segment(path, segmentKey))[static_cast<std::size_t>(sampleIndex)];
    // The command is not removed on success, so this is repeated every step: the mover keeps
    // CanMove until it is within 0.1 of the sample, then loses it, and Run stops the body in the
    // same step.
    if (!PathSteps::CloseTo(body.position(), sample)) _world->AddIfAbsent<CanMove>(entity);
    else _world->Del<CanMove>(entity);
}

void PathMovementSystem::Move(PathMovement& movement, const PointRef& path, engine::Rigidbody2D& body) {
    const auto& segment = *PathSteps::Segment(path, movement.TargetWaypointIndex);
    // Speed and braking are passed by reference, so the mover's state carries over to the next
    // step.
    PathSteps::Move(body, movement.MaxSpeed, movement.AccelerationMovement, movement.Speed, movement.Braking,
                    movement.Direction, segment, movement.TargetPathIndex, movement.SignTargetWaypointIndex,
                    engine::Time::StepDuration());
}

void PathMovementSystem::UpdateDirection(ecs::Entity entity, PathMovement& movement, const PointRef& path,
                                         engine::Rigidbody2D& body) {
    const std::vector<Point>& waypoints = *path.Waypoints;
    const int count = static_cast<int>(waypoints.size());
    // Measured on the current segment, before the target index can change below.
    const int length = static_cast<int>(PathSteps::Segment(path, movement.TargetWaypointIndex)->size());
    const bool atEnd = movement.TargetPathIndex >= length - 1;
    int& sign = movement.SignTargetWaypointIndex;

    // Every waypoint is left from rest. A braking flag left set would keep Move decelerating at
    // zero speed.
    auto arrive = [&] {
        movement.Speed = 0.0f;
        movement.Braking = false;
        body.SetVelocity(Vector2());
    };
    // Has to run before TargetWaypointIndex changes, as it takes the delay from the waypoint that
    // index names.
    auto pause = [&] {
        _world->Replace<WaypointCooldown>(
            entity, WaypointCooldown{waypoints[static_cast<std::size_t>(movement.TargetWaypointIndex)].delayOnPoint});
    };

    if (path.IsClosed) {
        if (!atEnd) {
            ++movement.TargetPathIndex;
        } else {
            pause();
            movement.TargetPathIndex = 0;
            movement.TargetWaypointIndex = Extensions::NextIndex(waypoints, movement.TargetWaypointIndex);
            if (const auto* command = _world->Get<PathMovementChangeDirection>(entity)) {
                // Tested after the index has advanced, so it asks which segment would come next: 0
                // for the end position, 1 for the start. LoopMove overrides only the stop at the
                // end position.
                const bool stop = command->EndPosition ? movement.TargetWaypointIndex == 0 && !movement.LoopMove
                                                       : movement.TargetWaypointIndex == 1;
                if (stop) {
                    // Without CanMove the mover rests, and with the command gone nothing sets it
                    // off again until a new one arrives.
                    _world->Del<CanMove>(entity);
                    _world->Del<PathMovementChangeDirection>(entity);
                }
            }
            arrive();
        }
    } else if (sign > 0 && !atEnd) {
        ++movement.TargetPathIndex;
    } else if (sign < 0 && movement.TargetPathIndex > 0) {
        --movement.TargetPathIndex;
    } else {
        // Quirk kept: travelling backward, this is the delay of the waypoint just left.
        pause();
        // Such a mover stops at both ends of an open path, with or without a command.
        const bool oneWayStop = movement.OneDirectionMove && !movement.LoopMove;
        // On an open path of 4 waypoints, a forward mover finishing segment 2 goes on to 3.
        // Finishing 3, it keeps that index and only reverses its sign, so it travels the same
        // segment back. Backward, the turn comes at segment 1.
        if (sign > 0 && movement.TargetWaypointIndex == count - 1) {
            sign = -1;
            // The sign is already reversed, so a later release sends the mover back along the
            // path.
            if (oneWayStop) _world->Del<CanMove>(entity);
        } else if (sign < 0 && movement.TargetWaypointIndex <= 1) {
            sign = 1;
            if (oneWayStop) {
                _world->Del<CanMove>(entity);
            } else if (movement.OneDirectionMove) {
                // A looping one-direction mover turns at the start of the path and goes on, unless
                // a command has sent it to the start; then it stops there and the command is
                // spent.
                const auto* command = _world->Get<PathMovementChangeDirection>(entity);
                if (command && !command->EndPosition) {
                    _world->Del<CanMove>(entity);
                    _world->Del<PathMovementChangeDirection>(entity);
                }
            }
        } else {
            movement.TargetWaypointIndex += sign;
        }
        arrive();
        // Uses the sign and segment chosen above: forward enters a segment at sample 0, backward
        // at its last sample.
        movement.TargetPathIndex =
            sign > 0 ? 0 : static_cast<int>(PathSteps::Segment(path, movement.TargetWaypointIndex)->size()) - 1;
    }
    // Recomputed on every path through the method, since the target has moved or the sign has
    // turned, and taken from the body's actual position.
    movement.Direction = (TargetSample(movement, path) - body.position()).normalized();
}

} // namespace Game
