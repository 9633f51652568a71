#pragma once

#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Game/Components/TriggerStay2DEvent.h"
#include "Game/Components/VelocityJumpZone.h"

namespace Game {

// Everything staying in a velocity-jump zone carries the zone's jump values for this step.
class VelocityJumpZonePhysicsSystem final : public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
    }
    void Run() override;

private:
    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<VelocityJumpZone, TriggerStay2DEvent>> _filter;
};

} // namespace Game
