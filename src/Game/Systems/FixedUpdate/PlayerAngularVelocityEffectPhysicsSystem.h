#pragma once

#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Game/Components/AnyCollision.h"
#include "Game/Components/Player.h"
#include "Game/Components/RaycastBottomCollision.h"
#include "Game/Components/Rigidbody2DRef.h"

namespace Game {

// In free flight the player does not spin: with no contact at all and no ground under its ray,
// its angular velocity is zeroed every step (unless a trap holds it).
class PlayerAngularVelocityEffectPhysicsSystem final : public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
    }
    void Run() override;

private:
    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<Player, Rigidbody2DRef>, ecs::Exc<AnyCollision, RaycastBottomCollision>> _filter;
};

} // namespace Game
