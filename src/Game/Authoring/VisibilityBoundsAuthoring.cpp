/*
 * Computes a flat world-space box from the object's position and stores it together with the
 * authored size and offset.
 */
#include "Game/Authoring/VisibilityBoundsAuthoring.h"

#include "Ecs/World.h"
#include "Engine/Objects/Transform.h"
#include "Game/Components/VisibilityBounds.h"

namespace Game {

void VisibilityBoundsAuthoring::Setup(ecs::Entity& entity) {
    ecs::World* world = ecs::World::Find(entity.WorldId);
    if (!world) return;
    const engine::Vector3 position = transform()->position();
    VisibilityBounds bounds;
    bounds.Size = size;
    bounds.Offset = engine::Vector3{offset.x, offset.y, 0.0f};
    bounds.Bounds.center = engine::Vector3{position.x + offset.x, position.y + offset.y, position.z};
    // Extents are half sizes: a size of 3 by 2 gives 1.5 and 1, with no depth.
    bounds.Bounds.extents = engine::Vector3{size.x / 2.0f, size.y / 2.0f, 0.0f};
    world->Replace<VisibilityBounds>(entity, bounds);
}

} // namespace Game
