/*
 * Drives each boss body along the sampled points of its path. Every step picks a target speed from
 * the distance to the player, accelerates or brakes towards it, and turns to the next sample once
 * the current one is reached. Move sets the velocity from the present Direction and
 * UpdateDirection changes Direction afterwards, so a turn shows in the velocity one step later.
 * Progress is kept in BossMovement as a segment index, a sample index and a Braking flag.
 */
#include "Game/Systems/FixedUpdate/BossMovementSystem.h"

#include <cmath>
#include <limits>

#include "Arvix/Generated/ArScenes.h"
#include "Arvix/Generated/ArScreens.h"
#include "Engine/Loop/Time.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Objects/Transform.h"
#include "Game/Components/CanMove.h"
#include "Game/Components/FinishEvent.h"
#include "Game/Points/PathExtensions.h"
#include "Game/Systems/FixedUpdate/PathMovementShared.h"

namespace Game {

namespace {

// The target sample, or null when the path has no such segment or sample.
const engine::Vector2* Target(const BossMovement& movement, const PointRef& path) {
    const std::vector<engine::Vector2>* segment = PathSteps::Segment(path, movement.TargetWaypointIndex);
    if (!segment || movement.TargetPathIndex < 0 || movement.TargetPathIndex >= static_cast<int>(segment->size()))
        return nullptr;
    return &(*segment)[static_cast<std::size_t>(movement.TargetPathIndex)];
}

} // namespace

// Paused means that the UI scene is loaded while its game screen is closed. If either service is
// absent, the boss counts as not paused.
bool BossMovementSystem::Paused() const {
    return _scenesService && _uiService && _scenesService->IsLoaded(Arvix::Generated::ArScenes::General_x_UI) &&
           _uiService->GetScreenState(Arvix::Generated::ArScreens::Screens_x_Game) == Arvix::UI::ArScreenState::Closed;
}

void BossMovementSystem::Run() {
    const std::optional<ecs::Entity> player = _players.First();
    if (!player || Paused()) return;
    const engine::Transform* playerTransform = _players.Get<Arvix::ECS::TransformRef>(*player).Transform.get();
    if (!playerTransform) return;
    const bool finished = _world->Has<FinishEvent>(*player);

    for (ecs::Entity entity : _filter) {
        engine::Rigidbody2D* body = _filter.Get<Rigidbody2DRef>(entity).Rigidbody2D.get();
        if (!body) continue;
        BossMovement& movement = _filter.Get<BossMovement>(entity);
        const PointRef& path = _filter.Get<PointRef>(entity);
        if (finished) {
            body->SetVelocity(engine::Vector2());
            continue;
        }
        // Placement happens once per boss. It comes before the CanMove test, so a boss that may
        // not move yet is still put in its place behind the player.
        if (!movement.StartActivate) {
            const float distance = std::fabs(playerTransform->position().x - body->position().x);
            const float tolerance = std::max(1e-6f * distance, 8.0f * std::numeric_limits<float>::denorm_min());
            if (!(distance < tolerance))
                body->SetPosition({playerTransform->position().x - movement.DistanceToSpawnPoint, body->position().y});
            movement.StartActivate = true;
        }
        if (!_world->Has<CanMove>(entity)) continue;

        Move(movement, path, *body, *playerTransform);
        const engine::Vector2* target = Target(movement, path);
        // A missing target falls through as well, which lets UpdateDirection go on to the next
        // segment or stop at the end of the path.
        if (target && !PathSteps::TargetReached(body->position(), movement.Direction, *target)) continue;
        UpdateDirection(movement, path, *body);
    }
}

void BossMovementSystem::Move(BossMovement& movement, const PointRef& path, engine::Rigidbody2D& body,
                              const engine::Transform& player) {
    // Only the horizontal gap counts. With distances 4 and 12 and speeds 2 and 6, a gap of 8 gives
    // t = 0.5 and a target speed of 4.
    const float d = std::fabs(body.position().x - player.position().x);
    if (d <= movement.MinDistanceToTarget) {
        movement.TargetSpeed = movement.MinSpeed;
    } else if (d >= movement.MaxDistanceToTarget) {
        movement.TargetSpeed = movement.MaxSpeed;
    } else {
        const float span = movement.MaxDistanceToTarget - movement.MinDistanceToTarget;
        const float t = span == 0.0f ? 0.0f : engine::Mathf::Clamp01((d - movement.MinDistanceToTarget) / span);
        movement.TargetSpeed = movement.MinSpeed + t * (movement.MaxSpeed - movement.MinSpeed);
    }
    // From v² = 2as: the acceleration that reaches TargetSpeed from rest within ACCEL_DISTANCE, or
    // stops from it in the same length. A target speed of 4 over a distance of 2 would give 4.
    const float accel = movement.TargetSpeed * movement.TargetSpeed / (2.0f * PathSteps::ACCEL_DISTANCE);

    bool decelerate = movement.Braking;
    if (!movement.Braking) {
        const std::vector<engine::Vector2>* segment = PathSteps::Segment(path, movement.TargetWaypointIndex);
        // Without a segment to travel there is nothing to brake into.
        const bool inRange =
            segment && movement.TargetPathIndex >= 0 && movement.TargetPathIndex < static_cast<int>(segment->size());
        // Once the remaining distance is no more than ACCEL_DISTANCE the flag latches, and later
        // steps brake without measuring again.
        if (inRange && Extensions::PathDistanceTo(*segment, movement.TargetPathIndex, body.position(), 1) -
                               PathSteps::ACCEL_DISTANCE <=
                           0.0f) {
            movement.Braking = true;
            decelerate = true;
        }
    }
    const float dt = engine::Time::StepDuration();
    // The lower bound keeps braking from turning into backward motion. The upper bound cuts the
    // speed at once when the target speed drops because the player is near.
    movement.Speed =
        engine::Mathf::Clamp(movement.Speed + (decelerate ? -accel : accel) * dt, 0.0f, movement.TargetSpeed);
    body.SetVelocity(movement.Direction * movement.Speed);
}

void BossMovementSystem::UpdateDirection(BossMovement& movement, const PointRef& path, engine::Rigidbody2D& body) {
    const std::vector<engine::Vector2>* segment = PathSteps::Segment(path, movement.TargetWaypointIndex);
    const int waypoints = path.Waypoints ? static_cast<int>(path.Waypoints->size()) : 0;
    // A segment of 5 samples advances within itself from indices 0 to 3; at index 4, or without a
    // segment, the next waypoint is due.
    if (!segment || movement.TargetPathIndex >= static_cast<int>(segment->size()) - 1) {
        // At the last waypoint a zero Direction makes the next Move produce zero velocity,
        // whatever Speed still holds. A null waypoint list counts as zero waypoints and ends here
        // too.
        if (movement.TargetWaypointIndex >= waypoints - 1) {
            movement.Direction = engine::Vector2();
            return;
        }
        // Each new segment starts from rest. Braking has to be cleared along with the speed, since
        // a flag left set would hold the speed at zero.
        movement.Speed = 0.0f;
        movement.TargetWaypointIndex += 1;
        body.SetVelocity(engine::Vector2());
        movement.Braking = false;
        movement.TargetPathIndex = 0;
    } else {
        movement.TargetPathIndex += 1;
    }
    const engine::Vector2* target = Target(movement, path);
    // Aimed from the body's actual position, not from the previous sample, so an overshoot is not
    // carried into the next leg.
    movement.Direction = target ? (*target - body.position()).normalized() : engine::Vector2();
}

} // namespace Game
