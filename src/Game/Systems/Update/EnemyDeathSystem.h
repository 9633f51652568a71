#pragma once

#include <cstdint>

#include "Arvix/Analytics/IArAnalyticsService.h"
#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Game/Components/CircleCollider2DRef.h"
#include "Game/Components/Destroy.h"
#include "Game/Components/Enemy.h"
#include "Game/Services/Levels/ILevelsService.h"

namespace Game {

// A dying enemy, once: its collider goes off, it freezes for its death animation (or is let go at
// once after an explosion or a fall into the abyss), its death sound is queued, the kill is
// reported and its coin burst is switched on.
class EnemyDeathSystem final : public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
        injector.Slot(_analyticsController);
        injector.Slot(_levelsService);
    }
    void Run() override;

    // 1 / the smoothed frame time, truncated; 0 before the first frame or when the quotient is
    // not finite, and held to the integer range.
    static std::int32_t FrameRate();

private:
    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<Enemy, CircleCollider2DRef, Destroy>> _filter;
    Arvix::Analytics::IArAnalyticsService* _analyticsController = nullptr;
    ILevelsService* _levelsService = nullptr;
};

} // namespace Game
