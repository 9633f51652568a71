#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include <boost/json/fwd.hpp>

#include "Engine/Reflection/TypeId.h"

namespace engine {

class RootObject;
struct ReadContext;

enum class Access { Public, Protected, Private };

// Converts a pointer to a class into a pointer to one of its bases (the adjustment that multiple
// inheritance needs). Both sides are untyped; the registry knows which types they are.
using Upcast = void* (*)(void*);

struct BaseInfo {
    TypeId type;
    Upcast upcast = nullptr;
};

// A marked field holding a pointer to `type`. `set` takes the declaring class and a pointer to
// `type` (or null).
struct InjectableField {
    std::string name;
    Access access = Access::Public;
    TypeId type;
    TypeId declaringClass;
    std::function<void(void* object, void* value)> set;
};

// A marked property: a setter taking a pointer to `type` (or null).
struct InjectableProperty {
    std::string name;
    Access access = Access::Public;
    TypeId type;
    TypeId declaringClass;
    std::function<void(void* object, void* value)> set;
};

// A marked method; `invoke` takes one argument per parameter, each a pointer to that parameter's
// type (or null). Calls through it are virtual, so an override runs in place of its base.
struct InjectableMethod {
    std::string name;
    Access access = Access::Public;
    std::vector<TypeId> parameters;
    TypeId declaringClass;
    std::function<void(void* object, std::span<void* const> arguments)> invoke;
};

// What the registry knows of one class. Every untyped object pointer here points to the class
// itself (not to a base of it), except where noted.
struct ClassInfo {
    std::string name;
    TypeId type;
    std::vector<BaseInfo> bases;
    // Own marked members, in declaration order.
    std::vector<InjectableField> fields;
    std::vector<InjectableProperty> properties;
    std::vector<InjectableMethod> methods;

    // Set for concrete, default-constructible classes.
    std::function<void*()> create;
    std::function<void(void*)> destroy;
    // A checked cross-cast from the root to this class; null when the object is not one.
    std::function<void*(RootObject*)> fromRoot;
    // Set when the class derives from RootObject.
    std::function<RootObject*(void*)> toRoot;
    // Set when the class can be bound from JSON.
    std::function<void(const boost::json::value&, void*, ReadContext&)> readJson;
    std::function<boost::json::value(const void*)> writeJson;

    bool Creatable() const { return static_cast<bool>(create); }
    bool Bindable() const { return static_cast<bool>(readJson); }
};

} // namespace engine
