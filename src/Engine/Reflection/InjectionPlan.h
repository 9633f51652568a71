#pragma once

#include <span>
#include <vector>

#include "Engine/Reflection/ClassInfo.h"

namespace engine {

// The marked members of one class in injection order, each with the pointer adjustment from the
// class to the member's declaring class.
struct InjectionPlan {
    struct Path {
        std::vector<Upcast> steps;
        void* Apply(void* object) const {
            for (Upcast step : steps) object = step(object);
            return object;
        }
    };
    struct Field {
        const InjectableField* member = nullptr;
        Path path;
        void Set(void* object, void* value) const { member->set(path.Apply(object), value); }
    };
    struct Property {
        const InjectableProperty* member = nullptr;
        Path path;
        void Set(void* object, void* value) const { member->set(path.Apply(object), value); }
    };
    struct Method {
        const InjectableMethod* member = nullptr;
        Path path;
        void Invoke(void* object, std::span<void* const> arguments) const {
            member->invoke(path.Apply(object), arguments);
        }
    };

    std::vector<Field> fields;
    std::vector<Property> properties;
    std::vector<Method> methods;
};

} // namespace engine
