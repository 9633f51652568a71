#pragma once

#include <cstdint>

#include <boost/describe/enum.hpp>

namespace Arvix::Mathfx {

// The easing curve a fading or rotating component animates with (see ArMathfxHelper::CurvedValue).
enum class TweenAnimationCurve : std::int32_t {
    EaseInOut = 0,
    EaseOut = 1,
    EaseIn = 2,
    Berp = 3,
    Bounce = 4,
    Lerp = 5,
    Clerp = 6,
};
BOOST_DESCRIBE_ENUM(TweenAnimationCurve, EaseInOut, EaseOut, EaseIn, Berp, Bounce, Lerp, Clerp)

} // namespace Arvix::Mathfx
