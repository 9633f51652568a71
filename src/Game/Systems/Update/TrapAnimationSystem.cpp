/*
 * Each frame StateFor derives a state from the trap's Activate flag and remaining cooldowns, and
 * Run passes it to SetAnimation even when it is unchanged.
 */
#include "Game/Systems/Update/TrapAnimationSystem.h"

#include "Game/Systems/Update/Animations.h"

namespace Game {

TrapAnimationState TrapAnimationSystem::StateFor(const Trap& trap, TrapAnimationState current) {
    if (trap.Activate) {
        if (trap.MoveOutByTrigger) return TrapAnimationState::Active;
        const float a = trap.EstimateActivateCooldown;
        if (a <= 0.0f) return TrapAnimationState::MoveOut;
        // With an ActivateCooldown of 10, Settle shows while more than 9.3 is left, then Active
        // follows.
        if (a > 0.93f * trap.ActivateCooldown) return TrapAnimationState::Settle;
        return TrapAnimationState::Active;
    }
    if (trap.MoveOutByTrigger) return TrapAnimationState::Idle;
    const float b = trap.EstimateSettleCooldown;
    // The threshold is a share of ActivateCooldown, not SettleCooldown: at 10, Idle starts once
    // more than 0.7 of the settle time has passed.
    if (b > 0.0f && trap.SettleCooldown - b > 0.07f * trap.ActivateCooldown) return TrapAnimationState::Idle;
    if (b <= 0.0f) return TrapAnimationState::Settle;
    return current;
}

void TrapAnimationSystem::Run() {
    for (ecs::Entity entity : _filter) {
        auto& animations = _filter.Get<AnimationsRef<TrapAnimationState>>(entity);
        Animations::SetAnimation(animations, StateFor(_filter.Get<Trap>(entity), animations.State));
    }
}

} // namespace Game
