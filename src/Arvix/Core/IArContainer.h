#pragma once

#include <vector>

#include "Engine/Reflection/RootObject.h"
#include "Engine/Reflection/TypeId.h"

namespace engine {
class GameObject;
}

namespace Arvix::Core {

// The injection container as everything but the context root sees it.
class IArContainer : public virtual engine::RootObject {
public:
    ~IArContainer() override = default;

    // Injects every injectable component of the object and of its descendants, own components
    // first, then children depth first; only objects active in the hierarchy unless
    // includeInactive. Null: ArgumentNullException("sceneObject").
    virtual void Inject(engine::GameObject* sceneObject, bool includeInactive) = 0;
    // Fills the marked fields, then properties, then calls the marked methods of the object's
    // class chain. An object whose exact class is not a registered injectable class is left
    // untouched. Null: ArgumentNullException("targetObject").
    virtual void Inject(engine::RootObject* targetObject) = 0;

    // The object bound under exactly `type`, else the earliest binding whose key is or derives
    // from `type`, else null.
    virtual engine::RootObject* Resolve(engine::TypeId type) const = 0;
    template <class T>
    T* Resolve() const {
        return dynamic_cast<T*>(Resolve(engine::TypeId::Of<T>()));
    }

    // Every bound object in binding order, the container first.
    virtual std::vector<engine::RootObject*> Bindings() const = 0;
};

} // namespace Arvix::Core
