/*
 * Stores class descriptions by type and by name, and answers questions about them by walking their
 * registered bases. Casts follow a chain of upcast functions found by breadth-first search, while
 * Convert relies on the target class's own fromRoot function. Injection plans gather a class's
 * members together with those of its ancestors, each with the upcast path to the class that
 * declares it. Paths and plans are cached on first use, and Register drops both caches because a
 * new class can change them.
 */
#include "Engine/Reflection/TypeRegistry.h"

#include <deque>
#include <unordered_set>

#include "Engine/Core/Log.h"

namespace engine {
namespace {

// Breadth-first walk of the registered ancestors of `start`, nearest first, each once, with the
// upcast steps that reach it. Unregistered bases end their branch.
struct Ancestor {
    const ClassInfo* info;
    // Steps from the start class up to this ancestor, to be applied in order.
    std::vector<Upcast> path;
};

std::vector<Ancestor> Ancestors(const TypeRegistry& registry, const ClassInfo& start) {
    std::vector<Ancestor> result;
    std::unordered_set<TypeId> seen{start.type};
    std::deque<Ancestor> queue{{&start, {}}};
    while (!queue.empty()) {
        Ancestor current = std::move(queue.front());
        queue.pop_front();
        for (const BaseInfo& base : current.info->bases) {
            // With a diamond, where two bases share a parent, only the first path found is kept,
            // so the parent's members are collected once.
            if (!seen.insert(base.type).second) continue;
            const ClassInfo* info = registry.Find(base.type);
            if (!info) continue;
            Ancestor next{info, current.path};
            next.path.push_back(base.upcast);
            queue.push_back(next);
            result.push_back(std::move(next));
        }
    }
    return result;
}

// The declaring class is part of the key, so a field never hides a field of the same name in a
// base.
std::string FieldKey(const InjectableField& field) { return field.declaringClass.DebugName() + "::" + field.name; }

// Non-private properties share a key by name, so the nearest class's version hides an ancestor's.
// Private ones are kept apart by class.
std::string PropertyKey(const InjectableProperty& property) {
    if (property.access == Access::Private) return property.declaringClass.DebugName() + "::" + property.name;
    return property.name;
}

// Parameter types are in the key so that overloads stay distinct: a non-private Setup taking int
// and float gives "Setup(int,float,)".
std::string MethodKey(const InjectableMethod& method) {
    std::string key = method.access == Access::Private ? method.declaringClass.DebugName() + "::" : std::string();
    key += method.name;
    key += '(';
    for (const TypeId& parameter : method.parameters) {
        key += parameter.DebugName();
        key += ',';
    }
    key += ')';
    return key;
}

// Adds the members of one class that pass `wanted`, skipping any already collected.
template <class Planned, class Member, class Key>
void Collect(std::vector<Planned>& out, std::unordered_set<std::string>& seen, const std::vector<Member>& members,
             const std::vector<Upcast>& path, bool (*wanted)(Access), Key key) {
    for (const Member& member : members) {
        // Tested before the key is marked as seen; otherwise the non-private pass would mark
        // private members and the later private pass would skip them.
        if (!wanted(member.access)) continue;
        if (!seen.insert(key(member)).second) continue;
        out.push_back(Planned{&member, InjectionPlan::Path{path}});
    }
}

bool Any(Access) { return true; }
bool NonPrivate(Access access) { return access != Access::Private; }
bool PrivateOnly(Access access) { return access == Access::Private; }

template <class Planned, class Member, class Key>
void CollectKind(std::vector<Planned>& out, const ClassInfo& info, const std::vector<Ancestor>& ancestors,
                 std::vector<Member> ClassInfo::*members, Key key) {
    // One set spans all three passes, so earlier ones win: the class's own members of any access,
    // then non-private members of ancestors from nearest to farthest, then their private members.
    std::unordered_set<std::string> seen;
    Collect(out, seen, info.*members, {}, &Any, key);
    for (const Ancestor& ancestor : ancestors)
        Collect(out, seen, ancestor.info->*members, ancestor.path, &NonPrivate, key);
    for (const Ancestor& ancestor : ancestors)
        Collect(out, seen, ancestor.info->*members, ancestor.path, &PrivateOnly, key);
}

} // namespace

TypeRegistry& TypeRegistry::Global() {
    // A local static is built on first call, so registration works even from static initialisers
    // in other source files.
    static TypeRegistry registry;
    return registry;
}

bool TypeRegistry::Register(ClassInfo info) {
    if (!info.type.Valid() || info.name.empty()) {
        Log::Error("type registry: a class needs a type and a name");
        return false;
    }
    if (_byName.contains(info.name)) {
        Log::Error("type registry: the name \"{}\" is already registered", info.name);
        return false;
    }
    if (_byType.contains(info.type)) {
        Log::Error("type registry: \"{}\" is already registered as \"{}\"", info.name, _byType.at(info.type)->name);
        return false;
    }
    // Each class gets its own heap object, so the pointers in the lookup tables stay valid as more
    // classes are added.
    auto owned = std::make_unique<ClassInfo>(std::move(info));
    const ClassInfo* stored = owned.get();
    _classes.push_back(std::move(owned));
    _order.push_back(stored);
    _byType.emplace(stored->type, stored);
    _byName.emplace(stored->name, stored);
    // Cached answers include "no path": if A derives from B and B from C, A to C fails until B is
    // registered. Pointers returned earlier by FindPath end here.
    _paths.clear();
    _plans.clear();
    return true;
}

const ClassInfo* TypeRegistry::Find(TypeId type) const {
    auto found = _byType.find(type);
    return found == _byType.end() ? nullptr : found->second;
}

const ClassInfo* TypeRegistry::Find(std::string_view name) const {
    auto found = _byName.find(name);
    return found == _byName.end() ? nullptr : found->second;
}

std::string TypeRegistry::NameOf(TypeId type) const {
    if (const ClassInfo* info = Find(type)) return info->name;
    return type.DebugName();
}

// Null means no chain exists, and that result is cached too. When from equals to, the chain is
// empty but not null, even for an unregistered type. The cache owns the returned vector.
const std::vector<Upcast>* TypeRegistry::FindPath(TypeId from, TypeId to) const {
    auto key = std::make_pair(from, to);
    if (auto cached = _paths.find(key); cached != _paths.end()) return cached->second.get();
    // Breadth-first, so the shortest chain wins; an unregistered base can be the target but has
    // no known bases of its own.
    std::unique_ptr<std::vector<Upcast>> path;
    std::unordered_set<TypeId> seen{from};
    std::deque<std::pair<TypeId, std::vector<Upcast>>> queue{{from, {}}};
    while (!queue.empty() && !path) {
        auto [type, steps] = std::move(queue.front());
        queue.pop_front();
        if (type == to) {
            path = std::make_unique<std::vector<Upcast>>(std::move(steps));
            break;
        }
        const ClassInfo* info = Find(type);
        if (!info) continue;
        for (const BaseInfo& base : info->bases) {
            if (!seen.insert(base.type).second) continue;
            auto next = steps;
            next.push_back(base.upcast);
            queue.emplace_back(base.type, std::move(next));
        }
    }
    return _paths.emplace(key, std::move(path)).first->second.get();
}

bool TypeRegistry::IsA(TypeId key, TypeId type) const {
    return key.Valid() && type.Valid() && FindPath(key, type) != nullptr;
}

// The pointer carries no type of its own, so object must really point to a from. Each step may
// shift the address, which is why the steps run in order on the previous result.
void* TypeRegistry::Cast(void* object, TypeId from, TypeId to) const {
    if (!object) return nullptr;
    const std::vector<Upcast>* path = FindPath(from, to);
    if (!path) return nullptr;
    for (Upcast step : *path) object = step(object);
    return object;
}

// Goes through the target's fromRoot instead of an upcast chain, so only the target has to be
// registered.
void* TypeRegistry::Convert(RootObject* object, TypeId to) const {
    if (!object) return nullptr;
    const ClassInfo* info = Find(to);
    return info && info->fromRoot ? info->fromRoot(object) : nullptr;
}

std::shared_ptr<const InjectionPlan> TypeRegistry::Injection(TypeId type) const {
    // The plan is shared, so a caller still holding one keeps it alive after Register clears the
    // cache.
    if (auto cached = _plans.find(type); cached != _plans.end()) return cached->second;
    const ClassInfo* info = Find(type);
    // Not cached, so the type gets a plan once it is registered.
    if (!info) return nullptr;
    auto plan = BuildPlan(*info);
    _plans.emplace(type, plan);
    return plan;
}

std::shared_ptr<const InjectionPlan> TypeRegistry::BuildPlan(const ClassInfo& info) const {
    auto plan = std::make_shared<InjectionPlan>();
    const std::vector<Ancestor> ancestors = Ancestors(*this, info);
    CollectKind(plan->fields, info, ancestors, &ClassInfo::fields, &FieldKey);
    CollectKind(plan->properties, info, ancestors, &ClassInfo::properties, &PropertyKey);
    CollectKind(plan->methods, info, ancestors, &ClassInfo::methods, &MethodKey);
    return plan;
}

// The first failed check sets the reason, and the later ones rely on info being non-null. A
// failure goes either to error or, when that is null, to the log. On success error is left
// untouched.
const ClassInfo* TypeRegistry::CheckCreatable(std::string_view name, TypeId base, std::string* error,
                                              bool needJson) const {
    std::string reason;
    const ClassInfo* info = Find(name);
    if (!info) reason = fmt::format("no class named \"{}\" is registered", name);
    else if (!IsA(info->type, base)) reason = fmt::format("\"{}\" is not a {}", name, NameOf(base));
    else if (!info->Creatable()) reason = fmt::format("\"{}\" cannot be created by name", name);
    else if (needJson && !info->Bindable()) reason = fmt::format("\"{}\" cannot be read from JSON", name);
    if (reason.empty()) return info;
    if (error) *error = std::move(reason);
    else Log::Error("type registry: {}", reason);
    return nullptr;
}

// Meaningful once all classes are registered, since a base may be registered after its derived
// class. RootObject is exempt.
std::vector<std::string> TypeRegistry::MissingBases() const {
    std::vector<std::string> missing;
    for (const ClassInfo* info : _order) {
        for (const BaseInfo& base : info->bases) {
            if (base.type == TypeId::Of<RootObject>() || Find(base.type)) continue;
            missing.push_back(fmt::format("{}: base {} is not registered", info->name, base.type.DebugName()));
        }
    }
    return missing;
}

} // namespace engine
