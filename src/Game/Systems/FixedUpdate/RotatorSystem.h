#pragma once

#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Game/Components/Rotator.h"

namespace Game {

// Turns a visual (gear, wheel) by how its target body moves: at |spin| x multiplier degrees per
// second, always clockwise for a positive multiplier, or at the multiplier itself in degrees per
// second while the target travels, the sign given by its heading.
class RotatorSystem final : public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
    }
    void Run() override;

private:
    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<Rotator>> _filter;
};

} // namespace Game
