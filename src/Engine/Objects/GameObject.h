#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Engine/Objects/Behaviour.h"
#include "Engine/Objects/Life.h"
#include "Engine/Objects/Object.h"
#include "Engine/Objects/Scene.h"
#include "Engine/Objects/Transform.h"

namespace engine {

// A scene object: name, tag, layer, active flag, ordered components (the transform first) and a
// place in its scene's hierarchy. Owned by the engine; create with Create, remove with Destroy.
class GameObject final : public Object {
public:
    // A new active object at the root of `scene` (the active scene by default), outside any
    // creation batch, so components added to it run their creation hooks at once.
    static GameObject* Create(std::string name = "GameObject", Scene scene = {});

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    int layer() const { return _layer; }
    void SetLayer(int layer);
    // Grows whenever any object's layer changes (physics re-filters then).
    static std::uint64_t LastLayerChange() { return s_layerChanges; }

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    Scene scene() const;
    SceneData* sceneData() const { return _scene; }
    Transform* transform() const { return _transform; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = MakeComponent<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        AddComponentInstance(std::move(component));
        return raw;
    }
    // Appends; on an object active in the hierarchy (and outside a creation batch) the new
    // component's OnCreate and OnEnable run inside the call.
    Component* AddComponentInstance(std::unique_ptr<Component> component);

    // First component that is a T, disabled ones included.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // This object, then its children depth first in child order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object, then its ancestors.
    template <class T>
    T* GetComponentInParent() const;

    std::size_t componentCount() const { return _components.size(); }
    Component* GetComponentAt(std::size_t index) const {
        return index < _components.size() ? _components[index].get() : nullptr;
    }
    int IndexOf(const Component* component) const;

    // True while the object is being built by a loader or a copy and its hooks are held back.
    bool IsBuilding() const { return _life == ObjectLife::Building; }
    bool IsDestroying() const override { return _life == ObjectLife::Marked; }
    // Changes whenever a component is added to or removed from the object, so that caches of its
    // components (physics callback receivers) know when to look again. Values are unique across
    // objects; LastComponentsChange() is the newest, so an unchanged value means no object changed.
    std::uint64_t componentsVersion() const { return _componentsVersion; }
    static std::uint64_t LastComponentsChange() { return s_componentsChanges; }

private:
    friend class ObjectSystem;
    friend class Transform;
    GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string _name = "GameObject";
    std::string _tag = "Untagged";
    int _layer = 0;
    // Where the object stands in its hierarchy, not a step of its life: both change back and
    // forth at any time, and each component's Enable and Disable moves follow from them.
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    ObjectLife _life = ObjectLife::Built;
    std::size_t _storeIndex = 0;
    std::uint64_t _componentsVersion = 0;
    static inline std::uint64_t s_componentsChanges = 0;
    static inline std::uint64_t s_layerChanges = 0;
    void ComponentsChanged() { _componentsVersion = ++s_componentsChanges; }
    SceneData* _scene = nullptr;
    Transform* _transform = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
};

template <class T>
T* Component::GetComponent() const {
    return _gameObject ? _gameObject->GetComponent<T>() : nullptr;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (Transform* child : _transform->children())
        if (T* found = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    auto walk = [&](auto& self, const GameObject* object) -> void {
        if (!includeInactive && !object->_activeInHierarchy) return;
        for (const auto& c : object->_components)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (Transform* child : object->_transform->children()) self(self, child->gameObject());
    };
    walk(walk, this);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = _transform; t; t = t->parent())
        if (T* found = t->gameObject()->GetComponent<T>()) return found;
    return nullptr;
}

} // namespace engine
