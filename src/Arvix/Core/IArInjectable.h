#pragma once

#include "Engine/Reflection/RootObject.h"

namespace Arvix::Core {

// Marks a class that takes part in injection: only classes that are one (and are registered in the
// type registry) are ever injected. It reaches the common root virtually, so every injectable
// object converts to its interfaces by a checked cross-cast.
class IArInjectable : public virtual engine::RootObject {
public:
    ~IArInjectable() override = default;
};

} // namespace Arvix::Core
