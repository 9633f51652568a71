/*
 * Publishes the camera rig and its target list to the entity, and keeps the handles in both right
 * when a hierarchy is copied. The list is held by a shared pointer, so who shares it matters:
 * Setup shares it with the component, while copying the converter separates it.
 */
#include "Game/Authoring/ProCamera2DAuthoring.h"

#include "Ecs/World.h"
#include "Game/Components/ProCamera2DRef.h"

namespace Game {

// The first two initialisers name virtual bases, which the most derived class must initialise
// itself; left out, they would be default-constructed instead of copied. A null list becomes an
// empty one in the copy.
ProCamera2DAuthoring::ProCamera2DAuthoring(const ProCamera2DAuthoring& other)
    : IArEntitySetup(other),
      IArAuthoring(other),
      ComponentOf(other),
      proCamera2D(other.proCamera2D),
      multiTarget(other.multiTarget),
      targets(std::make_shared<std::vector<CameraTargets>>(other.targets ? *other.targets
                                                                         : std::vector<CameraTargets>{})) {}

void ProCamera2DAuthoring::Setup(ecs::Entity& entity) {
    // Scene data may give null for the list; the systems read it without a null test.
    if (!targets) targets = std::make_shared<std::vector<CameraTargets>>();
    // The component gets the pointer, not a copy of the list. A later Set gives the converter a
    // new list and leaves the component on this one.
    if (ecs::World* world = ecs::World::Find(entity.WorldId))
        world->Replace<ProCamera2DRef>(entity, ProCamera2DRef{.ProCamera2D = proCamera2D,
                                                              .MultiTarget = multiTarget,
                                                              .Targets = targets});
}

void ProCamera2DAuthoring::RemapRefs(const engine::RefRemap& remap) {
    ComponentOf::RemapRefs(remap);
    detail::RemapPrivateRefs(*this, remap);
    if (targets)
        for (CameraTargets& target : *targets) target.RemapRefs(remap);
}

} // namespace Game
