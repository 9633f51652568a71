#include "Game/Systems/Update/RotateToSystem.h"

#include <utility>

#include "Arvix/Mathfx/ArMathfxHelper.h"
#include "Engine/Loop/Time.h"
#include "Engine/Objects/Transform.h"
#include "Game/Systems/FixedUpdate/TimedCurve.h"

namespace Game {

using Arvix::Mathfx::TweenLoopType;

void RotateToSystem::Run() {
    for (ecs::Entity entity : _filter) {
        engine::Transform* transform = _filter.Get<Arvix::ECS::TransformRef>(entity).Transform.get();
        if (!transform) continue;
        RotateTo& rotate = _filter.Get<RotateTo>(entity);
        rotate.ElapsedTime += rotate.UnscaledTime ? engine::Time::UnscaledFrameDelta() : engine::Time::FrameDelta();
        const float t = TimedCurve::Progress(rotate.ElapsedTime, rotate.PauseTime, rotate.RotationTime);
        transform->SetEulerAngles(Arvix::Mathfx::ArMathfxHelper::CurvedValueECS(rotate.AnimationCurve,
                                                                                rotate.StartValue, rotate.EndValue, t));
        if (rotate.ElapsedTime < rotate.PauseTime + rotate.RotationTime) continue;

        switch (rotate.LoopType) {
            case TweenLoopType::None:
                transform->SetEulerAngles(rotate.EndValue);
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
