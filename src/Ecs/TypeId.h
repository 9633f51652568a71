#pragma once

#include <cstdint>

#include "Ecs/Hot.h"

namespace ecs {

namespace detail {
uint32_t NextTypeId();
}

// A small dense number per component type, handed out on first use. Numbers are stable for
// the run only; nothing may persist them or depend on their order.
template <class T>
ECS_HOT uint32_t TypeId() {
    static const uint32_t id = detail::NextTypeId();
    return id;
}

} // namespace ecs
