#pragma once

#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Game/Components/Enemy.h"
#include "Game/Components/EnemyActivateVisionTimer.h"
#include "Game/Components/EnemyVisionArea.h"

namespace Game {

// Counts down the sight of the player; when it runs out the enemy chases the player it saw, and a
// sleeping enemy that is not static wakes up.
class EnemyActivateVisionTimerSystem final : public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
    }
    void Run() override;

private:
    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<EnemyActivateVisionTimer, Enemy, EnemyVisionArea>> _filter;
};

} // namespace Game
