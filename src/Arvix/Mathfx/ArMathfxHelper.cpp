/*
 * Maps each curve to its ArMathfx formula in the scalar overload, which the vector overloads call
 * once per component. A new curve therefore needs a case only there.
 */
#include "Arvix/Mathfx/ArMathfxHelper.h"

#include "Arvix/Mathfx/ArMathfx.h"

namespace Arvix::Mathfx {

float ArMathfxHelper::CurvedValue(TweenAnimationCurve tweenAnimationCurve, float start, float end, float t) {
    switch (tweenAnimationCurve) {
        case TweenAnimationCurve::EaseInOut:
            return ArMathfx::Hermite(start, end, t);
        case TweenAnimationCurve::EaseOut:
            return ArMathfx::Sinerp(start, end, t);
        case TweenAnimationCurve::EaseIn:
            return ArMathfx::Coserp(start, end, t);
        case TweenAnimationCurve::Berp:
            return ArMathfx::Berp(start, end, t);
        // ArMathfx::Bounce yields a bare factor, so it is blended here. The factor is 0 at t = 1,
        // so the value finishes at start: from 10 to 20 it is about 15 at t = 0.5 and 10 at the
        // end.
        case TweenAnimationCurve::Bounce:
            return start + (end - start) * ArMathfx::Bounce(t);
        case TweenAnimationCurve::Lerp:
            return ArMathfx::Lerp(start, end, t);
        // Treats start and end as degrees; in the vector forms each component picks its own
        // shorter arc.
        case TweenAnimationCurve::Clerp:
            return ArMathfx::CLerp(start, end, t);
    }
    // Reached only by a number outside the enumeration, such as a bad cast.
    return 0.0f;
}

engine::Vector2 ArMathfxHelper::CurvedValue(TweenAnimationCurve tweenAnimationCurve, engine::Vector2 start,
                                            engine::Vector2 end, float t) {
    const float x = CurvedValue(tweenAnimationCurve, start.x, end.x, t);
    const float y = CurvedValue(tweenAnimationCurve, start.y, end.y, t);
    return {x, y};
}

engine::Vector3 ArMathfxHelper::CurvedValue(TweenAnimationCurve tweenAnimationCurve, engine::Vector3 start,
                                            engine::Vector3 end, float t) {
    const float x = CurvedValue(tweenAnimationCurve, start.x, end.x, t);
    const float y = CurvedValue(tweenAnimationCurve, start.y, end.y, t);
    const float z = CurvedValue(tweenAnimationCurve, start.z, end.z, t);
    return {x, y, z};
}

} // namespace Arvix::Mathfx
