#pragma once

#include <string>
#include <utility>

#include "Engine/Reflection/ClassBuilder.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Arvix::Core {

// Registers the core package's classes (marker interfaces, container, views, context root) in the
// global type registry and its components with the scene loader. Start-up calls it; calling it
// again does nothing.
void RegisterCoreTypes();

// Registers T in the global registry unless it is there already, so that registration functions
// can run more than once.
template <class T, class Configure>
void RegisterTypeOnce(std::string name, Configure&& configure) {
    engine::TypeRegistry& registry = engine::TypeRegistry::Global();
    if (registry.Find<T>()) return;
    engine::RegisterClass<T>(registry, std::move(name), std::forward<Configure>(configure));
}

template <class T>
void RegisterTypeOnce(std::string name) {
    RegisterTypeOnce<T>(std::move(name), [](engine::ClassBuilder<T>&) {});
}

} // namespace Arvix::Core
