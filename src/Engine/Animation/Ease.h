#pragma once

#include <boost/describe/enum.hpp>

namespace engine {

// The ease table of the tweens. The numbers are part of the contract: content and settings store
// them as numbers.
enum class Ease : int {
    Unset = 0,
    Linear = 1,
    InSine = 2,
    OutSine = 3,
    InOutSine = 4,
    InQuad = 5,
    OutQuad = 6,
    InOutQuad = 7,
    InCubic = 8,
    OutCubic = 9,
    InOutCubic = 10,
    InQuart = 11,
    OutQuart = 12,
    InOutQuart = 13,
    InQuint = 14,
    OutQuint = 15,
    InOutQuint = 16,
    InExpo = 17,
    OutExpo = 18,
    InOutExpo = 19,
    InCirc = 20,
    OutCirc = 21,
    InOutCirc = 22,
    InElastic = 23,
    OutElastic = 24,
    InOutElastic = 25,
    InBack = 26,
    OutBack = 27,
    InOutBack = 28,
    InBounce = 29,
    OutBounce = 30,
    InOutBounce = 31,
    Flash = 32,
    InFlash = 33,
    OutFlash = 34,
    InOutFlash = 35,
};
BOOST_DESCRIBE_ENUM(Ease, Unset, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
                    InOutCubic, InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo,
                    InOutExpo, InCirc, OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack,
                    InOutBack, InBounce, OutBounce, InOutBounce, Flash, InFlash, OutFlash, InOutFlash)

class Easing {
public:
    // The ease used for Unset and by tweens that set none.
    static constexpr Ease Default = Ease::OutQuad;
    // The overshoot tweens use unless told otherwise (the classic 10 % back swing).
    static constexpr float DefaultOvershoot = 1.70158f;

    // Eased progress at `elapsed` of `duration`: 0 at the start, 1 at the end (Back and Elastic
    // pass outside [0, 1] on the way). elapsed >= duration gives the end value, a duration <= 0
    // gives 1, and elapsed <= 0 the start value. Back swings by `overshoot` (0 makes it cubic).
    // Elastic uses `period` in the units of duration, 0 meaning 0.3 * duration (0.45 * duration
    // for InOutElastic); an overshoot below 1 gives an amplitude of 1. The Flash family does not
    // flash here: Flash is Linear, InFlash InQuad, OutFlash OutQuad, InOutFlash InOutQuad.
    // Never NaN: non-finite arguments are read as their safe defaults.
    static float Evaluate(Ease ease, float elapsed, float duration, float overshoot, float period);
};

} // namespace engine
