/*
 * Sets up an entity that turns in relation to a parent object, taking the parent's current
 * position as the starting point for later movement.
 */
#include "Game/Authoring/RelativeRotationAuthoring.h"

#include "Ecs/World.h"
#include "Engine/Core/Log.h"
#include "Engine/Objects/Transform.h"
#include "Game/Components/RelativeRotation.h"

namespace Game {

void RelativeRotationAuthoring::Setup(ecs::Entity& entity) {
    ecs::World* world = ecs::World::Find(entity.WorldId);
    if (!world) return;
    // Stays at its default when parentObject is missing. The component is still written then, with
    // an empty ParentObject, and the warning is the only sign.
    engine::Vector2 start;
    if (parentObject) start = parentObject->transform()->position();
    else engine::Log::Warning("RelativeRotationAuthoring on '{}': parentObject is not set", gameObject()->name());
    world->Replace<RelativeRotation>(entity, RelativeRotation{.ParentObject = parentObject,
                                                              .RelativeMultiplier = relativeMultiplier,
                                                              .PrevPosition = start});
}

} // namespace Game
