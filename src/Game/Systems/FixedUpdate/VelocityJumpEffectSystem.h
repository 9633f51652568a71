#pragma once

#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Game/Components/Player.h"
#include "Game/Components/Rigidbody2DRef.h"
#include "Game/Components/VelocityJumpEffectSettings.h"
#include "Game/Services/Gravity/GravityService.h"

namespace Game {

// A player running fast while only starting to fall, or touching a wall, jumps by velocity with
// the settings' values (a default VelocityJumpEffect) instead of by impulse.
class VelocityJumpEffectSystem final : public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
        injector.Slot(_gravity);
    }
    void Run() override;

private:
    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<Player, Rigidbody2DRef, VelocityJumpEffectSettings>> _filter;
    GravityService* _gravity = nullptr;
};

} // namespace Game
