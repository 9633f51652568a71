#pragma once

#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Game/Components/ConveyorMode.h"
#include "Game/Components/Rigidbody2DRef.h"
#include "Game/Services/Gravity/GravityService.h"

namespace Game {

// Drives every body in conveyor mode along its conveyor's baked path, from sample to sample, at a
// speed ramping to the conveyor's (scaled by the slope on a dynamic conveyor).
class ConveyorSystem final : public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override {
        injector.Slot(_filter);
        injector.Slot(_gravityService);
    }
    void Run() override;

    // The speed factor of a dynamic conveyor for a segment direction: 1 on the flat, the up or down
    // multiplier at a vertical climb or descent, linear in the angle between.
    static float SlopeMultiplier(engine::Vector2 direction, engine::Vector2 right, float up, float down);

private:
    ecs::Filter<ecs::Inc<Rigidbody2DRef, ConveyorMode>> _filter;
    GravityService* _gravityService = nullptr;
};

} // namespace Game
