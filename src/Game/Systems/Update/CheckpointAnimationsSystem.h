#pragma once

#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Game/Components/AnimationsRef.h"
#include "Game/Components/Checkpoint.h"
#include "Game/Enums/CheckpointAnimationState.h"

namespace Game {

// Plays the checkpoint flag: inactive, then activating once reached, then active when the
// activation's end event has come (the event's marker is used up).
class CheckpointAnimationsSystem final : public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
    }
    void Run() override;

    static void SetAnimation(AnimationsRef<CheckpointAnimationState>& animations, CheckpointAnimationState state);

private:
    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<Checkpoint, AnimationsRef<CheckpointAnimationState>>> _filter;
};

} // namespace Game
