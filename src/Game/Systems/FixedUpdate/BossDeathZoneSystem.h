#pragma once

#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Game/Components/Boss.h"
#include "Game/Components/BossDeathZone.h"
#include "Game/Components/TriggerEnter2DEvent.h"

namespace Game {

// The boss's mouth: the player entering it dies a second later with the boss's tag; anything
// else destroyable is swallowed at once (an explosive without exploding). Both make the boss eat.
class BossDeathZoneSystem final : public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
        injector.Slot(_bosses);
    }
    void Run() override;

    // The player's destroy delay; the zone's own Delay is not used.
    static constexpr float PlayerDelay = 1.0f;

private:
    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<BossDeathZone, TriggerEnter2DEvent>> _filter;
    ecs::Filter<ecs::Inc<Boss>> _bosses;
};

} // namespace Game
