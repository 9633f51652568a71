#pragma once

#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Game/Components/Liquid.h"
#include "Game/Components/Rigidbody2DRef.h"

namespace Game {

// Writes each body in liquid's velocity back unchanged. No list runs it.
class LiquidSystem final : public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override { injector.Slot(_filter); }
    void Run() override;

private:
    ecs::Filter<ecs::Inc<Liquid, Rigidbody2DRef>> _filter;
};

} // namespace Game
