/*
 * Moves only the centre of each box, adding the offset along world axes without rotating it. An
 * entity whose transform is gone keeps its last centre.
 */
#include "Game/Systems/Update/VisibilityBoundsUpdateSystem.h"

#include "Engine/Objects/Transform.h"

namespace Game {

void VisibilityBoundsUpdateSystem::Run() {
    for (ecs::Entity entity : _filter) {
        const engine::Transform* transform = _filter.Get<Arvix::ECS::TransformRef>(entity).Transform.get();
        if (!transform) continue;
        VisibilityBounds& bounds = _filter.Get<VisibilityBounds>(entity);
        bounds.Bounds.center = transform->position() + bounds.Offset;
    }
}

} // namespace Game
