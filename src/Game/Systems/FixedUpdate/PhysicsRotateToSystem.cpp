/*
 * Advances each rotation's clock, moves the body to the curved angle for that time, and drops the
 * request once the time is up and no restart follows.
 */
#include "Game/Systems/FixedUpdate/PhysicsRotateToSystem.h"

#include "Arvix/Mathfx/ArMathfxHelper.h"
#include "Engine/Loop/Time.h"
#include "Game/Systems/FixedUpdate/RotateToLoop.h"
#include "Game/Systems/FixedUpdate/TimedCurve.h"

namespace Game {

void PhysicsRotateToSystem::Run() {
    for (ecs::Entity entity : _filter) {
        engine::Rigidbody2D* body = _filter.Get<Rigidbody2DRef>(entity).Rigidbody2D.get();
        // An entity whose body is gone keeps its request, and its clock stands still.
        if (!body) continue;
        RotateTo& rotate = _filter.Get<RotateTo>(entity);
        rotate.ElapsedTime += rotate.UnscaledTime ? engine::Time::UnscaledStepDuration() : engine::Time::StepDuration();
        const float t = TimedCurve::Progress(rotate.ElapsedTime, rotate.PauseTime, rotate.RotationTime);
        body->MoveRotation(Arvix::Mathfx::ArMathfxHelper::CurvedValueECS(rotate.AnimationCurve, rotate.StartValue.z,
                                                                         rotate.EndValue.z, t));
        // The pause counts towards the total: with a pause of 0.5 and a rotation time of 2, the
        // end is reached at 2.5.
        if (rotate.ElapsedTime < rotate.PauseTime + rotate.RotationTime) continue;

        if (!RestartRotation(rotate)) {
            body->MoveRotation(rotate.EndValue.z);
            _world->Del<RotateTo>(entity);
        }
    }
}

} // namespace Game
