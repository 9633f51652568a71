#pragma once

#include "Arvix/ECS/TransformRef.h"
#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Game/Components/RelativeRotation.h"
#include "Game/Services/Gravity/IGravityService.h"

namespace Game {

// Turns a visual as its parent body travels, by an amount per physics step that grows with the
// parent's speed: rolling right relative to gravity turns it clockwise. A parent that has not
// moved since the last turn turns nothing.
class RelativeRotationSystem final : public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
        injector.Slot(_gravity);
    }
    void Run() override;

private:
    ecs::World* _world = nullptr;
    IGravityService* _gravity = nullptr;
    ecs::Filter<ecs::Inc<RelativeRotation, Arvix::ECS::TransformRef>> _filter;
};

} // namespace Game
