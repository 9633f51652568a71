/*
 * Steps a three-state animation from Finish's Activated flag and the entity's EndAttack marker. A
 * switch is made only when the current state calls for one, so a state already playing is not set
 * again each frame.
 */
#include "Game/Systems/Update/FinishAnimationSystem.h"

#include "Game/Components/EndAttack.h"
#include "Game/Systems/AnimationSwitch.h"

namespace Game {

void FinishAnimationSystem::SetAnimation(AnimationsRef<CheckpointAnimationState>& animations,
                                         CheckpointAnimationState state) {
    SwitchAnimation(animations, state);
}

void FinishAnimationSystem::Run() {
    using State = CheckpointAnimationState;
    for (ecs::Entity entity : _filter) {
        auto& animations = _filter.Get<AnimationsRef<State>>(entity);
        // Read once per run, so the flag moves one step at a time: an EndAttack already present
        // cannot take it from IdleInactive past Activate in a single frame.
        const State state = animations.State;
        if (_filter.Get<Finish>(entity).Activated) {
            if (state == State::IdleInactive) SetAnimation(animations, State::Activate);
            else if (state == State::Activate && _world->Has<EndAttack>(entity))
                SetAnimation(animations, State::IdleActive);
        } else if (state != State::IdleInactive) {
            SetAnimation(animations, State::IdleInactive);
        }
    }
}

} // namespace Game
