/*
 * Declares the system that counts down EnemyIdleCooldown components, working on a world and a
 * filter supplied through Inject.
 */
#pragma once

#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Game/Components/EnemyIdleCooldown.h"

namespace Game {

// Ends an enemy's pause.
class EnemyIdleCooldownSystem final : public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
    }
    void Run() override;

private:
    // Null until Inject has run; Run uses it without a check.
    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<EnemyIdleCooldown>> _filter;
};

} // namespace Game
