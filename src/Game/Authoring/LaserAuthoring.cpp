/*
 * Converts the laser settings into a Laser component, after giving the line that shows the beam
 * its width.
 */
#include "Game/Authoring/LaserAuthoring.h"

#include "Ecs/World.h"
#include "Engine/Core/Log.h"
#include "Engine/Objects/GameObject.h"
#include "Game/Components/Laser.h"

namespace Game {

void LaserAuthoring::Setup(ecs::Entity& entity) {
    if (engine::LineRenderer* line = lineRenderer.get()) {
        line->startWidth = width;
        line->endWidth = width;
    } else {
        // The beam is still cast; it just has nothing to draw with.
        engine::Log::Warning("LaserAuthoring on '{}': lineRenderer is not set; the beam is not drawn",
                             gameObject()->name());
    }
    ecs::World* world = ecs::World::Find(entity.WorldId);
    if (!world) return;
    // Reached with or without a line: only a missing world stops the conversion. The mask is
    // authored as a plain int and wrapped in the engine's type here.
    world->Replace<Laser>(entity, Laser{.LineRenderer = lineRenderer,
                                        .MaxDistance = maxDistance,
                                        .ReflectCount = reflectCount,
                                        .LayerMask = engine::LayerMask(layerMask)});
}

} // namespace Game
