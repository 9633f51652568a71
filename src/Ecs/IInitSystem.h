#pragma once

#include "Ecs/ISystem.h"

namespace ecs {

// Runs once, when its list is initialised.
class IInitSystem : public virtual ISystem {
public:
    virtual void Init() = 0;
};

} // namespace ecs
