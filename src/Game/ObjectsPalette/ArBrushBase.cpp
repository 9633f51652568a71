/*
 * Manages the single root object that a brush's preview hangs under. CreateParent places it at the
 * stored Position, UpdatePosition moves both, and DestroyPreview removes it and clears the handle.
 */
#include "Game/ObjectsPalette/ArBrushBase.h"

#include "Engine/Math/Vector3.h"
#include "Engine/Objects/ObjectSystem.h"
#include "Game/ObjectsPalette/BrushPreview.h"

namespace Game {

std::vector<engine::GameObject*> ArBrushBase::PreviewInstances() const {
    std::vector<engine::GameObject*> instances;
    if (!PreviewParent) return instances;
    for (engine::Transform* child : PreviewParent->children()) instances.push_back(child->gameObject());
    return instances;
}

void ArBrushBase::UpdatePosition(engine::Vector2 position) {
    // Stored even without a root, so that one created later starts at the latest position.
    Position = position;
    if (PreviewParent) PreviewParent->SetPosition(engine::Vector3(position.x, position.y, 0.0f));
}

void ArBrushBase::CreateParent() {
    // An existing root is kept; getting a fresh one takes DestroyPreview first, as in
    // RestartPreview.
    if (PreviewParent) return;
    engine::GameObject* root = engine::GameObject::Create("~BrushPreview");
    root->SetTag("EditorOnly");
    root->AddComponent<BrushPreview>();
    PreviewParent = root->transform();
    PreviewParent->SetPosition(engine::Vector3(Position.x, Position.y, 0.0f));
}

void ArBrushBase::DestroyPreview() {
    if (PreviewParent) engine::ObjectSystem::Get().DestroyNow(*PreviewParent->gameObject());
    PreviewParent = nullptr;
}

} // namespace Game
