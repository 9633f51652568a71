#pragma once

#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Game/Components/AnimationsRef.h"
#include "Game/Components/Trap.h"
#include "Game/Enums/TrapAnimationState.h"

namespace Game {

// A trap's skeletal animation follows its phase: idle, settling after a swallow, active, and
// moving out when its time runs out.
class TrapAnimationSystem final : public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override { injector.Slot(_filter); }
    void Run() override;

    // The state the trap's phase asks for; `current` when the phase leaves it unchanged.
    static TrapAnimationState StateFor(const Trap& trap, TrapAnimationState current);

private:
    ecs::Filter<ecs::Inc<Trap, AnimationsRef<TrapAnimationState>>> _filter;
};

} // namespace Game
