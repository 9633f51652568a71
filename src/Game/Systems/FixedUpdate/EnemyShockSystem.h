#pragma once

#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Game/Components/CollisionStay2DEvent.h"
#include "Game/Components/Enemy.h"
#include "Game/Components/EnemyShock.h"
#include "Game/Components/FacingDirection.h"
#include "Game/Services/Gravity/IGravityService.h"

namespace Game {

// A player bumping into an enemy throws it up (from below) or stuns it (from the side, fast
// enough); either way the enemy turns its graphics towards the player and is out of action for
// its shock cooldown.
class EnemyShockSystem final : public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
        injector.Slot(_gravityService);
    }
    void Run() override;

    // Below this angle between the push and straight up the bump is a throw.
    static constexpr float ThrowAngle = 55.0f;
    // Slowest side bump that still stuns.
    static constexpr float PushSpeed = 0.5f;

private:
    // True when `player` shocked the enemy.
    bool TryShock(ecs::Entity enemy, ecs::Entity player);

    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<Enemy, EnemyShock, FacingDirection, CollisionStay2DEvent>> _filter;
    IGravityService* _gravityService = nullptr;
};

} // namespace Game
