/*
 * Attaches a Finish component to the entity and, if asked to, sets the right camera boundary; the
 * second step runs even when the entity's world is missing.
 */
#include "Game/Authoring/FinishAuthoring.h"

#include "Ecs/World.h"
#include "Engine/CameraRig/CameraRig.h"
#include "Engine/Core/Log.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Transform.h"
#include "Game/Components/Finish.h"

namespace Game {

void FinishAuthoring::Setup(ecs::Entity& entity) {
    if (ecs::World* world = ecs::World::Find(entity.WorldId))
        world->Replace<Finish>(entity, Finish{.BehaviourTreeOwner = behaviourTreeOwner_,
                                              .PickFinishSoundEvent = pickFinishSoundEvent});
    if (!createBoundary_) return;
    engine::CameraRig* rig = engine::CameraRig::Instance();
    if (!rig) {
        engine::Log::Warning("FinishAuthoring on '{}': no camera rig on the main camera, so no right camera boundary",
                             gameObject()->name());
        return;
    }
    rig->boundaries.useRight = true;
    // With x at 10 and xOffset at 1 the boundary is 1 + (10 - 2.5) = 8.5. The rig is shared, so a
    // later finish that also sets it overwrites this value.
    rig->boundaries.right = xOffset + (transform()->position().x - 2.5f);
}

} // namespace Game
