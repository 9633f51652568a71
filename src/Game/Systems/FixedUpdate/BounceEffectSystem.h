#pragma once

#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Game/Components/BottomBounceCollision.h"
#include "Game/Components/BounceEffect.h"
#include "Game/Components/Rigidbody2DPrevVelocity.h"
#include "Game/Components/Rigidbody2DRef.h"
#include "Game/Services/Gravity/GravityService.h"

namespace Game {

// A body with a bounce effect that lands on an object of one of its tags bounces back against
// gravity at its bounce speed.
class BounceEffectSystem final : public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
        injector.Slot(_gravityService);
    }
    void Run() override;

private:
    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<BounceEffect, Rigidbody2DRef, Rigidbody2DPrevVelocity, BottomBounceCollision>> _filter;
    GravityService* _gravityService = nullptr;
};

} // namespace Game
