/*
 * Creates scene objects and applies changes to them, leaving to ObjectSystem what reaches beyond
 * one object: storing it, refreshing its hierarchy and running the hooks of its components.
 */
#include "Engine/Objects/GameObject.h"

#include "Engine/Core/Log.h"
#include "Engine/Objects/ObjectSystem.h"

namespace engine {

GameObject::GameObject() = default;

GameObject* GameObject::Create(std::string name, Scene scene) {
    SceneData* data =
        scene.IsValid() ? SceneRegistry::Find(scene) : SceneRegistry::Find(SceneRegistry::GetActiveScene());
    return ObjectSystem::Get().NewObject(std::move(name), data, nullptr, false);
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Error("GameObject '{}': layer {} is outside 0-31", _name, layer);
        return;
    }
    if (_layer == layer) return;
    _layer = layer;
    ++s_layerChanges;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    ObjectSystem::Get().RefreshHierarchy(*this);
}

Scene GameObject::scene() const { return _scene ? Scene(_scene->handle) : Scene(); }

Component* GameObject::AddComponentInstance(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // The back-pointer, the list entry and the new version must all be in place before
    // OnComponentAdded, because OnCreate and OnEnable can run inside that call and may look up the
    // object or its components.
    raw->_gameObject = this;
    _components.push_back(std::move(component));
    ComponentsChanged();
    ObjectSystem::Get().OnComponentAdded(*raw);
    return raw;
}

int GameObject::IndexOf(const Component* component) const {
    for (std::size_t i = 0; i < _components.size(); ++i)
        if (_components[i].get() == component) return static_cast<int>(i);
    return -1;
}

} // namespace engine
