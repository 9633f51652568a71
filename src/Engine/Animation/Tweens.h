#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "Engine/Animation/TweenHandle.h"
#include "Engine/Core/AreaState.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Vector3.h"

namespace engine {

class CanvasGroup;
class Graphic;
class SpriteRenderer;
class Transform;

// Creates and runs the tweens. A tween animates from the value its target has when it starts to
// the end value given here, over `duration` seconds. A tween created in a frame gets its first
// update in that frame's tween pass (after skeletons and animators) with elapsed 0: after its
// delay, the start value is applied and OnStart runs; each later pass adds its clock's delta.
// The tweens of one pass run in creation order. A tween on a null target is returned as none.
//
// Tweens on components are bound to them: when the component, or its object, is destroyed the
// tween is killed before its next update without callbacks. In safe mode (on by default) such a
// kill is logged as a warning.
class Tweens {
public:
    // A float through a getter and a setter. Bind it to an object with Target when the functions
    // reach into one.
    static TweenHandle To(std::function<float()> getter, std::function<void(float)> setter, float endValue,
                          float duration);

    // Alpha of a canvas group, of an interface element (image or text), of a sprite.
    static TweenHandle Fade(CanvasGroup* group, float endAlpha, float duration);
    static TweenHandle Fade(Graphic* graphic, float endAlpha, float duration);
    static TweenHandle Fade(SpriteRenderer* renderer, float endAlpha, float duration);
    // All four channels of a sprite's colour.
    static TweenHandle ColorTo(SpriteRenderer* renderer, Color endColor, float duration);

    // World position, local position, local x alone, local scale.
    static TweenHandle Move(Transform* transform, Vector3 endPosition, float duration);
    static TweenHandle LocalMove(Transform* transform, Vector3 endPosition, float duration);
    static TweenHandle LocalMoveX(Transform* transform, float endX, float duration);
    static TweenHandle Scale(Transform* transform, Vector3 endScale, float duration);
    // Euler angles in degrees, world or local, interpolated angle by angle without wrapping, so
    // (0, 0, 0) to (0, 0, -180) turns half a circle clockwise; incremental loops keep turning.
    static TweenHandle Rotate(Transform* transform, Vector3 endEulerAngles, float duration);
    static TweenHandle LocalRotate(Transform* transform, Vector3 endEulerAngles, float duration);

    // Shakes the world (or local) position about where it is when the shake starts, and ends
    // there. It moves through max(1, round(vibrato * duration)) random offsets and then back to the
    // start, in equal parts of the duration. Each offset points away from the previous one (the
    // reverse direction turned by up to `randomness` degrees; any direction with fullRandomness),
    // is scaled axis by axis by `strength`, shrinks linearly towards 0 when fading out, and is
    // rounded to whole units when snapping. Uses the engine's random source. Linear ease.
    static TweenHandle ShakePosition(Transform* transform, float duration, Vector3 strength, int vibrato = 10,
                                     float randomness = 90.0f, bool snapping = false, bool fadeOut = true,
                                     bool fullRandomness = false);
    static TweenHandle LocalShakePosition(Transform* transform, float duration, Vector3 strength, int vibrato = 10,
                                          float randomness = 90.0f, bool snapping = false, bool fadeOut = true,
                                          bool fullRandomness = false);
    // A punch: the local position (or scale) swings towards start + punch and back, round(vibrato
    // * duration) half swings (at least 1) that die out linearly, and ends where it started. The
    // swings to the far side are scaled by elasticity (0..1). Linear ease.
    static TweenHandle PunchPosition(Transform* transform, Vector3 punch, float duration, int vibrato = 10,
                                     float elasticity = 1.0f);
    static TweenHandle PunchScale(Transform* transform, Vector3 punch, float duration, int vibrato = 10,
                                  float elasticity = 1.0f);

    // An empty sequence to Insert and Append into. Linear ease over its whole timeline unless set.
    static TweenHandle Sequence();
    // Calls `callback` once after `seconds` on the tween clock (scaled unless made Unscaled).
    static TweenHandle After(float seconds, std::function<void()> callback);

    static void SetSafeMode(bool on);
    static bool SafeMode();

    // Tweens alive and not inside a sequence.
    static std::size_t ActiveCount();

    // The tween pass of the animation phase.
    static void Update();
    // Every tween, owned by the engine context; its end drops them without callbacks, and
    // handles taken before read as not alive in any later engine.
    static std::unique_ptr<AreaState> NewState();
};

} // namespace engine
