#pragma once

namespace engine {

// The common polymorphic root of everything the container binds or injects (services, views,
// settings assets, models, tasks). Derive from it virtually, so that a class reaching it through
// several interfaces still has exactly one: any such object then converts to any class it is,
// by a checked cross-cast from here (TypeRegistry::Convert).
class RootObject {
public:
    virtual ~RootObject() = default;

protected:
    RootObject() = default;
    RootObject(const RootObject&) = default;
    RootObject& operator=(const RootObject&) = default;
};

} // namespace engine
