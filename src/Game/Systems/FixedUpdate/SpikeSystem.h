#pragma once

#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Game/Components/Spike.h"
#include "Game/Components/TriggerEnter2DEvent.h"

namespace Game {

// Spikes strike the objects that fall into them: an explosive reacts as if hit (its running fuse
// thrown away), a vase gets an empty damage request, which breaks it. Hurting the player is the
// spike's CanMakeDamage, not this system.
class SpikeSystem final : public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
    }
    void Run() override;

private:
    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<Spike, TriggerEnter2DEvent>> _filter;
};

} // namespace Game
