#pragma once

#include <memory>
#include <typeindex>

#include "Engine/Sdk/Sdk.h"

namespace engine {

namespace sdk_detail {
std::shared_ptr<void>& StateSlot(std::type_index type);
}

// The state of one stand-in, held by the current engine's SDK state and made on first use, so
// every engine starts it from scratch. Each stand-in passes its own (file-local) state type.
template <class T>
T& SdkState() {
    std::shared_ptr<void>& slot = sdk_detail::StateSlot(typeid(T));
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
}

} // namespace engine
