#pragma once

#include "Engine/Reflection/ClassBuilder.h"
#include "Game/Interfaces/ITimeService.h"

namespace Game {

// Pauses are not nested: a second SetPause(true) keeps the scale remembered by the first (it
// would otherwise remember 0 and never resume), and SetPause(false) without a pause in force
// leaves the running scale alone.
class TimeService final : public ITimeService {
public:
    TimeService() = default;

    // Injected at start-up: time runs at scale 1.
    void Init();

    float Scale() const override;
    bool Pause() const override { return _pause; }
    // Only the flag: the time scale is left as it is.
    void Pause(bool value) { _pause = value; }
    // A scale that is not finite or is negative is logged and ignored, paused or not.
    void SetScale(float value) override;
    void SetPause(bool value) override;

    static void Reflect(engine::ClassBuilder<TimeService>& type);

private:
    bool _pause = false;
    float _prevScaleValue = 1.0f;
};

} // namespace Game
