#pragma once

#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Game/Components/Player.h"
#include "Game/Components/Rigidbody2DRef.h"
#include "Game/Settings/GameSettings.h"

namespace Game {

// The late-jump allowance: a player that has just lost its wide ground contact may still jump for
// jumpHelpDuration; a jump withdraws the allowance.
class JumpHelpPhysicsSystem final : public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
        injector.Slot(_settings);
    }
    void Run() override;

private:
    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<Player, Rigidbody2DRef>> _filter;
    GameSettings* _settings = nullptr;
};

} // namespace Game
