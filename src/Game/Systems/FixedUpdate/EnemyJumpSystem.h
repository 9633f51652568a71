/*
 * Declares the system that makes enemies hop, working on enemies with a body, movement data and
 * EnemyJump while neither an attack nor an idle cooldown is on them. Inject has to fill the slots
 * before Run, which uses the world and gravity pointers unchecked.
 */
#pragma once

#include <array>

#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Engine/Physics/RaycastHit2D.h"
#include "Game/Components/AttackCooldown.h"
#include "Game/Components/Enemy.h"
#include "Game/Components/EnemyIdleCooldown.h"
#include "Game/Components/EnemyJump.h"
#include "Game/Components/EnemyMovement.h"
#include "Game/Components/Rigidbody2DRef.h"
#include "Game/Services/Gravity/IGravityService.h"

namespace Game {

// Grounded jumping enemies hop over an obstacle marked as jumpable when it is close ahead.
class EnemyJumpSystem final : public ecs::IRunSystem {
public:
    // Triggers and the enemy's own collider can take up places too.
    static constexpr int MaxHits = 4;
    static constexpr float JumpPause = 0.5f;

    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
        injector.Slot(_gravityService);
    }
    void Run() override;

private:
    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<Enemy, EnemyJump, EnemyMovement, Rigidbody2DRef>, ecs::Exc<AttackCooldown, EnemyIdleCooldown>>
        _filter;
    IGravityService* _gravityService = nullptr;
    // Reused for each cast; only the first _hitCount entries belong to the latest one.
    std::array<engine::RaycastHit2D, MaxHits> _hits{};
    int _hitCount = 0;
};

} // namespace Game
