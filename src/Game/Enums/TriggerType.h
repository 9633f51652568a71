#pragma once

#include <cstdint>

#include <boost/describe/enum.hpp>

namespace Game {

// Phases of a contact that fire a trigger action; the first member is bit 1, not bit 0.
// Stored values are fixed: content refers to them by number.
enum class TriggerType : std::int32_t {
    Enter = 2,
    Stay = 4,
    Exit = 8,
};
BOOST_DESCRIBE_ENUM(TriggerType, Enter, Stay, Exit)

constexpr TriggerType operator|(TriggerType a, TriggerType b) {
    return static_cast<TriggerType>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr TriggerType operator&(TriggerType a, TriggerType b) {
    return static_cast<TriggerType>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}

} // namespace Game
