#pragma once

#include "Ecs/ISystem.h"

namespace ecs {

// Runs once, when its list is destroyed.
class IDestroySystem : public virtual ISystem {
public:
    virtual void Destroy() = 0;
};

} // namespace ecs
