/*
 * Samples the target, end point and duration once at the start, then interpolates by elapsed time,
 * so later parameter changes don't alter a move under way.
 */
#include "Engine/Flow/MoveToActionTask.h"

#include "Engine/Loop/Time.h"

namespace engine {

std::string MoveToActionTask::Info() const {
    return fmt::format("Move {} to {} in {} sec.", target.DisplayText(), position.DisplayText(),
                       duration.DisplayText());
}

void MoveToActionTask::OnExecute() {
    _moving = target.Value();
    if (!_moving) {
        ReportProblem("has no transform to move");
        End(false);
        return;
    }
    _from = _moving->position();
    _to = position.Value();
    _duration = duration.Value();
    _elapsed = 0.0;
    // Written as a negation so that NaN, like zero and negative durations, ends here and never
    // reaches the division.
    if (!(_duration > 0.0f)) {
        _moving->SetPosition(_to);
        End(true);
    }
}

void MoveToActionTask::OnUpdate() {
    if (!_moving) {
        End(false);
        return;
    }
    _elapsed += Time::FrameDelta();
    const float t = static_cast<float>(_elapsed / _duration);
    // With a duration of 2 and 0.5 elapsed, t is 0.25; from 1 up the exact end point is set, so a
    // long frame can't overshoot.
    if (t >= 1.0f) {
        _moving->SetPosition(_to);
        End(true);
        return;
    }
    _moving->SetPosition(Vector3::LerpUnclamped(_from, _to, t));
}

} // namespace engine
