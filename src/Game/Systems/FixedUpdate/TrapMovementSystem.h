#pragma once

#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Game/Components/Rigidbody2DRef.h"
#include "Game/Components/Trap.h"
#include "Game/Services/Input/IInputService.h"

namespace Game {

// Rolls a trap that holds the player the way it already moves while any direction is pressed.
class TrapMovementSystem final : public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
        injector.Slot(_inputService);
    }
    void Run() override;

private:
    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<Trap, Rigidbody2DRef>> _filter;
    IInputService* _inputService = nullptr;
};

} // namespace Game
