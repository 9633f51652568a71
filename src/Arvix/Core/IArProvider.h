#pragma once

#include "Arvix/Core/IArInjectable.h"

namespace Arvix::Core {

// A provider plugged into a service.
class IArProvider : public virtual IArInjectable {
public:
    ~IArProvider() override = default;
};

} // namespace Arvix::Core
