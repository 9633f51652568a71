#pragma once

#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Game/Components/DeathZone.h"
#include "Game/Components/TriggerEnter2DEvent.h"

namespace Game {

// Death zones request the destruction of every destroyable entity that enters them, after the
// zone's delay and with the zone's tag as the cause; a pending request is overwritten.
class DeathZonePhysicsSystem final : public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
    }
    void Run() override;

private:
    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<DeathZone, TriggerEnter2DEvent>> _filter;
};

} // namespace Game
