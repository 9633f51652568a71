/*
 * Holds the component code that needs the full GameObject and ObjectSystem types.
 */
#include "Engine/Objects/Component.h"

#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/ObjectSystem.h"

namespace engine {

Component::~Component() = default;

Transform* Component::transform() const { return _gameObject ? _gameObject->transform() : nullptr; }

std::string_view Component::TypeName() const { return "Component"; }

void Behaviour::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    // The flag is already updated when the refresh runs; unattached behaviours just store it.
    if (gameObject()) ObjectSystem::Get().RefreshComponent(*this);
}

} // namespace engine
