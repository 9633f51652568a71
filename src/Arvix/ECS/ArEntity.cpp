/*
 * Converts a scene object into an entity when its view is initialised, and undoes this when the
 * view is destroyed. Init creates the entity, maps it, adds the two reference components and runs
 * the converters; only then does it store the handle. That stored handle is what later calls use
 * to tell a finished conversion from none.
 */
#include "Arvix/ECS/ArEntity.h"

#include <exception>
#include <vector>

#include "Arvix/ECS/ArEntityMappingService.h"
#include "Arvix/ECS/GameObjectRef.h"
#include "Arvix/ECS/IArEntitySetup.h"
#include "Arvix/ECS/TransformRef.h"
#include "Engine/Core/Log.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Reflection/ClassBuilder.h"
#include "Engine/Reflection/TypeId.h"

namespace Arvix::ECS {

void ArEntity::RegisterType(engine::TypeRegistry& registry) {
    engine::RegisterClass<ArEntity>(registry, std::string(RegisteredName), [](engine::ClassBuilder<ArEntity>& type) {
        type.Bases<Core::ArView>().Field("_worldsService", &ArEntity::_worldsService, engine::Access::Private);
    });
}

ecs::World* ArEntity::World() const { return ecs::World::Find(_worldId); }

void ArEntity::Init() {
    engine::GameObject& object = *gameObject();
    // GetComponent yields one ArEntity for the object, so any other view on it stops here and
    // can't overwrite the mapping.
    if (object.GetComponent<ArEntity>() != this) {
        engine::Log::Error("ArEntity on '{}': the object already has an ArEntity; this one makes no entity",
                           object.name());
        return;
    }
    // A repeated Init keeps a living entity; if it or its world has died, conversion runs again
    // and replaces the mapping.
    if (ecs::World* current = ecs::World::Find(_entity.WorldId); current && current->IsAlive(_entity)) return;
    if (!_worldsService) {
        engine::Log::Error("ArEntity on '{}': no IArWorldsService is bound; the object gets no entity", object.name());
        return;
    }

    ecs::World& world = _worldsService->Default();
    _worldId = world.Id();
    ecs::Entity entity = world.NewEntity();
    // Mapped before the converters run, so a Setup can already look up the entity through the
    // mapping service, although Entity() still returns the null handle.
    ArEntityMappingService::AddMapping(object, entity);
    world.Replace<GameObjectRef>(entity, GameObjectRef{engine::Ref<engine::GameObject>(&object)});
    engine::Transform& transform = *object.transform();
    world.Replace<TransformRef>(entity, TransformRef{engine::Ref<engine::Transform>(&transform), transform.position(),
                                                     transform.rotation(), transform.localScale()});

    // Taken once: converters that a Setup adds (contact providers) are not visited.
    const std::vector<IArEntitySetup*> setups = object.GetComponents<IArEntitySetup>();
    // Converters run after the reference components are set, so they can read or overwrite them.
    for (IArEntitySetup* setup : setups) {
        try {
            setup->Setup(entity);
        } catch (const std::exception& error) {
            // IArEntitySetup is not a Component, so the name for the log needs a cross-cast, which
            // gives null for a converter that is no component.
            const auto* failed = dynamic_cast<const engine::Component*>(setup);
            engine::Log::Exception(error,
                                   fmt::format("ArEntity on '{}': {} failed to set up the entity, which is removed",
                                               object.name(),
                                               failed ? engine::TypeId::OfObject(*failed).DebugName() : "a converter"));
            ArEntityMappingService::RemoveMapping(object);
            // Looked up again by id, because a converter may have destroyed the world before it
            // threw.
            if (ecs::World* owner = ecs::World::Find(entity.WorldId)) owner->DelEntity(entity);
            return;
        }
    }
    // Stored last: a failed conversion leaves the handle null, so OnDestroy skips it and another
    // Init may try again.
    _entity = entity;
}

void ArEntity::OnDestroy() {
    ComponentOf::OnDestroy();
    // A view that never converted (a second ArEntity, a failed conversion) owns no mapping.
    if (_entity.IsNull()) return;
    // The mapping goes even when a system has already destroyed the entity; only the deletion
    // below depends on liveness.
    ArEntityMappingService::RemoveMapping(*gameObject());
    if (ecs::World* world = ecs::World::Find(_entity.WorldId); world && world->IsAlive(_entity))
        world->DelEntity(_entity);
}

} // namespace Arvix::ECS
