#include "Arvix/Core/ArContainer.h"

#include <stdexcept>
#include <unordered_set>

#include "Arvix/Core/ArDebug.h"
#include "Arvix/Core/ArgumentNullException.h"
#include "Arvix/Core/CoreTypes.h"
#include "Arvix/Core/IArInjectable.h"
#include "Engine/Core/Log.h"
#include "Engine/Objects/Component.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Arvix::Core {
namespace {

engine::TypeRegistry& Registry() { return engine::TypeRegistry::Global(); }

// Says once per class that an injectable object was skipped because its class is unregistered:
// the registry is the only way the container learns a class's marked members.
void ReportUnregistered(const engine::RootObject& object) {
    static std::unordered_set<engine::TypeId> reported;
    const engine::TypeId type = engine::TypeId::OfObject(object);
    if (reported.insert(type).second)
        ArDebug::LogWarning(
            "ArContainer: {0} is injectable but not registered in the type registry; it is not injected",
            type.DebugName());
}

} // namespace

ArContainer::ArContainer() {
    RegisterCoreTypes();
    BindUnder(engine::TypeId::Of<IArContainer>(), this);
}

ArContainer::~ArContainer() = default;

void ArContainer::Bind(engine::RootObject* obj) {
    if (!obj) throw ArgumentNullException("obj");
    BindUnder(engine::TypeId::OfObject(*obj), obj);
}

void ArContainer::BindUnder(engine::TypeId key, engine::RootObject* obj) {
    if (_byKey.contains(key))
        throw std::runtime_error("Object of this type already exists in the dependency container");
    if (!obj) throw ArgumentNullException("obj");
    _byKey.emplace(key, _dependencies.size());
    _dependencies.push_back(ArBinding{key, obj, engine::TypeId::OfObject(*obj)});
}

engine::RootObject* ArContainer::Resolve(engine::TypeId type) const {
    if (auto exact = _byKey.find(type); exact != _byKey.end()) return _dependencies[exact->second].object;
    const engine::TypeRegistry& registry = Registry();
    for (const ArBinding& binding : _dependencies)
        if (registry.IsA(binding.key, type)) return binding.object;
    return nullptr;
}

std::vector<engine::RootObject*> ArContainer::Bindings() const {
    std::vector<engine::RootObject*> objects;
    objects.reserve(_dependencies.size());
    for (const ArBinding& binding : _dependencies) objects.push_back(binding.object);
    return objects;
}

void* ArContainer::ResolveAs(engine::TypeId type, const char* member) const {
    engine::RootObject* object = Resolve(type);
    if (!object) return nullptr;
    if (type == engine::TypeId::Of<engine::RootObject>()) return object;
    const engine::TypeRegistry& registry = Registry();
    if (void* converted = registry.Convert(object, type)) return converted;
    // The member's type may be a base the registry knows only as a link: walk there from the
    // object's exact class.
    if (const engine::ClassInfo* exact = registry.FindExact(*object); exact && exact->fromRoot)
        if (void* converted = registry.Cast(exact->fromRoot(object), exact->type, type)) return converted;
    engine::Log::Error("ArContainer: the object resolved for '{}' cannot be converted to {}; register that type",
                       member, registry.NameOf(type));
    return nullptr;
}

void ArContainer::Inject() {
    // By index: a marked method may bind more, and those are injected too.
    for (std::size_t i = 0; i < _dependencies.size(); ++i) Inject(_dependencies[i].object);
}

void ArContainer::Inject(engine::RootObject* targetObject) {
    if (!targetObject) throw ArgumentNullException("targetObject");
    const engine::TypeRegistry& registry = Registry();
    const engine::ClassInfo* info = registry.FindExact(*targetObject);
    if (!info || !info->fromRoot) {
        if (dynamic_cast<IArInjectable*>(targetObject)) ReportUnregistered(*targetObject);
        return;
    }
    if (!registry.IsA(info->type, engine::TypeId::Of<IArInjectable>())) return;
    // Held for the whole pass: a marked method may register classes, which rebuilds plans.
    const std::shared_ptr<const engine::InjectionPlan> plan = registry.Injection(info->type);
    if (!plan) return;
    void* self = info->fromRoot(targetObject);

    for (const auto& field : plan->fields) field.Set(self, ResolveAs(field.member->type, field.member->name.c_str()));
    for (const auto& property : plan->properties)
        property.Set(self, ResolveAs(property.member->type, property.member->name.c_str()));
    std::vector<void*> arguments;
    for (const auto& method : plan->methods) {
        arguments.clear();
        for (const engine::TypeId& parameter : method.member->parameters)
            arguments.push_back(ResolveAs(parameter, method.member->name.c_str()));
        method.Invoke(self, arguments);
    }
}

void ArContainer::Inject(engine::GameObject* sceneObject, bool includeInactive) {
    if (!sceneObject) throw ArgumentNullException("sceneObject");
    // Taken before the first injection: what an injection adds is not visited, and what it
    // destroys at once is skipped.
    std::vector<engine::Ref<engine::Component>> targets;
    for (engine::Component* component : sceneObject->GetComponentsInChildren<engine::Component>(includeInactive))
        if (dynamic_cast<IArInjectable*>(component)) targets.emplace_back(component);
    for (const auto& target : targets)
        if (engine::Component* component = target.get()) Inject(dynamic_cast<engine::RootObject*>(component));
}

} // namespace Arvix::Core
