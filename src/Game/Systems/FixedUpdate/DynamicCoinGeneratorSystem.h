#pragma once

#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Game/Components/CanActivate.h"
#include "Game/Components/DynamicCoinGenerator.h"
#include "Game/Services/Gravity/GravityService.h"

namespace Game {

// Fires a switched-on generator once: its coins fly out in a fan against gravity, spread evenly
// over HorizontalAngle degrees (a single coin at the fan's first edge), each launched at
// StartVelocity on top of the parent body's velocity.
class DynamicCoinGeneratorSystem final : public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
        injector.Slot(_gravityService);
    }
    void Run() override;

private:
    void Fire(ecs::Entity entity, DynamicCoinGenerator& generator);

    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<DynamicCoinGenerator, CanActivate>> _filter;
    GravityService* _gravityService = nullptr;
};

} // namespace Game
