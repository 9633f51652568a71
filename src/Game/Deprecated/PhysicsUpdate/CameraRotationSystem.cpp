/*
 * Compares gravity with the last direction acted on and, when it differs, puts a RotateTo on each
 * free camera entity; the turn itself is carried out elsewhere.
 */
#include "Game/Deprecated/PhysicsUpdate/CameraRotationSystem.h"

#include <cmath>

#include "Engine/Objects/Transform.h"
#include "Game/Deprecated/PhysicsUpdate/NewPlayerMath.h"

namespace Game {

float CameraRotationSystem::TargetAngle(engine::Vector2 gravityDirection) {
    float angle = engine::Vector2::Angle({0.0f, -1.0f}, gravityDirection);
    // Angle is unsigned, so x gives the side: gravity (1, 0) gives 90, (-1, 0) gives -90 and then
    // 270, and (0, -1) gives 0 and then 360.
    if (gravityDirection.x < 0.0f) angle = -angle;
    if (angle <= 0.0f) angle += 360.0f;
    return angle;
}

void CameraRotationSystem::Init() { _lastGravityValue = NewPlayerMath::GravityDirection(); }

void CameraRotationSystem::Run() {
    const engine::Vector2 down = NewPlayerMath::GravityDirection();
    // Squared length: differences under about 0.00001 count as no change.
    if ((down - _lastGravityValue).sqrMagnitude() < 1e-10f) return;
    ecs::World& world = *_world;
    for (ecs::Entity entity : _filter) {
        const engine::CameraRig* camera = _filter.Get<ProCamera2DRef>(entity).ProCamera2D.get();
        if (!camera) continue;
        RotateTo turn;
        turn.PauseTime = 0.0f;
        turn.RotationTime = 0.5f;
        turn.LoopType = Arvix::Mathfx::TweenLoopType::None;
        turn.AnimationCurve = Arvix::Mathfx::TweenAnimationCurve::Lerp;
        turn.StartValue = camera->transform()->eulerAngles();
        turn.EndValue = {0.0f, 0.0f, TargetAngle(down)};
        turn.UnscaledTime = false;
        turn.ElapsedTime = 0.0f;
        world.Replace<RotateTo>(entity, turn);
        // Stored only when a camera takes the turn. While RotateTo keeps the cameras out of the
        // filter, the difference remains and a later Run acts on it.
        _lastGravityValue = down;
    }
}

} // namespace Game
