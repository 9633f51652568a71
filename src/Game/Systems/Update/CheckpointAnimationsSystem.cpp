/*
 * Derives the next animation from the current state and IsTriggered, with at most one switch per
 * entity in a run.
 */
#include "Game/Systems/Update/CheckpointAnimationsSystem.h"

#include "Game/Components/EndActivateSpineEvent.h"
#include "Game/Systems/AnimationSwitch.h"

namespace Game {

// Makes no comparison of its own; Run calls it only when the state really changes.
void CheckpointAnimationsSystem::SetAnimation(AnimationsRef<CheckpointAnimationState>& animations,
                                              CheckpointAnimationState state) {
    SwitchAnimation(animations, state);
}

void CheckpointAnimationsSystem::Run() {
    using State = CheckpointAnimationState;
    for (ecs::Entity entity : _filter) {
        auto& animations = _filter.Get<AnimationsRef<State>>(entity);
        // A copy taken before any switch, so Activate set in this run is not tested against the
        // end event until the next one.
        const State state = animations.State;
        if (_filter.Get<Checkpoint>(entity).IsTriggered) {
            if (state == State::IdleInactive) {
                SetAnimation(animations, State::Activate);
            } else if (state == State::Activate && _world->Has<EndActivateSpineEvent>(entity)) {
                SetAnimation(animations, State::IdleActive);
                _world->Del<EndActivateSpineEvent>(entity);
            }
        } else if (state != State::IdleInactive) {
            // Losing the trigger returns the flag to inactive from either other state, without
            // waiting for an event.
            SetAnimation(animations, State::IdleInactive);
        }
    }
}

} // namespace Game
