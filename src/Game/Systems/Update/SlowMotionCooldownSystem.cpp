/*
 * Run places each SlowMotionCooldown in a phase by its elapsed time (ease in, hold, ease out,
 * finished) and sets the time scale and physics step to match. Init has to come first, because
 * both eased steps are computed from the step it stores.
 */
#include "Game/Systems/Update/SlowMotionCooldownSystem.h"

#include "Engine/Animation/Ease.h"
#include "Engine/Loop/Time.h"
#include "Engine/Math/Mathf.h"

namespace Game {

void SlowMotionCooldownSystem::Init() { _fixedTimeStep = engine::Time::StepDuration(); }

void SlowMotionCooldownSystem::Run() {
    if (_filter.Empty()) {
        SetScale(1.0f);
        RestoreStep();
        return;
    }
    const float base = _fixedTimeStep;
    const bool paused = _timeService && _timeService->Pause();
    // Unscaled time keeps a slow motion from stretching its own duration; a delta of 0 during a
    // pause freezes its phase.
    const float delta = paused ? 0.0f : engine::Time::UnscaledFrameDelta();
    for (ecs::Entity entity : _filter) {
        SlowMotionCooldown& slow = _filter.Get<SlowMotionCooldown>(entity);
        const float target = slow.TargetTimeScale;
        const float slowStep = base * slow.FixedDeltaTimeMultiplier;
        slow.ElapsedTime += delta;
        const float elapsed = slow.ElapsedTime;
        const float outStart = slow.InTime + slow.SlowTime;
        if (elapsed < slow.InTime) {
            const float p =
                engine::Mathf::Clamp01(engine::Easing::Evaluate(slow.InEase, elapsed, slow.InTime, 0.0f, 0.0f));
            // Blends from 1 to the target: with a target of 0.2 and p at 0.5, the scale is 1 + 0.5
            // * (0.2 - 1) = 0.6.
            SetScale(1.0f + p * (target - 1.0f));
            engine::Time::SetStepDuration(base + p * (slowStep - base));
        } else if (elapsed < outStart) {
            // The slow phase holds what the last ease-in frame set.
        } else if (elapsed < outStart + slow.OutTime) {
            const float q = engine::Mathf::Clamp01(
                engine::Easing::Evaluate(slow.OutEase, elapsed - outStart, slow.OutTime, 0.0f, 0.0f));
            SetScale(target + q * (1.0f - target));
            engine::Time::SetStepDuration(slowStep + q * (base - slowStep));
        } else {
            SetScale(1.0f);
            // The reference `slow` must not be used after this deletion.
            _world->Del<SlowMotionCooldown>(entity);
            // Another slow motion still running keeps the step it set.
            if (_filter.Empty()) RestoreStep();
        }
    }
}

void SlowMotionCooldownSystem::Destroy() { RestoreStep(); }

void SlowMotionCooldownSystem::SetScale(float scale) {
    if (_timeService) _timeService->SetScale(scale);
}

void SlowMotionCooldownSystem::RestoreStep() const {
    // A stored step of 0 means Init has read no base yet, so there is nothing to restore.
    if (_fixedTimeStep > 0.0f && engine::Time::StepDuration() != _fixedTimeStep)
        engine::Time::SetStepDuration(_fixedTimeStep);
}

} // namespace Game
