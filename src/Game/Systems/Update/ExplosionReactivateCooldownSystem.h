#pragma once

#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Game/Components/ExplosionReactivateCooldown.h"

namespace Game {

// Counts ExplosionReactivateCooldown down in scaled frame time and removes it when it runs out.
class ExplosionReactivateCooldownSystem final : public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
    }
    void Run() override;

private:
    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<ExplosionReactivateCooldown>> _filter;
};

} // namespace Game
