#pragma once

#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Game/Components/CirclePathMovementObjects.h"

namespace Game {

// Turns the objects spaced evenly on a circle about their parent. An object with a body (a seat)
// is moved by MovePosition so that what stands on it is carried; one without a body has its local
// position set. Empty entries keep their slot.
class CirclePathMovementObjectsSystem final : public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override { injector.Slot(_filter); }
    void Run() override;

private:
    ecs::Filter<ecs::Inc<CirclePathMovementObjects>> _filter;
};

} // namespace Game
