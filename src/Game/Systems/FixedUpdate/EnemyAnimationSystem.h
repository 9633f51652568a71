#pragma once

#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Game/Components/AnimationsRef.h"
#include "Game/Components/Enemy.h"
#include "Game/Enums/EnemyAnimationState.h"

namespace Game {

// Chooses every enemy's animation from its components by a fixed priority: death, shock and
// jumps, falls, then what its alert state is doing.
class EnemyAnimationSystem final : public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
    }
    void Run() override;

    // Switches the shown state, playing the old state's lead-out and the new one's lead-in first
    // when they exist. A state without animations keeps what is shown.
    static void SetAnimation(AnimationsRef<EnemyAnimationState>& animations, EnemyAnimationState state);

private:
    void Choose(ecs::Entity entity, AnimationsRef<EnemyAnimationState>& animations);

    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<Enemy>> _filter;
};

} // namespace Game
