#pragma once

#include "Arvix/Core/IArInjectable.h"

namespace Arvix::Core {

// A service bound in the container. Every service interface extends it.
class IArService : public virtual IArInjectable {
public:
    ~IArService() override = default;
};

} // namespace Arvix::Core
