#include "Game/Systems/FixedUpdate/UninterruptibleCleanupSystem.h"

#include "Engine/Animation/SkeletonAnimation.h"

namespace Game {

void UninterruptibleCleanupSystem::Run() {
    for (ecs::Entity entity : _filter) {
        const engine::SkeletonAnimation* skeleton = _filter.Get<SkeletonAnimationRef>(entity).SkeletonAnimation.get();
        // No skeleton or no current entry counts as complete: nothing is left to wait for.
        const engine::TrackEntryRef current = skeleton ? skeleton->animationState().GetCurrent(0) : nullptr;
        if (!current || current->IsComplete()) _world->Del<UninterruptibleSkeletonAnimation>(entity);
    }
}

} // namespace Game
