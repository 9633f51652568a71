#pragma once

#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Game/Components/JumpCooldown.h"

namespace Game {

// Counts down the pause between jumps. The timer goes only once it is strictly below 0, so a
// cooldown of exactly the elapsed time blocks jumps for one more frame.
// Counts scaled frame time, so a slow motion slows it down too.
class JumpCooldownSystem final : public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
    }
    void Run() override;

private:
    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<JumpCooldown>> _filter;
};

} // namespace Game
