#pragma once

#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Game/Components/Bullet.h"
#include "Game/Components/CanMakeDamage.h"
#include "Game/Components/CollisionEnter2DEvent.h"

namespace Game {

// A bullet acts on the first entity it hits: shows its hit effect (not on the player), sets off an
// explosive, damages what has health unless it is an enemy, pushes it, and is destroyed.
class BulletCollisionPhysicsSystem final : public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
    }
    void Run() override;

private:
    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<Bullet, CanMakeDamage, CollisionEnter2DEvent>> _filter;
};

} // namespace Game
