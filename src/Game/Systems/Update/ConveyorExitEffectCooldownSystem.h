#pragma once

#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Game/Components/ConveyorExitEffectCooldown.h"

namespace Game {

// Counts the conveyor exit effect down by the frame's time and ends it at zero.
class ConveyorExitEffectCooldownSystem final : public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
    }
    void Run() override;

private:
    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<ConveyorExitEffectCooldown>> _filter;
};

} // namespace Game
