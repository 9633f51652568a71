#pragma once

#include "Arvix/Core/IArService.h"
#include "Engine/Math/Vector2.h"

namespace Game {

// Which way is "down" under the physics engine's global gravity. Gravity is taken to be vertical:
// only the sign of its y component chooses the direction.
class IGravityService : public virtual Arvix::Core::IArService {
public:
    ~IGravityService() override = default;

    virtual engine::Vector2 Vector() const = 0;
    virtual float Magnitude() const = 0;
    // (0, 1) when gravity points up, otherwise (0, -1), also for no vertical gravity at all.
    virtual engine::Vector2 Direction() const = 0;
    // Direction turned a quarter turn clockwise: (1, 0) under normal gravity.
    virtual engine::Vector2 DirectionRight() const = 0;
    // +1 when gravity points up, otherwise -1.
    virtual int Sign() const = 0;
    // Wants +1 for a positive value, -1 otherwise; a change negates the whole gravity vector.
    virtual void SetSign(float value) = 0;
};

} // namespace Game
