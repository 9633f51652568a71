/*
 * Hands conversion over whole: Setup adds an ArTrigger2DProvider to its own object and runs that
 * on the entity.
 */
#include "Game/Authoring/Trigger2DAuthoring.h"

#include "Engine/Objects/GameObject.h"
#include "Game/Authoring/ArTrigger2DProvider.h"

namespace Game {

void Trigger2DAuthoring::Setup(ecs::Entity& entity) {
    gameObject()->AddComponent<ArTrigger2DProvider>()->Setup(entity);
}

} // namespace Game
