/*
 * Checks the object for a circle mover, words the button text to match, and removes the generator
 * on creation.
 */
#include "Game/ObjectsPalette/CirclePathObjectGenerator.h"

#include "Engine/Objects/ObjectSystem.h"
#include "Game/Authoring/CirclePathMovementObjectsAuthoring.h"

namespace Game {

bool CirclePathObjectGenerator::IsMovement() const {
    return gameObject() && gameObject()->GetComponent<CirclePathMovementObjectsAuthoring>() != nullptr;
}

std::string CirclePathObjectGenerator::MovementButtonText() const {
    return std::string(IsMovement() ? "Remove " : "Add ") + "Movement Component";
}

// Destroys this component, not its game object, which is why the children stay.
void CirclePathObjectGenerator::OnCreate() { engine::Destroy(this); }

} // namespace Game
