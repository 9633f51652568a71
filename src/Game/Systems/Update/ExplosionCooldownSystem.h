#pragma once

#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Game/Components/ExplosionCooldown.h"

namespace Game {

// Counts ExplosionCooldown down in scaled frame time and removes it when it runs out.
class ExplosionCooldownSystem final : public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
    }
    void Run() override;

private:
    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<ExplosionCooldown>> _filter;
};

} // namespace Game
