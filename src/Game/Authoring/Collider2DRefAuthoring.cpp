/*
 * Looks up the entity's world, then stores one collider pointer there through Replace.
 */
#include "Game/Authoring/Collider2DRefAuthoring.h"

#include "Ecs/World.h"
#include "Game/Components/Collider2DRef.h"

namespace Game {

void Collider2DRefAuthoring::Setup(ecs::Entity& entity) {
    ecs::World* world = ecs::World::Find(entity.WorldId);
    if (!world) return;
    // An assigned collider wins; the component lookup runs only when the reference is empty.
    engine::Collider2D* collider = _collider2D ? _collider2D.get() : GetComponent<engine::Collider2D>();
    world->Replace<Collider2DRef>(entity, Collider2DRef{.Collider2D = collider});
}

} // namespace Game
