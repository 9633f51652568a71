#pragma once

#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Game/Components/Liquid.h"
#include "Game/Components/Player.h"
#include "Game/Components/Rigidbody2DRef.h"
#include "Game/Services/Input/IInputService.h"
#include "Game/Settings/PlayerPhysicsSettings.h"

namespace Game {

// Steering in a liquid: a sideways force like the air force, without its hold gate or reversal
// factor, fading as the body nears the top speed in the pushed direction.
class PlayerLiquidMovementSystem final : public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override {
        injector.Slot(_filter);
        injector.Slot(_settings);
        injector.Slot(_input);
    }
    void Run() override;

private:
    ecs::Filter<ecs::Inc<Player, Liquid, Rigidbody2DRef>> _filter;
    PlayerPhysicsSettings* _settings = nullptr;
    IInputService* _input = nullptr;
};

} // namespace Game
