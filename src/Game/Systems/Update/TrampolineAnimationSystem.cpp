/*
 * Switches between Jump and Idle on two marker components, at most once per entity and frame. Each
 * marker is deleted when it causes its switch, so it acts once. A JumpCooldown found during a jump
 * is left in place and can start another jump after Idle.
 */
#include "Game/Systems/Update/TrampolineAnimationSystem.h"

#include "Game/Components/EndActivateSpineEvent.h"
#include "Game/Components/JumpCooldown.h"
#include "Game/Systems/Update/Animations.h"

namespace Game {

void TrampolineAnimationSystem::Run() {
    ecs::World& world = *_world;
    for (ecs::Entity entity : _filter) {
        auto& animations = _filter.Get<AnimationsRef<TrampolineAnimationState>>(entity);
        if (animations.State != TrampolineAnimationState::Jump && world.Has<JumpCooldown>(entity)) {
            Animations::SetAnimation(animations, TrampolineAnimationState::Jump);
            world.Del<JumpCooldown>(entity);
        } else if (animations.State == TrampolineAnimationState::Jump && world.Has<EndActivateSpineEvent>(entity)) {
            Animations::SetAnimation(animations, TrampolineAnimationState::Idle);
            world.Del<EndActivateSpineEvent>(entity);
        }
    }
}

} // namespace Game
