#pragma once

#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Game/Components/DisableUnlandedMovement.h"

namespace Game {

// Counts down the time the player's air control stays off; removes the timer once it runs out.
// Counts scaled frame time, so a slow motion slows it down too.
class DisableUnlandedMovementCooldownSystem final : public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
    }
    void Run() override;

private:
    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<DisableUnlandedMovement>> _filter;
};

} // namespace Game
