#pragma once

#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Game/Components/AnimationsRef.h"
#include "Game/Components/Trampoline.h"
#include "Game/Enums/TrampolineAnimationState.h"

namespace Game {

// Plays a trampoline's jump when it launches something and returns to idle at the skeleton's
// end-of-activation event.
class TrampolineAnimationSystem final : public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
    }
    void Run() override;

private:
    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<Trampoline, AnimationsRef<TrampolineAnimationState>>> _filter;
};

} // namespace Game
