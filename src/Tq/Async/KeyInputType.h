#pragma once

#include <cstdint>

#include <boost/describe/enum.hpp>

namespace Tq::Async {

enum class KeyInputType : std::int32_t {
    Down = 0, // the key went down this frame
    Up = 1,   // the key was released this frame
    Any = 2,  // the key is held this frame
};
BOOST_DESCRIBE_ENUM(KeyInputType, Down, Up, Any)

} // namespace Tq::Async
