#pragma once

#include <cstdint>

#include <boost/describe/enum.hpp>

namespace Arvix::Mathfx {

// How an animation goes on after its end; the systems that animate decide what each means.
enum class TweenLoopType : std::int32_t {
    None = 0,
    Repeat = 1,
    Continuous = 2,
    YoYo = 3,
};
BOOST_DESCRIBE_ENUM(TweenLoopType, None, Repeat, Continuous, YoYo)

} // namespace Arvix::Mathfx
