#pragma once

#include "Arvix/ECS/TransformRef.h"
#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Engine/Math/Vector2.h"
#include "Game/Components/CanActivate.h"
#include "Game/Components/ForceStream.h"

namespace Game {

// Pushes every body inside an active force stream along the stream's direction, with optional
// mass scaling, layer mask, speed thresholds, drag and angular drag, and gives the bodies inside
// the stream's jump multiplier.
class ForceStreamSystem final : public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
    }
    void Run() override;

    // The push strength c after the speed threshold rule for a body moving at `velocity` in a
    // stream pointing along `direction`. A threshold too close to zero to divide by leaves c as it is.
    static float ThresholdScaled(const ForceStream& stream, float c, engine::Vector2 direction,
                                 engine::Vector2 velocity);

private:
    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<ForceStream, CanActivate>> _filter;
};

} // namespace Game
