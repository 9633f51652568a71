/*
 * Hands an object's hinge joints to its entity, collecting them from the object when none were
 * assigned.
 */
#include "Game/Authoring/HingeJoint2DAuthoring.h"

#include "Ecs/World.h"
#include "Engine/Objects/GameObject.h"
#include "Game/Components/HingeJoint2DRef.h"

namespace Game {

void HingeJoint2DAuthoring::Setup(ecs::Entity& entity) {
    ecs::World* world = ecs::World::Find(entity.WorldId);
    if (!world) return;
    // Even one assigned joint turns the search off.
    if (overrideJoint.empty()) {
        for (engine::HingeJoint2D* joint : gameObject()->GetComponents<engine::HingeJoint2D>())
            overrideJoint.emplace_back(joint);
    }
    world->Replace<HingeJoint2DRef>(entity, HingeJoint2DRef{.HingeJoints2D = overrideJoint});
}

} // namespace Game
