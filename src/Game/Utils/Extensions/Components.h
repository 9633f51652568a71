#pragma once

#include <deque>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include <boost/describe.hpp>
#include <boost/mp11.hpp>

#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Objects/Behaviour.h"
#include "Engine/Objects/Component.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Scene.h"
#include "Engine/Objects/Transform.h"
#include "Game/Utils/InvalidCastError.h"
#include "Game/Utils/NullReferenceError.h"

// Finding, caching, copying and creating components of scene objects. "Nothing found" is a null
// pointer; a null object, node or component argument throws NullReferenceError.
namespace Game::Extensions {

namespace detail {

// The type's full name with its namespaces joined by dots ("Game.PlayerView").
std::string DottedTypeName(const std::type_info& type);
void ReportMissingComponent(const engine::GameObject& obj, const std::type_info& type);

// The cache of GetComponentCached: one entry per scene object, never replaced or removed.
const engine::Ref<engine::Component>* FindCachedComponent(const engine::GameObject& g);
void CacheComponent(const engine::GameObject& g, engine::Component* component);
[[noreturn]] void ThrowCachedCast(const engine::GameObject& g, const engine::Component& stored,
                                  const std::type_info& requested);

// Every behaviour on an active object of the loaded scenes (the persistent one last), scenes in
// load order, objects depth first in hierarchy order, components in order.
std::vector<engine::Behaviour*> BehavioursOfLoadedScenes();

// The loaded scene of that name; throws NullReferenceError when there is none.
engine::SceneData& LoadedSceneNamed(const std::string& sceneName);
void MoveToScene(engine::GameObject& object, engine::SceneData& scene);

template <class T>
T& Required(T* value, const char* what) {
    if (!value) throw NullReferenceError(std::string(what) + " is null");
    return *value;
}

// Adds a component of the source's exact type and copies the public fields its description lists.
using ComponentCopier = engine::Component* (*)(const engine::Component& source, engine::GameObject& destination);
void AddComponentCopier(std::type_index type, ComponentCopier copier);
ComponentCopier FindComponentCopier(std::type_index type);
void ReportNoCopier(const engine::Component& original);

template <class R>
constexpr bool CanCopyFields =
    std::is_class_v<R> && !std::is_abstract_v<R> && std::is_default_constructible_v<R> &&
    std::is_base_of_v<engine::Component, R> && boost::describe::has_describe_members<R>::value;

template <class R>
engine::Component* CopyDescribedFields(const engine::Component& source, engine::GameObject& destination) {
    const R& from = static_cast<const R&>(source);
    R* to = destination.AddComponent<R>();
    using Members = boost::describe::describe_members<R, boost::describe::mod_public | boost::describe::mod_inherited>;
    boost::mp11::mp_for_each<Members>([&](auto member) {
        auto& field = to->*member.pointer;
        if constexpr (std::is_copy_assignable_v<std::remove_reference_t<decltype(field)>>) field = from.*member.pointer;
    });
    return to;
}

} // namespace detail

// ---- Lookups ----

// The first T of the object; when there is none, one error line naming T and the object.
template <class T>
T* GetSafeComponent(engine::GameObject* obj) {
    engine::GameObject& object = detail::Required(obj, "GetSafeComponent: the scene object");
    T* found = object.GetComponent<T>();
    if (!found) detail::ReportMissingComponent(object, typeid(T));
    return found;
}

// The first T of the object, looked up once per object and remembered for good, including "none":
// a T added later is not seen. An object whose remembered component is not a T throws
// InvalidCastError.
template <class T>
T* GetComponentCached(engine::GameObject* gameObject) {
    static_assert(std::is_base_of_v<engine::Component, T>);
    engine::GameObject& g = detail::Required(gameObject, "GetComponentCached: the scene object");
    if (const engine::Ref<engine::Component>* cached = detail::FindCachedComponent(g)) {
        engine::Component* stored = cached->get();
        if (!stored) return nullptr;
        if (T* asked = dynamic_cast<T*>(stored)) return asked;
        detail::ThrowCachedCast(g, *stored, typeid(T));
    }
    T* found = g.GetComponent<T>();
    detail::CacheComponent(g, found);
    return found;
}

template <class T>
T* GetComponentCached(engine::Transform* transform) {
    engine::Transform& node = detail::Required(transform, "GetComponentCached: the transform");
    return GetComponentCached<T>(node.gameObject());
}

// The first component of the object that is an I.
template <class I>
I* GetInterfaceComponent(engine::GameObject* o) {
    engine::GameObject& object = detail::Required(o, "GetInterfaceComponent: the scene object");
    for (std::size_t i = 0; i < object.componentCount(); ++i)
        if (I* found = dynamic_cast<I*>(object.GetComponentAt(i))) return found;
    return nullptr;
}

// For every behaviour on an active object of the loaded scenes, the first I on its object; an
// object with several behaviours is listed once per behaviour. The argument plays no part.
template <class I>
std::vector<I*> FindObjectsOfInterface([[maybe_unused]] const engine::GameObject* o) {
    std::vector<I*> result;
    for (engine::Behaviour* behaviour : detail::BehavioursOfLoadedScenes())
        if (I* found = GetInterfaceComponent<I>(behaviour->gameObject())) result.push_back(found);
    return result;
}

// Breadth first: the object's own Ts (whatever its own active flag) when includeSelf, then its
// descendants level by level, siblings in child order. A child whose own active flag is cleared is
// skipped with its whole subtree unless includeInactive.
template <class T>
std::vector<T*> GetComponentsInChildren(engine::GameObject* c, bool includeInactive = false, bool includeSelf = true) {
    engine::GameObject& root = detail::Required(c, "GetComponentsInChildren: the scene object");
    std::vector<T*> result;
    auto append = [&result](const engine::GameObject& object) {
        for (T* component : object.GetComponents<T>()) result.push_back(component);
    };
    if (includeSelf) append(root);
    std::deque<const engine::Transform*> queue;
    const engine::Transform* current = root.transform();
    for (;;) {
        for (const engine::Transform* child : current->children())
            if (includeInactive || child->gameObject()->activeSelf()) queue.push_back(child);
        if (queue.empty()) break;
        current = queue.front();
        queue.pop_front();
        append(*current->gameObject());
    }
    return result;
}

// ---- Copying ----

// Lets CopyComponent copy components whose run-time type is R when they are reached through a base
// type. R describes its public fields with BOOST_DESCRIBE_CLASS. Registering twice does nothing.
template <class R>
void RegisterComponentCopy() {
    static_assert(detail::CanCopyFields<R>,
                  "a copyable component is concrete, default-constructible and describes its public fields");
    detail::AddComponentCopier(typeid(R), &detail::CopyDescribedFields<R>);
}

// Adds to `destination` a new component of the original's exact run-time type and copies every
// public field its description lists (inherited described fields too); handles are copied as
// handles. Non-public fields keep the new component's initial values. A run-time type other than T
// must have been registered with RegisterComponentCopy; otherwise this is logged and gives null.
template <class T>
T* CopyComponent(const T* original, engine::GameObject* destination) {
    const T& source = detail::Required(original, "CopyComponent: the original component");
    engine::GameObject& target = detail::Required(destination, "CopyComponent: the destination");
    const std::type_index exact = typeid(source);
    engine::Component* copy = nullptr;
    if (detail::ComponentCopier copier = detail::FindComponentCopier(exact)) {
        copy = copier(source, target);
    } else if constexpr (detail::CanCopyFields<T>) {
        if (exact == std::type_index(typeid(T))) copy = detail::CopyDescribedFields<T>(source, target);
    }
    if (!copy) {
        detail::ReportNoCopier(source);
        return nullptr;
    }
    return dynamic_cast<T*>(copy);
}

// ---- Creating ----

// A new object of that name under `transform`, carrying a new T. By default it keeps its local
// placement (it sits at the parent's origin, turned and scaled like the parent); with
// worldPositionStays it keeps the world origin, identity rotation and unit scale.
template <class T>
T* CreateChildGameObject(engine::Transform* transform, std::string name, bool worldPositionStays = false) {
    engine::Transform& parent = detail::Required(transform, "CreateChildGameObject: the parent transform");
    engine::GameObject* object = engine::GameObject::Create(std::move(name));
    object->transform()->SetParent(&parent, worldPositionStays);
    return object->AddComponent<T>();
}

// A new object of that name in the active scene, placed in the world, carrying a new T. The
// behaviour argument plays no part.
template <class T>
T* InstantiateComponent([[maybe_unused]] const engine::Behaviour* mono, std::string name,
                        engine::Vector3 position = engine::Vector3::zero,
                        engine::Quaternion rotation = engine::Quaternion::identity) {
    engine::GameObject* object = engine::GameObject::Create(std::move(name));
    object->transform()->SetPositionAndRotation(position, rotation);
    return object->AddComponent<T>();
}

// Like InstantiateComponent, then moved into the loaded scene named `sceneName`. When no such
// scene is loaded, throws NullReferenceError("Scene not valid or not loaded!") and creates nothing.
template <class T>
T* InstantiateComponentOnScene(const engine::Behaviour* mono, std::string name, engine::Vector3 position,
                               engine::Quaternion rotation, const std::string& sceneName) {
    engine::SceneData& scene = detail::LoadedSceneNamed(sceneName);
    T* component = InstantiateComponent<T>(mono, std::move(name), position, rotation);
    detail::MoveToScene(*component->gameObject(), scene);
    return component;
}

template <class T>
T* InstantiateComponentOnScene(const engine::Behaviour* mono, std::string name, const std::string& sceneName) {
    return InstantiateComponentOnScene<T>(mono, std::move(name), engine::Vector3::zero, engine::Quaternion::identity,
                                          sceneName);
}

} // namespace Game::Extensions
