#pragma once

#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Game/Components/Trap.h"
#include "Game/Services/Gravity/GravityService.h"

namespace Game {

// Counts a timed trap's settle and swallow times down by the frame's time and shows them on its
// timer bar, kept pointing against gravity.
class TrapCooldownSystem final : public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override {
        injector.Slot(_filter);
        injector.Slot(_gravityService);
    }
    void Run() override;

    // The bar's height for a filled fraction.
    static float BarHeight(float fraction);

private:
    ecs::Filter<ecs::Inc<Trap>> _filter;
    GravityService* _gravityService = nullptr;
};

} // namespace Game
