#pragma once

#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Game/Components/Liquid.h"
#include "Game/Components/Player.h"
#include "Game/Components/Rigidbody2DRef.h"
#include "Game/Services/Gravity/GravityService.h"
#include "Game/Services/Input/IInputService.h"
#include "Game/Settings/PlayerPhysicsSettings.h"

namespace Game {

// The jump in a liquid: once per press of the jump button, not while sinking, stronger the
// deeper the body is below the surface.
class PlayerLiquidJumpSystem final : public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
        injector.Slot(_settings);
        injector.Slot(_input);
        injector.Slot(_gravity);
    }
    void Run() override;

    // The depth multiplier for a body at `position` in a liquid whose box's top-right corner is
    // `corner`.
    static float DepthMultiplier(const Liquid& liquid, engine::Vector2 position, engine::Vector2 corner);

private:
    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<Player, Liquid, Rigidbody2DRef>> _filter;
    PlayerPhysicsSettings* _settings = nullptr;
    IInputService* _input = nullptr;
    GravityService* _gravity = nullptr;
    bool _prevJumpAction = false;
};

} // namespace Game
