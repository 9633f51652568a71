/*
 * Resolves a skeleton at conversion, pairs it with the renderer on that skeleton's object and
 * stores both in the entity's SkeletonAnimationRef.
 */
#include "Game/Authoring/SkeletonAnimationAuthoring.h"

#include "Ecs/World.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Objects/GameObject.h"
#include "Game/Components/SkeletonAnimationRef.h"

namespace Game {

void SkeletonAnimationAuthoring::Setup(ecs::Entity& entity) {
    ecs::World* world = ecs::World::Find(entity.WorldId);
    if (!world) return;
    skeletonAnimation =
        overrideSkeletonAnimation ? overrideSkeletonAnimation.get() : GetComponent<engine::SkeletonAnimation>();
    engine::Renderer* renderer = nullptr;
    // With an override the skeleton may sit on another object, so the renderer is looked up there,
    // not here. Without a skeleton both stay null.
    if (skeletonAnimation) renderer = skeletonAnimation->gameObject()->GetComponent<engine::Renderer>();
    world->Replace<SkeletonAnimationRef>(entity, SkeletonAnimationRef{.SkeletonAnimation = skeletonAnimation,
                                                                      .MeshRenderer = renderer});
    _entity = entity;
}

} // namespace Game
