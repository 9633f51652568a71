#pragma once

#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Game/Components/Enemy.h"
#include "Game/Components/EnemyPlayerLostTimer.h"

namespace Game {

// Ends the search for a lost player: the enemy patrols again, even if it has meanwhile started
// chasing once more.
class EnemyPlayerLostCooldownSystem final : public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
    }
    void Run() override;

private:
    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<EnemyPlayerLostTimer, Enemy>> _filter;
};

} // namespace Game
