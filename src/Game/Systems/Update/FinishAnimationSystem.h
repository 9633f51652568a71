#pragma once

#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Game/Components/AnimationsRef.h"
#include "Game/Components/Finish.h"
#include "Game/Enums/CheckpointAnimationState.h"

namespace Game {

// Plays the finish flag like a checkpoint's: inactive, activating once the player has arrived,
// active at the flag's end event (whose marker stays).
class FinishAnimationSystem final : public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
    }
    void Run() override;

    static void SetAnimation(AnimationsRef<CheckpointAnimationState>& animations, CheckpointAnimationState state);

private:
    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<Finish, AnimationsRef<CheckpointAnimationState>>> _filter;
};

} // namespace Game
