#pragma once

#include "Arvix/Core/IArService.h"
#include "Game/Structs/InputAxis.h"

namespace Game {

// The player's intent as two axes: horizontal (roll) and vertical (jump). Values pushed by the
// on-screen controls take effect at the next Update; the getters return what the last Update made.
class IInputService : public virtual Arvix::Core::IArService {
public:
    ~IInputService() override = default;

    virtual bool IsActive() const = 0;
    virtual void SetIsActive(bool active) = 0;
    virtual InputAxis Horizontal() const = 0;
    virtual InputAxis Vertical() const = 0;
    // Once per frame, before the frame's system list.
    virtual void Update() = 0;
    virtual void SetHorizontalAxis(float value) = 0;
    virtual void SetVerticalAxis(float value) = 0;
};

} // namespace Game
