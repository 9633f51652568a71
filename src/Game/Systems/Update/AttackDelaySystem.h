#pragma once

#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Game/Components/AttackDelay.h"

namespace Game {

// Counts an enemy's wind-up down on frame time; when it ends the attack starts (with the melee
// enemy's attack sound).
class AttackDelaySystem final : public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
    }
    void Run() override;

private:
    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<AttackDelay>> _filter;
};

} // namespace Game
