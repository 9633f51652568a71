#pragma once

#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Game/Components/SwitchGravityDirection.h"
#include "Game/Components/TriggerEnter2DEvent.h"

namespace Game {

// Sets the world's gravity from a switch whose trigger was entered this step; whoever entered.
class GravitySwitchSystem final : public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
    }
    void Run() override;

private:
    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<SwitchGravityDirection, TriggerEnter2DEvent>> _filter;
};

} // namespace Game
