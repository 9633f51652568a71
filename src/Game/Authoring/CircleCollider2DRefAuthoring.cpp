/*
 * One circle handle is written to the entity twice, under its exact type and as a general
 * collider.
 */
#include "Game/Authoring/CircleCollider2DRefAuthoring.h"

#include "Ecs/World.h"
#include "Game/Components/CircleCollider2DRef.h"
#include "Game/Components/Collider2DRef.h"

namespace Game {

void CircleCollider2DRefAuthoring::Setup(ecs::Entity& entity) {
    ecs::World* world = ecs::World::Find(entity.WorldId);
    if (!world) return;
    world->Replace<CircleCollider2DRef>(entity, CircleCollider2DRef{.CircleCollider2D = circleCollider2D});
    // Lets code that asks for Collider2DRef find the circle without knowing its shape.
    world->Replace<Collider2DRef>(entity,
                                  Collider2DRef{.Collider2D = engine::Ref<engine::Collider2D>(circleCollider2D)});
}

} // namespace Game
