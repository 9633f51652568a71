#pragma once

#include "Arvix/Core/Guid.h"
#include "Arvix/Core/IArService.h"
#include "Ecs/World.h"

namespace Arvix::ECS {

// Owns the ECS worlds. The empty identifier names the default world.
class IArWorldsService : public virtual Core::IArService {
public:
    ~IArWorldsService() override = default;

    virtual ecs::World& Default() = 0;
    // The world stored under the identifier; the default world for one not stored.
    virtual ecs::World& GetWorld(const Core::Guid& id) = 0;
    // A new world under a fresh identifier, returned through `id`.
    virtual ecs::World& CreateWorld(Core::Guid& id, bool started) = 0;
    // Destroys and forgets a created world; the default world and unknown identifiers are ignored.
    virtual void DestroyWorld(const Core::Guid& id) = 0;
    // Replaces the default world by a new, empty one.
    virtual void ResetDefaultWorld() = 0;
};

} // namespace Arvix::ECS
