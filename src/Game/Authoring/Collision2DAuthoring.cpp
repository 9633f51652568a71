/*
 * Setup adds a new provider component on each call and hands it the entity at once.
 */
#include "Game/Authoring/Collision2DAuthoring.h"

#include "Engine/Objects/GameObject.h"
#include "Game/Authoring/ArCollision2DProvider.h"

namespace Game {

void Collision2DAuthoring::Setup(ecs::Entity& entity) {
    gameObject()->AddComponent<ArCollision2DProvider>()->Setup(entity);
}

} // namespace Game
