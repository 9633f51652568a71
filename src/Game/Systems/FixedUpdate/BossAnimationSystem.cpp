/*
 * Chooses one animation state per boss on each run, by priority: angry once the finish is
 * activated, then whatever uninterruptible animation is marked, then a requested eat, otherwise
 * idle. Without a player nothing changes.
 */
#include "Game/Systems/FixedUpdate/BossAnimationSystem.h"

#include "Game/Components/BossEatAnimation.h"
#include "Game/Components/UninterruptibleSkeletonAnimation.h"
#include "Game/Systems/Update/Animations.h"

namespace Game {

// A state missing from the map is ignored, so the previous state stays stored.
void BossAnimationSystem::SetAnimation(AnimationsRef<BossAnimationState>& animations, BossAnimationState state) {
    if (!animations.AnimationStates || !animations.AnimationStates->contains(state)) return;
    // Stores the state; an empty list leaves the track as it is.
    Animations::SetAnimation(animations, state);
}

void BossAnimationSystem::Run() {
    if (!_players.First()) return;
    // A level without a finish never activates it.
    const std::optional<ecs::Entity> finish = _finishes.First();
    const bool activated = finish && _finishes.Get<Finish>(*finish).Activated;
    for (ecs::Entity entity : _filter) {
        auto& animations = _filter.Get<AnimationsRef<BossAnimationState>>(entity);
        // Tested before the uninterruptible mark, so activation overrides even a meal in progress.
        if (activated) {
            SetAnimation(animations, BossAnimationState::Angry);
        } else if (_world->Has<UninterruptibleSkeletonAnimation>(entity)) {
            continue;
        } else if (_world->Has<BossEatAnimation>(entity)) {
            // The mark makes later runs skip this boss; without it the next run would switch
            // straight to Idle.
            _world->AddIfAbsent<UninterruptibleSkeletonAnimation>(entity);
            _world->Del<BossEatAnimation>(entity);
            SetAnimation(animations, BossAnimationState::Eat);
        } else {
            SetAnimation(animations, BossAnimationState::Idle);
        }
    }
}

} // namespace Game
