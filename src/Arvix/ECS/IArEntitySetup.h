#pragma once

#include "Ecs/Entity.h"

namespace Arvix::ECS {

// Adds components to a newly converted entity.
class IArEntitySetup {
public:
    virtual ~IArEntitySetup() = default;
    virtual void Setup(ecs::Entity& entity) = 0;
};

} // namespace Arvix::ECS
