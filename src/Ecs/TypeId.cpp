/*
 * Counts up from 0; relaxed order suffices, as only uniqueness matters.
 */
#include "Ecs/TypeId.h"

#include <atomic>

namespace ecs::detail {

uint32_t NextTypeId() {
    static std::atomic<uint32_t> next{0};
    return next.fetch_add(1, std::memory_order_relaxed);
}

} // namespace ecs::detail
