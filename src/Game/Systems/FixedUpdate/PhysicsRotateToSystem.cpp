#include "Game/Systems/FixedUpdate/PhysicsRotateToSystem.h"

#include <utility>

#include "Arvix/Mathfx/ArMathfxHelper.h"
#include "Engine/Loop/Time.h"
#include "Game/Systems/FixedUpdate/TimedCurve.h"

namespace Game {

using Arvix::Mathfx::TweenLoopType;

void PhysicsRotateToSystem::Run() {
    for (ecs::Entity entity : _filter) {
        engine::Rigidbody2D* body = _filter.Get<Rigidbody2DRef>(entity).Rigidbody2D.get();
        if (!body) continue;
        RotateTo& rotate = _filter.Get<RotateTo>(entity);
        rotate.ElapsedTime += rotate.UnscaledTime ? engine::Time::UnscaledStepDuration() : engine::Time::StepDuration();
        const float t = TimedCurve::Progress(rotate.ElapsedTime, rotate.PauseTime, rotate.RotationTime);
        body->MoveRotation(Arvix::Mathfx::ArMathfxHelper::CurvedValueECS(rotate.AnimationCurve, rotate.StartValue.z,
                                                                         rotate.EndValue.z, t));
        if (rotate.ElapsedTime < rotate.PauseTime + rotate.RotationTime) continue;

        switch (rotate.LoopType) {
            case TweenLoopType::None:
                body->MoveRotation(rotate.EndValue.z);
                _world->Del<RotateTo>(entity);
                break;
            case TweenLoopType::Repeat:
                rotate.ElapsedTime -= rotate.RotationTime;
                break;
            case TweenLoopType::Continuous: {
                const engine::Vector3 end = rotate.EndValue;
                rotate.EndValue = end + (end - rotate.StartValue);
                rotate.StartValue = end;
                rotate.ElapsedTime = 0.0f;
                break;
            }
            case TweenLoopType::YoYo:
                std::swap(rotate.StartValue, rotate.EndValue);
                rotate.ElapsedTime = 0.0f;
                break;
            default:
                break;
        }
    }
}

} // namespace Game
