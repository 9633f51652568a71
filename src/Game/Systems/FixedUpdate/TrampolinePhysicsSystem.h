#pragma once

#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Game/Components/Trampoline.h"
#include "Game/Components/TriggerEnter2DEvent.h"
#include "Game/Services/Gravity/GravityService.h"

namespace Game {

// Trampolines: every marked body entering is launched along the trampoline's axis at the speed
// that carries it to the set height above the jump point, spinning away from the centre line.
class TrampolinePhysicsSystem final : public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
        injector.Slot(_gravityService);
    }
    void Run() override;

    // The launch speed from height y under gravity g; a body already above the reachable height
    // gets none rather than a square root of a negative height.
    static float LaunchSpeed(const Trampoline& trampoline, float y, float g);

private:
    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<Trampoline, TriggerEnter2DEvent>> _filter;
    GravityService* _gravityService = nullptr;
};

} // namespace Game
