#pragma once

#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Game/Components/CircleCollider2DRef.h"
#include "Game/Components/Player.h"
#include "Game/Components/PlayerStuckHelpEffect.h"
#include "Game/Components/PlayerStuckHelpEffectCooldown.h"
#include "Game/Components/Rigidbody2DRef.h"
#include "Game/Services/Gravity/GravityService.h"
#include "Game/Services/Input/IInputService.h"

namespace Game {

// A player wedged in a groove and pushing the stick gets an impulse 45 degrees up and forward,
// stronger the steeper the groove's walls; then it waits for its cooldown.
class PlayerStuckHelpEffectSystem final : public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
        injector.Slot(_gravity);
        injector.Slot(_input);
    }
    void Run() override;

private:
    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<Player, PlayerStuckHelpEffect, Rigidbody2DRef, CircleCollider2DRef>,
                ecs::Exc<PlayerStuckHelpEffectCooldown>>
        _filter;
    GravityService* _gravity = nullptr;
    IInputService* _input = nullptr;
};

} // namespace Game
