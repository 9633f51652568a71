#pragma once

#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Game/Components/Rigidbody2DRef.h"
#include "Game/Components/VelocityLimit.h"

namespace Game {

// Caps the speed of bodies that carry a limit, keeping their direction. The velocity is written
// back every step, changed or not.
class VelocityLimitSystem final : public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override { injector.Slot(_filter); }
    void Run() override;

private:
    ecs::Filter<ecs::Inc<VelocityLimit, Rigidbody2DRef>> _filter;
};

} // namespace Game
