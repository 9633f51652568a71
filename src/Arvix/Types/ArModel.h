#pragma once

#include "Engine/Reflection/RootObject.h"

namespace Arvix::Types {

// Base of run-time models bound in the container.
class ArModel : public virtual engine::RootObject {
protected:
    ArModel() = default;
};

} // namespace Arvix::Types
