/*
 * Controls the engine's global time scale and remembers which scale to return to after a pause.
 */
#include "Game/Services/TimeService.h"

#include <cmath>

#include "Engine/Core/Log.h"
#include "Engine/Loop/Time.h"

namespace Game {

void TimeService::Reflect(engine::ClassBuilder<TimeService>& type) {
    type.Bases<ITimeService>().Method("Init", &TimeService::Init, engine::Access::Public);
}

void TimeService::Init() { engine::Time::SetScale(1.0f); }

float TimeService::Scale() const { return engine::Time::Scale(); }

void TimeService::SetScale(float value) {
    // The finite test also catches NaN, which the comparison alone would let through. Checking
    // before the pause branch keeps a bad value from being stored as the scale to resume at.
    if (!std::isfinite(value) || value < 0.0f) {
        engine::Log::Warning("TimeService: time scale {} ignored; it must be finite and not negative", value);
        return;
    }
    if (_pause) {
        // Time stays stopped and the new scale waits for the resume: pause at 1, set 0.5, and
        // unpausing runs at 0.5.
        _prevScaleValue = value;
        return;
    }
    engine::Time::SetScale(value);
}

void TimeService::SetPause(bool value) {
    if (value) {
        // The running scale must be read before it is set to 0 below.
        if (!_pause) _prevScaleValue = engine::Time::Scale();
        _pause = true;
        engine::Time::SetScale(0.0f);
        return;
    }
    if (!_pause) return;
    _pause = false;
    engine::Time::SetScale(_prevScaleValue);
}

} // namespace Game
