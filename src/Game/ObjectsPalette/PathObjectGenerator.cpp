/*
 * Finds and caches the object's waypoint component, and removes the generator on creation.
 */
#include "Game/ObjectsPalette/PathObjectGenerator.h"

#include "Engine/Objects/ObjectSystem.h"

namespace Game {

IPoint* PathObjectGenerator::PointView() {
    if (auto* cached = dynamic_cast<IPoint*>(pointView_.get())) return cached;
    // Reached when nothing usable is cached. The handle is cleared first, so a search without a
    // match ends in null.
    pointView_ = nullptr;
    if (!gameObject()) return nullptr;
    // The first component that implements IPoint wins; later ones are ignored.
    for (engine::Component* component : gameObject()->GetComponents<engine::Component>())
        if (dynamic_cast<IPoint*>(component)) {
            pointView_ = component;
            break;
        }
    return dynamic_cast<IPoint*>(pointView_.get());
}

void PathObjectGenerator::OnCreate() { engine::Destroy(this); }

} // namespace Game
