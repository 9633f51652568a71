/*
 * Registers the package's base classes and its two databases, guarding against repeats both per
 * call and, for the base classes, per type.
 */
#include "Arvix/Types/TypesTypes.h"

#include <string>
#include <utility>

#include "Arvix/Core/CoreTypes.h"
#include "Arvix/Types/ArData.h"
#include "Arvix/Types/ArDatabase.h"
#include "Arvix/Types/ArModel.h"
#include "Arvix/Types/ArScenesDatabase.h"
#include "Arvix/Types/ArUIDatabase.h"
#include "Engine/Reflection/ClassBuilder.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Arvix::Types {
namespace {

// B lists the reflected bases of T. When T is already in the registry nothing changes, and the
// name given here is ignored.
template <class T, class... B>
void RegisterOnce(std::string name) {
    engine::TypeRegistry& registry = engine::TypeRegistry::Global();
    if (registry.Find<T>()) return;
    engine::RegisterClass<T>(registry, std::move(name), [](engine::ClassBuilder<T>& type) {
        // With an empty B the Bases call is not compiled at all.
        if constexpr (sizeof...(B) > 0) type.template Bases<B...>();
    });
}

} // namespace

void RegisterTypesTypes() {
    static bool done = false;
    if (done) return;
    // Set before the work starts, so a call made from within the registrations below would return
    // at once.
    done = true;
    RegisterOnce<ArDatabase, engine::RootObject>("ArDatabase");
    RegisterOnce<ArModel, engine::RootObject>("ArModel");
    RegisterOnce<ArData, engine::RootObject>("ArData");
    Core::RegisterAssetTypeOnce<ArScenesDatabase>("ArScenesDatabase");
    Core::RegisterAssetTypeOnce<ArUIDatabase>("ArUIDatabase");
}

} // namespace Arvix::Types
