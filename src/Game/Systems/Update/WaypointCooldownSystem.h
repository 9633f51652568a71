#pragma once

#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Game/Components/WaypointCooldown.h"

namespace Game {

// Counts down the pause at a waypoint on scaled frame time; the pause ends once 0 or less is left.
class WaypointCooldownSystem final : public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
    }
    void Run() override;

private:
    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<WaypointCooldown>> _filter;
};

} // namespace Game
