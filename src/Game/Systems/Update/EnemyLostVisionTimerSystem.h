#pragma once

#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Game/Components/Enemy.h"
#include "Game/Components/EnemyLostVisionTimer.h"
#include "Game/Components/EnemyVisionArea.h"

namespace Game {

// Counts down the time a chased player has been out of sight; when it runs out the enemy forgets the
// player and stands looking for it.
class EnemyLostVisionTimerSystem final : public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
    }
    void Run() override;

private:
    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<EnemyLostVisionTimer, Enemy, EnemyVisionArea>> _filter;
};

} // namespace Game
