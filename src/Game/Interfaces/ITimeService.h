#pragma once

#include "Arvix/Core/IArService.h"

namespace Game {

// Owns the engine's global time scale: pause and resume, and slow-motion scales that survive a
// pause.
class ITimeService : public virtual Arvix::Core::IArService {
public:
    ~ITimeService() override = default;

    virtual float Scale() const = 0;
    virtual bool Pause() const = 0;
    // Applied at once; during a pause it is remembered and applied when the pause ends.
    virtual void SetScale(float value) = 0;
    // true: remembers the running scale and stops time (scale 0); false: restores it.
    virtual void SetPause(bool value) = 0;
};

} // namespace Game
