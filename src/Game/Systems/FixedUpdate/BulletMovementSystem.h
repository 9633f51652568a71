#pragma once

#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Game/Components/Bullet.h"
#include "Game/Components/Rigidbody2DRef.h"

namespace Game {

// Flies bullets: a straight one is moved along its direction at its speed each step; one under
// gravity flies on its own and is only turned along its velocity.
class BulletMovementSystem final : public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
    }
    void Run() override;

private:
    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<Bullet, Rigidbody2DRef>> _filter;
};

} // namespace Game
