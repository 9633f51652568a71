#pragma once

#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Game/Components/AffectedByLaser.h"

namespace Game {

// Turns this step's laser touches into enter, stay and exit events of laser-sensitive entities.
class AffectedByLaserSystem final : public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
    }
    void Run() override;

private:
    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<AffectedByLaser>> _filter;
};

} // namespace Game
