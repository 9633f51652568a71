#pragma once

#include "Arvix/Mathfx/TweenAnimationCurve.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"

namespace Arvix::Mathfx {

// The value at normalised time t between start and end along a TweenAnimationCurve. Vector
// forms evaluate the scalar curve per component (x, then y, then z); a value outside the
// enumeration gives 0 (the zero vector).
class ArMathfxHelper {
public:
    static float CurvedValue(TweenAnimationCurve tweenAnimationCurve, float start, float end, float t);
    static engine::Vector2 CurvedValue(TweenAnimationCurve tweenAnimationCurve, engine::Vector2 start,
                                       engine::Vector2 end, float t);
    static engine::Vector3 CurvedValue(TweenAnimationCurve tweenAnimationCurve, engine::Vector3 start,
                                       engine::Vector3 end, float t);

    // The entry point the animation systems call; the same results as CurvedValue.
    static float CurvedValueECS(TweenAnimationCurve tweenAnimationCurve, float start, float end, float t) {
        return CurvedValue(tweenAnimationCurve, start, end, t);
    }
    static engine::Vector2 CurvedValueECS(TweenAnimationCurve tweenAnimationCurve, engine::Vector2 start,
                                          engine::Vector2 end, float t) {
        return CurvedValue(tweenAnimationCurve, start, end, t);
    }
    static engine::Vector3 CurvedValueECS(TweenAnimationCurve tweenAnimationCurve, engine::Vector3 start,
                                          engine::Vector3 end, float t) {
        return CurvedValue(tweenAnimationCurve, start, end, t);
    }
};

} // namespace Arvix::Mathfx
