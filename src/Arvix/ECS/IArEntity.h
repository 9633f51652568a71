#pragma once

#include "Ecs/Entity.h"
#include "Ecs/World.h"

namespace Arvix::ECS {

class IArEntity {
public:
    virtual ~IArEntity() = default;
    // The world the entity was made in; null before conversion and once that world is destroyed.
    virtual ecs::World* World() const = 0;
    // The null handle until conversion has finished.
    virtual ecs::Entity Entity() const = 0;
};

} // namespace Arvix::ECS
