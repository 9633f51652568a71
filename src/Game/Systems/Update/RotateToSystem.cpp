/*
 * Advances each RotateTo and writes the curve's angles between StartValue and EndValue to the
 * transform, until the pause and rotation times are both used up. RestartRotation then decides
 * whether the rotation goes on or the component is deleted.
 */
#include "Game/Systems/Update/RotateToSystem.h"

#include "Arvix/Mathfx/ArMathfxHelper.h"
#include "Engine/Loop/Time.h"
#include "Engine/Objects/Transform.h"
#include "Game/Systems/FixedUpdate/RotateToLoop.h"
#include "Game/Systems/FixedUpdate/TimedCurve.h"

namespace Game {

void RotateToSystem::Run() {
    for (ecs::Entity entity : _filter) {
        engine::Transform* transform = _filter.Get<Arvix::ECS::TransformRef>(entity).Transform.get();
        if (!transform) continue;
        RotateTo& rotate = _filter.Get<RotateTo>(entity);
        // The clock is chosen per entity: with UnscaledTime set, a rotation keeps its speed while
        // scaled time is slowed.
        rotate.ElapsedTime += rotate.UnscaledTime ? engine::Time::UnscaledFrameDelta() : engine::Time::FrameDelta();
        const float t = TimedCurve::Progress(rotate.ElapsedTime, rotate.PauseTime, rotate.RotationTime);
        transform->SetEulerAngles(Arvix::Mathfx::ArMathfxHelper::CurvedValueECS(rotate.AnimationCurve,
                                                                                rotate.StartValue, rotate.EndValue, t));
        if (rotate.ElapsedTime < rotate.PauseTime + rotate.RotationTime) continue;

        if (!RestartRotation(rotate)) {
            // The curve need not finish exactly on EndValue, so the final angles are written
            // outright. This comes before Del, which removes the component that rotate refers to.
            transform->SetEulerAngles(rotate.EndValue);
            _world->Del<RotateTo>(entity);
        }
    }
}

} // namespace Game
