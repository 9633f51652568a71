#pragma once

#include "Game/Services/Gravity/IGravityService.h"

namespace Game {

// Stateless: every answer is read from the physics engine's gravity at the moment of the call.
class GravityService final : public IGravityService {
public:
    GravityService() = default;

    engine::Vector2 Vector() const override;
    float Magnitude() const override;
    engine::Vector2 Direction() const override;
    engine::Vector2 DirectionRight() const override;
    int Sign() const override;
    void SetSign(float value) override;
};

} // namespace Game
