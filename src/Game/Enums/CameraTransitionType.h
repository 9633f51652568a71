#pragma once

#include <cstdint>

#include <boost/describe/enum.hpp>

namespace Game {

// Direction of a camera transition.
// Stored values are fixed: content refers to them by number.
enum class CameraTransitionType : std::int32_t {
    In = 0,
    Out = 1,
};
BOOST_DESCRIBE_ENUM(CameraTransitionType, In, Out)

} // namespace Game
