#pragma once

#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Game/Components/JumpHelpCooldown.h"

namespace Game {

// Counts down the grace time in which a jump is still allowed after leaving the ground.
// Counts scaled frame time, so a slow motion slows it down too.
class JumpHelpCooldownSystem final : public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
    }
    void Run() override;

private:
    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<JumpHelpCooldown>> _filter;
};

} // namespace Game
