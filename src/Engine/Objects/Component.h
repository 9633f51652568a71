#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Core/NotCopied.h"
#include "Engine/Objects/Life.h"
#include "Engine/Objects/Object.h"
#include "Engine/Objects/Ref.h"

namespace engine {

class GameObject;
class Transform;
class RefRemap;

// Base of everything attached to a scene object. Lifecycle hooks live here so that engine
// components (bodies, colliders, renderers) and game behaviours share one life.
class Component : public Object {
public:
    Component() = default;
    // A copy is a fresh component: new identity, not attached, not created.
    Component(const Component&) = default;
    Component& operator=(const Component&) = delete;
    ~Component() override;

    GameObject* gameObject() const { return _gameObject; }
    Transform* transform() const;

    template <class T>
    T* GetComponent() const;

    // Enabled flag as authored; only behaviours can clear it.
    virtual bool IsEnabledFlag() const { return true; }
    // Created, enabled, on an object active in the hierarchy and not being destroyed.
    bool IsLive() const { return _life.IsLive(); }
    bool WasCreated() const { return _life.WasCreated(); }
    bool IsDestroying() const override { return _life.marked(); }
    const ComponentLife& life() const { return _life; }

    // Makes the unattached copy that Instantiate puts on the copied object.
    virtual std::unique_ptr<Component> Clone() const = 0;
    // Points references at the copies after a hierarchy was copied.
    virtual void RemapRefs(const RefRemap& remap) { (void)remap; }
    // The name the component type is registered under, for messages.
    virtual std::string_view TypeName() const;

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class ObjectSystem;
    NotCopied<GameObject*> _gameObject;
    // Moved only by ObjectSystem, through ComponentLife::Apply.
    NotCopied<ComponentLife> _life;
};

// Maps the objects of a copied hierarchy to their copies.
class RefRemap {
public:
    void Add(const Object* source, Object* copy) { _pairs.push_back({source, copy}); }
    Object* Find(const Object* source) const {
        for (const auto& [from, to] : _pairs)
            if (from == source) return to;
        return nullptr;
    }
    template <class T>
    void Apply(Ref<T>& ref) const {
        if (T* target = ref.get()) {
            if (Object* copy = Find(target)) ref = Ref<T>(static_cast<T*>(copy));
        }
    }

private:
    std::vector<std::pair<const Object*, Object*>> _pairs;
};

} // namespace engine
