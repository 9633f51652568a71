#pragma once

#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Game/Components/PlayerStuckHelpEffectCooldown.h"

namespace Game {

// Counts down the wait before the next stuck help. It tests before it counts, so the timer goes
// in the frame after the one in which it reached 0: one added with 0 still lives for a frame.
// Counts scaled frame time.
class PlayerStuckHelpEffectCooldownSystem final : public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
    }
    void Run() override;

private:
    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<PlayerStuckHelpEffectCooldown>> _filter;
};

} // namespace Game
