/*
 * Sets the x scale of each skeleton's transform from the entity's FacingDirection.
 */
#include "Game/Systems/Update/PatrolVisualsDirectionSystem.h"

#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Objects/Transform.h"

namespace Game {

void PatrolVisualsDirectionSystem::Run() {
    for (ecs::Entity entity : _filter) {
        engine::SkeletonAnimation* skeleton = _filter.Get<SkeletonAnimationRef>(entity).SkeletonAnimation.get();
        engine::Transform* transform = skeleton ? skeleton->transform() : nullptr;
        if (!transform) continue;
        engine::Vector3 scale = transform->localScale();
        // The value is replaced, not flipped, so running again changes nothing. The size of x is
        // always 1 afterwards, while y and z keep theirs.
        scale.x = _filter.Get<FacingDirection>(entity).Direction == Direction::Left ? 1.0f : -1.0f;
        transform->SetLocalScale(scale);
    }
}

} // namespace Game
