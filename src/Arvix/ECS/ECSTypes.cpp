/*
 * Registers the worlds service and the entity view, on top of the core types they derive from.
 */
#include "Arvix/ECS/ECSTypes.h"

#include "Arvix/Core/CoreTypes.h"
#include "Arvix/ECS/ArEntity.h"
#include "Arvix/ECS/ArWorldsService.h"
#include "Arvix/ECS/IArWorldsService.h"
#include "Engine/Scenes/ComponentRegistry.h"

namespace Arvix::ECS {

void RegisterECSTypes() {
    using engine::ClassBuilder;
    // Runs first because the classes below name core types as bases.
    Core::RegisterCoreTypes();
    Core::RegisterTypeOnce<IArWorldsService>("IArWorldsService",
                                             [](ClassBuilder<IArWorldsService>& t) { t.Bases<Core::IArService>(); });
    Core::RegisterTypeOnce<ArWorldsService>("ArWorldsService",
                                            [](ClassBuilder<ArWorldsService>& t) { t.Bases<IArWorldsService>(); });
    engine::TypeRegistry& registry = engine::TypeRegistry::Global();
    // Two separate guarded registrations: the registry describes the class, and the component
    // registry lets scenes create it.
    if (!registry.Find<ArEntity>()) ArEntity::RegisterType(registry);
    engine::ComponentRegistry::RegisterOnce<ArEntity>();
}

} // namespace Arvix::ECS
