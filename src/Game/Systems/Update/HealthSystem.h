#pragma once

#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Game/Components/Health.h"

namespace Game {

// Asks for the destruction of every destroyable entity whose hit points have run out, again every
// frame while they stay out: the pending request keeps a delay of 0 and the tag of the last damage.
class HealthSystem final : public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_healths);
    }
    void Run() override;

private:
    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<Health>> _healths;
};

} // namespace Game
