#pragma once

#include <string>
#include <utility>

#include "Engine/Reflection/ClassBuilder.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/Scenes/Assets.h"
#include "Engine/Scenes/ComponentRegistry.h"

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

// A view or other component that scenes create by name and the container injects: the one name
// serves the type registry and the scene loader, so the two can never drift apart.
template <class T, class Configure>
void RegisterComponentTypeOnce(std::string name, Configure&& configure) {
    RegisterTypeOnce<T>(name, std::forward<Configure>(configure));
    engine::ComponentRegistry::RegisterOnce<T>(std::move(name));
}

template <class T>
void RegisterComponentTypeOnce(std::string name) {
    RegisterComponentTypeOnce<T>(std::move(name), [](engine::ClassBuilder<T>&) {});
}

// A data asset that services also resolve by type: the one name serves the type registry and the
// asset loader (the "class" its files give).
template <class T, class Configure>
void RegisterAssetTypeOnce(std::string name, Configure&& configure) {
    RegisterTypeOnce<T>(name, std::forward<Configure>(configure));
    engine::Assets::RegisterClass<T>(std::move(name));
}

template <class T>
void RegisterAssetTypeOnce(std::string name) {
    RegisterAssetTypeOnce<T>(std::move(name), [](engine::ClassBuilder<T>&) {});
}

} // namespace Arvix::Core
