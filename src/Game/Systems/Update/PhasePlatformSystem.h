#pragma once

#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Game/Components/PhasePlatform.h"

namespace Game {

// Cycles a platform between solid (VisibleTime) and gone (InvisibleTime), fading its sprites out
// over the last WarningTime of the solid phase and in over the last WarningTime of the gone one.
// The body stops simulating while the platform is gone.
class PhasePlatformSystem final : public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
    }
    void Run() override;

private:
    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<PhasePlatform>> _filter;
};

} // namespace Game
