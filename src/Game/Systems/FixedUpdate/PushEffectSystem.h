#pragma once

#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Game/Components/Health.h"
#include "Game/Components/Push.h"
#include "Game/Components/Rigidbody2DRef.h"
#include "Game/Services/Gravity/GravityService.h"

namespace Game {

// Carries out a Push: an impulse along the requested direction, lifted so that it climbs at least
// 45 degrees against gravity, then a PushCooldown that remembers the requested direction.
class PushEffectSystem final : public ecs::IRunSystem {
public:
    static constexpr float MinUpComponent = 0.70710677f;

    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
        injector.Slot(_gravityService);
    }
    void Run() override;

private:
    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<Push, Rigidbody2DRef, Health>> _filter;
    GravityService* _gravityService = nullptr;
};

} // namespace Game
