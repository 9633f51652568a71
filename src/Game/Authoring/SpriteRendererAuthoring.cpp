/*
 * Stores a sprite renderer in the entity's SpriteRendererRef, preferring the assigned one.
 */
#include "Game/Authoring/SpriteRendererAuthoring.h"

#include "Ecs/World.h"
#include "Game/Components/SpriteRendererRef.h"

namespace Game {

void SpriteRendererAuthoring::Setup(ecs::Entity& entity) {
    ecs::World* world = ecs::World::Find(entity.WorldId);
    if (!world) return;
    engine::SpriteRenderer* renderer =
        overrideSpriteRenderer ? overrideSpriteRenderer.get() : GetComponent<engine::SpriteRenderer>();
    // Written even if neither source yields a renderer, so the stored reference can be null.
    world->Replace<SpriteRendererRef>(entity, SpriteRendererRef{.SpriteRenderer = renderer});
}

} // namespace Game
