#pragma once

#include "Ecs/ISystem.h"

namespace ecs {

// Runs on every run of its list.
class IRunSystem : public virtual ISystem {
public:
    virtual void Run() = 0;
};

} // namespace ecs
