#pragma once

#include <type_traits>

#include "Arvix/Core/ArContextRoot.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Objects/Component.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/ObjectSystem.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Reflection/RootObject.h"

namespace Arvix::Core {

// Copy-and-inject: engine copies that are injected through the context root's container at once,
// so views in them get Init (and entity views convert) before the call returns. A null template
// gives null and creates nothing. Without a container the copy is made, left uninjected and the
// call logs an error.
//
// The component forms inject the copied component only (its children's views inject themselves
// before their first frame); the scene-object forms inject every injectable component on active
// objects of the copy.
class ArExtensions {
public:
    template <class T>
    requires std::is_base_of_v<engine::Component, T>
    static T* ArInstantiate(const T* original) { return InjectCopy(engine::Instantiate(original)); }
    // Identity rotation.
    template <class T>
    requires std::is_base_of_v<engine::Component, T>
    static T* ArInstantiate(const T* original, const engine::Vector3& position) {
        return InjectCopy(engine::Instantiate(original, position, engine::Quaternion::identity));
    }
    template <class T>
    requires std::is_base_of_v<engine::Component, T>
    static T* ArInstantiate(const T* original, const engine::Vector3& position, const engine::Quaternion& rotation) {
        return InjectCopy(engine::Instantiate(original, position, rotation));
    }
    template <class T>
    requires std::is_base_of_v<engine::Component, T>
    static T* ArInstantiate(const T* original, const engine::Vector3& position, const engine::Quaternion& rotation,
                            engine::Transform* parent) {
        return InjectCopy(engine::Instantiate(original, position, rotation, parent));
    }
    template <class T>
    requires std::is_base_of_v<engine::Component, T>
    static T* ArInstantiate(const T* original, engine::Transform* parent, bool instantiateInWorldSpace) {
        return InjectCopy(engine::Instantiate(original, parent, instantiateInWorldSpace));
    }

    static engine::GameObject* ArInstantiate(const engine::GameObject* original, const engine::Vector3& position,
                                             const engine::Quaternion& rotation);
    // The first T on the copy (null when it has none).
    template <class T>
    requires std::is_base_of_v<engine::Component, T>
    static T* ArInstantiate(const engine::GameObject* original, const engine::Vector3& position,
                            const engine::Quaternion& rotation) {
        engine::GameObject* copy = ArInstantiate(original, position, rotation);
        return copy ? copy->GetComponent<T>() : nullptr;
    }

private:
    template <class T>
    static T* InjectCopy(T* copy) {
        if (copy) InjectComponent(copy, dynamic_cast<engine::RootObject*>(copy));
        return copy;
    }
    // `target` is the copy as the root of injectable objects, null when it is none.
    static void InjectComponent(engine::Component* copy, engine::RootObject* target);
};

} // namespace Arvix::Core
