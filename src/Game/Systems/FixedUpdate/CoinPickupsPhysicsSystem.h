#pragma once

#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Game/Components/Coin.h"

namespace Game {

// A coin the player rolls through is picked once: its effect shows, its sound is queued and it is
// destroyed a moment later; the bag counts it when it is removed.
class CoinPickupsPhysicsSystem final : public ecs::IRunSystem {
public:
    static constexpr float DestroyDelay = 0.1f;

    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
    }
    void Run() override;

private:
    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<Coin>> _filter;
};

} // namespace Game
