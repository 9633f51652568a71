#pragma once

#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Game/Components/NewPlayer.h"
#include "Game/Components/Rigidbody2DRef.h"
#include "Game/Components/JumpCooldown.h"
#include "Game/Services/Input/IInputService.h"

namespace Game {

// Jumps to a set height from the ground, lower on steeper slopes.
class NewPlayerJumpSystem final : public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
        injector.Slot(_inputService);
    }
    void Run() override;

private:
    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<NewPlayer, Rigidbody2DRef>, ecs::Exc<JumpCooldown>> _filter;
    IInputService* _inputService = nullptr;
};

} // namespace Game
