#pragma once

#include "Arvix/ECS/IArEntitySetup.h"

namespace Arvix::ECS {

// Marks an authoring component: a converter that sits beside an ArEntity.
class IArAuthoring : public virtual IArEntitySetup {
public:
    ~IArAuthoring() override = default;
};

} // namespace Arvix::ECS
