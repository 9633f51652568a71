/*
 * Publishes the animator to the entity and, if asked, starts its state partway through.
 */
#include "Game/Authoring/AnimatorAuthoring.h"

#include "Ecs/World.h"
#include "Engine/Core/Log.h"
#include "Engine/Objects/GameObject.h"
#include "Game/Components/AnimatorRef.h"

namespace Game {

void AnimatorAuthoring::Setup(ecs::Entity& entity) {
    ecs::World* world = ecs::World::Find(entity.WorldId);
    if (!world) return;
    if (!animator) animator = GetComponent<engine::Animator>();
    // Written before the frame checks, so the entity gets its AnimatorRef even when no state is
    // started.
    world->Replace<AnimatorRef>(entity, AnimatorRef{.Animator = animator});
    if (startAnimFrame == 0) return;
    if (allAnimFrames <= 0) {
        engine::Log::Warning(
            "AnimatorAuthoring on '{}': allAnimFrames is {}, so start frame {} cannot be placed; "
            "state '{}' not started",
            gameObject()->name(), allAnimFrames, startAnimFrame, animState);
        return;
    }
    // Frame 15 of 60 gives 0.25; without the casts, integer division would give 0.
    if (animator) animator->Play(animState, 0, static_cast<float>(startAnimFrame) / static_cast<float>(allAnimFrames));
}

} // namespace Game
