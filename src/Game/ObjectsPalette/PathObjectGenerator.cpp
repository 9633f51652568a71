#include "Game/ObjectsPalette/PathObjectGenerator.h"

#include "Engine/Objects/ObjectSystem.h"

namespace Game {

IPoint* PathObjectGenerator::PointView() {
    if (auto* cached = dynamic_cast<IPoint*>(_pointView.get())) return cached;
    _pointView = nullptr;
    if (!gameObject()) return nullptr;
    for (engine::Component* component : gameObject()->GetComponents<engine::Component>())
        if (dynamic_cast<IPoint*>(component)) {
            _pointView = component;
            break;
        }
    return dynamic_cast<IPoint*>(_pointView.get());
}

void PathObjectGenerator::OnCreate() { engine::Destroy(this); }

} // namespace Game
