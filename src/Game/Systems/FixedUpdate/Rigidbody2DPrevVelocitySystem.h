#pragma once

#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/ISystem.h"
#include "Ecs/Injector.h"
#include "Game/Components/Rigidbody2DPrevVelocity.h"
#include "Game/Components/Rigidbody2DRef.h"

namespace Game {

// Records every body's velocity at the end of the physics-step list, the one it enters the coming
// simulation step with; a static body records (0, 0).
class Rigidbody2DPrevVelocitySystem final : public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override { injector.Slot(_filter); }
    void Run() override;

private:
    ecs::Filter<ecs::Inc<Rigidbody2DRef, Rigidbody2DPrevVelocity>> _filter;
};

} // namespace Game
