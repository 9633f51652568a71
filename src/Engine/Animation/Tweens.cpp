/*
 * Builds tweens for callbacks, alphas, colours and transforms: each factory pairs a Driver with a
 * duration and an ease and gets its handle from Runner::Create. Runner calls Capture once when the
 * tween starts, then Apply with eased progress, so a tween begins from the value its target has at
 * that moment, not from the one it had when requested. Drivers on components hold a Ref and look
 * the target up on each call, and a null target yields an empty handle. Sequences and timers have
 * no driver, as Runner does their timing alone.
 */
#include "Engine/Animation/Tweens.h"

#include <cmath>
#include <memory>
#include <vector>

#include "Engine/Animation/TweenRunner.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Math/Random.h"
#include "Engine/Objects/Transform.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Graphic.h"

namespace engine {

using tween_detail::Driver;
using tween_detail::IsGone;
using tween_detail::Runner;

namespace {

// start + (end - start) * (progress + loops), in double so that long incremental runs stay exact.
float Blend(float start, float end, float progress, std::int64_t loops) {
    // From 10 to 14 at progress 0.5 with 2 earlier loops gives 10 + 4 * 2.5 = 20. Progress is not
    // clamped, so eases that overshoot carry the value past the end.
    return static_cast<float>(start + (static_cast<double>(end) - start) * (static_cast<double>(progress) + loops));
}

Vector3 Blend(Vector3 start, Vector3 end, float progress, std::int64_t loops) {
    return {Blend(start.x, end.x, progress, loops), Blend(start.y, end.y, progress, loops),
            Blend(start.z, end.z, progress, loops)};
}

// Animates whatever the two callbacks reach. The getter runs once, in Capture, and the setter on
// every Apply.
class FloatDriver final : public Driver {
public:
    FloatDriver(std::function<float()> getter, std::function<void(float)> setter, float end)
        : _getter(std::move(getter)), _setter(std::move(setter)), _end(end) {}
    // The driver cannot see which object the callbacks use, so only a target set on the handle can
    // end this tween when that object goes.
    bool TargetAlive() const override { return true; }
    void Capture() override { _start = _getter(); }
    void Apply(float progress, std::int64_t loops) override { _setter(Blend(_start, _end, progress, loops)); }

private:
    std::function<float()> _getter;
    std::function<void(float)> _setter;
    float _start = 0.0f;
    float _end;
};

// These overloads give AlphaDriver one way to reach alpha on each supported type; fading another
// type needs a matching pair here.
float GetAlpha(const CanvasGroup& group) { return group.alpha; }
void SetAlpha(CanvasGroup& group, float alpha) { group.alpha = alpha; }
float GetAlpha(const Graphic& graphic) { return graphic.color.a; }
void SetAlpha(Graphic& graphic, float alpha) { graphic.color.a = alpha; }
float GetAlpha(const SpriteRenderer& renderer) { return renderer.color.a; }
void SetAlpha(SpriteRenderer& renderer, float alpha) { renderer.color.a = alpha; }

// Touches alpha alone, so changes made elsewhere to the red, green and blue of the same colour
// survive the fade.
template <class T>
class AlphaDriver final : public Driver {
public:
    AlphaDriver(T* target, float end) : _target(target), _end(end) {}
    bool TargetAlive() const override { return !IsGone(_target.get()); }
    void Capture() override {
        if (T* target = _target.get()) _start = GetAlpha(*target);
    }
    void Apply(float progress, std::int64_t loops) override {
        if (T* target = _target.get()) SetAlpha(*target, Blend(_start, _end, progress, loops));
    }

private:
    Ref<T> _target;
    float _start = 0.0f;
    float _end;
};

// Writes all four channels, alpha included. Run together with a fade on the same renderer,
// whichever tween updates later in the pass decides the alpha.
class ColorDriver final : public Driver {
public:
    ColorDriver(SpriteRenderer* target, Color end) : _target(target), _end(end) {}
    bool TargetAlive() const override { return !IsGone(_target.get()); }
    void Capture() override {
        if (SpriteRenderer* target = _target.get()) _start = target->color;
    }
    void Apply(float progress, std::int64_t loops) override {
        if (SpriteRenderer* target = _target.get())
            target->color = {Blend(_start.r, _end.r, progress, loops), Blend(_start.g, _end.g, progress, loops),
                             Blend(_start.b, _end.b, progress, loops), Blend(_start.a, _end.a, progress, loops)};
    }

private:
    Ref<SpriteRenderer> _target;
    Color _start;
    Color _end;
};

// Selects which transform property a TransformDriver reads and writes. A new value needs a case in
// both ReadChannel and WriteChannel.
enum class Channel { Position, LocalPosition, LocalX, LocalScale, Rotation, LocalRotation };

Vector3 ReadChannel(const Transform& transform, Channel channel) {
    switch (channel) {
        case Channel::Position:
            return transform.position();
        case Channel::LocalPosition:
        // LocalX captures the whole local position, but only x is used when writing.
        case Channel::LocalX:
            return transform.localPosition();
        case Channel::LocalScale:
            return transform.localScale();
        case Channel::Rotation:
            return transform.eulerAngles();
        case Channel::LocalRotation:
            return transform.localEulerAngles();
    }
    // Reached only by a value outside the enumerators.
    return Vector3::zero;
}

void WriteChannel(Transform& transform, Channel channel, Vector3 value) {
    switch (channel) {
        case Channel::Position:
            transform.SetPosition(value);
            return;
        case Channel::LocalPosition:
            transform.SetLocalPosition(value);
            return;
        case Channel::LocalX: {
            // Reads y and z afresh on each write, so other code can move the object on those axes
            // while x is tweened.
            Vector3 local = transform.localPosition();
            local.x = value.x;
            transform.SetLocalPosition(local);
            return;
        }
        case Channel::LocalScale:
            transform.SetLocalScale(value);
            return;
        case Channel::Rotation:
            transform.SetEulerAngles(value);
            return;
        case Channel::LocalRotation:
            transform.SetLocalEulerAngles(value);
            return;
    }
}

// Interpolates a transform channel component by component. Rotations are blended as plain Euler
// angles, without seeking the shorter way round: a component going from 350 to 10 turns back
// through 340 degrees.
class TransformDriver final : public Driver {
public:
    TransformDriver(Transform* target, Channel channel, Vector3 end) : _target(target), _channel(channel), _end(end) {}
    bool TargetAlive() const override { return !IsGone(_target.get()); }
    void Capture() override {
        if (Transform* target = _target.get()) _start = ReadChannel(*target, _channel);
    }
    void Apply(float progress, std::int64_t loops) override {
        Transform* target = _target.get();
        if (!target) return;
        if (_channel == Channel::Rotation || _channel == Channel::LocalRotation) {
            // Whole turns of earlier loops are dropped, so endless incremental spins stay precise.
            auto angle = [&](float start, float end) {
                // From 0 to 90 with 5 earlier loops, 450 degrees reduce to 90, so progress 0.5
                // gives 45 + 90 = 135. fmod keeps the sign, so negative spins work alike.
                const double turn = std::fmod((static_cast<double>(end) - start) * static_cast<double>(loops), 360.0);
                return static_cast<float>(start + (static_cast<double>(end) - start) * progress + turn);
            };
            WriteChannel(*target, _channel,
                         {angle(_start.x, _end.x), angle(_start.y, _end.y), angle(_start.z, _end.z)});
            return;
        }
        WriteChannel(*target, _channel, Blend(_start, _end, progress, loops));
    }

private:
    Ref<Transform> _target;
    Channel _channel;
    Vector3 _start;
    Vector3 _end;
};

struct ShakeSettings {
    float duration;
    Vector3 strength;
    int vibrato;
    float randomness;
    bool snapping;
    bool fadeOut;
    bool fullRandomness;
};

// Shakes a position along a path of random offsets that Capture draws once. Apply only
// interpolates between them, so each loop of the tween repeats the same path.
class ShakeDriver final : public Driver {
public:
    ShakeDriver(Transform* target, bool local, ShakeSettings settings)
        : _target(target), _local(local), _settings(settings) {}
    bool TargetAlive() const override { return !IsGone(_target.get()); }
    void Capture() override {
        Transform* target = _target.get();
        if (!target) return;
        _start = _local ? target->localPosition() : target->position();
        const ShakeSettings& s = _settings;
        // Vibrato is the number of offsets per second: 10 over 0.5 s gives 5 segments. At least
        // one is kept, so the division in the fade below has a nonzero divisor.
        const int segments = Mathf::Max(1, Mathf::RoundToInt(static_cast<float>(s.vibrato) * s.duration));
        const float randomness = Mathf::Clamp(s.randomness, 0.0f, 180.0f);
        _offsets.clear();
        _offsets.reserve(static_cast<std::size_t>(segments) + 1);
        float angle = Random::Range(0.0f, 360.0f);
        for (int i = 0; i < segments; ++i) {
            Vector3 direction;
            if (s.fullRandomness) {
                direction = Random::OnUnitSphere();
            } else {
                // Each kick points roughly opposite to the one before, off by up to the randomness
                // in degrees; 0 shakes along a single line. This mode stays in the xy plane, so
                // the z strength has no effect.
                if (i > 0) angle += 180.0f + Random::Range(-randomness, randomness);
                const float radians = angle * Mathf::Deg2Rad;
                direction = {Mathf::Cos(radians), Mathf::Sin(radians), 0.0f};
            }
            // With 5 segments the sizes fall 1, 0.8, 0.6, 0.4, 0.2; without fading, each kick
            // keeps full strength.
            const float size = s.fadeOut ? static_cast<float>(segments - i) / static_cast<float>(segments) : 1.0f;
            Vector3 offset{direction.x * s.strength.x * size, direction.y * s.strength.y * size,
                           direction.z * s.strength.z * size};
            // Rounds the offset, not the final position, so a start between whole units stays
            // between them.
            if (s.snapping) offset = {Mathf::Round(offset.x), Mathf::Round(offset.y), Mathf::Round(offset.z)};
            _offsets.push_back(offset);
        }
        // The closing zero brings the object back to its start.
        _offsets.push_back(Vector3::zero);
    }
    void Apply(float progress, std::int64_t) override {
        Transform* target = _target.get();
        // The offsets are empty if the target was already gone at Capture.
        if (!target || _offsets.empty()) return;
        const float p = Mathf::Clamp01(progress);
        const float count = static_cast<float>(_offsets.size());
        // With 6 offsets, progress 0.25 gives 1.5: index 1, halfway from offset 0 to offset 1.
        // Progress 1 gives 6, which the minimum holds at index 5 with fraction 1, landing on the
        // closing zero.
        const std::size_t index = static_cast<std::size_t>(Mathf::Min(Mathf::Floor(p * count), count - 1.0f));
        const float fraction = p * count - static_cast<float>(index);
        // The first segment leaves from the start position, as no offset precedes it.
        const Vector3 from = index == 0 ? Vector3::zero : _offsets[index - 1];
        const Vector3 value = _start + Vector3::LerpUnclamped(from, _offsets[index], fraction);
        if (_local) target->SetLocalPosition(value);
        else target->SetPosition(value);
    }

private:
    Ref<Transform> _target;
    bool _local;
    ShakeSettings _settings;
    Vector3 _start;
    std::vector<Vector3> _offsets; // the last one is the start again
};

// Swings a local position or scale out along the punch vector and back in a fading sine wave,
// added to the captured start. The loop number is ignored, so incremental loops do not drift.
class PunchDriver final : public Driver {
public:
    PunchDriver(Transform* target, bool scale, Vector3 punch, int swings, float elasticity)
        : _target(target), _scale(scale), _punch(punch), _swings(swings), _elasticity(elasticity) {}
    bool TargetAlive() const override { return !IsGone(_target.get()); }
    void Capture() override {
        if (Transform* target = _target.get()) _start = _scale ? target->localScale() : target->localPosition();
    }
    void Apply(float progress, std::int64_t) override {
        Transform* target = _target.get();
        if (!target) return;
        const float p = Mathf::Clamp01(progress);
        // Each swing is half a sine wave, and the sides alternate. The wave is zero at the start,
        // and the factor below reaches zero at the end, so the value returns to where it began.
        const float wave = Mathf::Sin(Mathf::PI * static_cast<float>(_swings) * p);
        // With 2 swings, progress 0.25 gives 0.75 of the punch; progress 0.75 gives -0.25 times
        // the elasticity. Elasticity scales only the swings behind the start, and 0 removes them.
        const float factor = (1.0f - p) * wave * (wave < 0.0f ? _elasticity : 1.0f);
        const Vector3 value = _start + _punch * factor;
        if (_scale) target->SetLocalScale(value);
        else target->SetLocalPosition(value);
    }

private:
    Ref<Transform> _target;
    bool _scale;
    Vector3 _punch;
    int _swings;
    float _elasticity;
    Vector3 _start;
};

// Leaves the ease Unset, which stands for the default. The empty handle for a null target ignores
// further chained calls, so callers need no check of their own.
template <class T>
TweenHandle MakeFade(T* target, float endAlpha, float duration) {
    if (!target) return {};
    return Runner::Create(std::make_unique<AlphaDriver<T>>(target, endAlpha), duration, Ease::Unset);
}

TweenHandle MakeTransform(Transform* transform, Channel channel, Vector3 end, float duration) {
    if (!transform) return {};
    return Runner::Create(std::make_unique<TransformDriver>(transform, channel, end), duration, Ease::Unset);
}

TweenHandle MakeShake(Transform* transform, bool local, float duration, Vector3 strength, int vibrato, float randomness,
                      bool snapping, bool fadeOut, bool fullRandomness) {
    if (!transform) return {};
    // Create cleans the duration too, but the driver needs the cleaned value itself to work out
    // its segment count.
    const float seconds = std::isfinite(duration) && duration > 0.0f ? duration : 0.0f;
    ShakeSettings settings{seconds, strength, vibrato, randomness, snapping, fadeOut, fullRandomness};
    // Linear, because the fading is already built into the offsets; another ease would bend the
    // timing of the kicks.
    return Runner::Create(std::make_unique<ShakeDriver>(transform, local, settings), seconds, Ease::Linear);
}

TweenHandle MakePunch(Transform* transform, bool scale, Vector3 punch, float duration, int vibrato, float elasticity) {
    if (!transform) return {};
    const float seconds = std::isfinite(duration) && duration > 0.0f ? duration : 0.0f;
    // 10 per second over 0.3 s makes 3 swings. Zero swings would leave the sine at 0 and the punch
    // without motion, hence the minimum of 1.
    const int swings = Mathf::Max(1, Mathf::RoundToInt(static_cast<float>(vibrato) * seconds));
    const float bounce = std::isfinite(elasticity) ? Mathf::Clamp01(elasticity) : 1.0f;
    return Runner::Create(std::make_unique<PunchDriver>(transform, scale, punch, swings, bounce), seconds,
                          Ease::Linear);
}

} // namespace

TweenHandle Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float endValue,
                       float duration) {
    // Both callbacks are needed: calling an empty std::function throws.
    if (!getter || !setter) return {};
    return Runner::Create(std::make_unique<FloatDriver>(std::move(getter), std::move(setter), endValue), duration,
                          Ease::Unset);
}

TweenHandle Tweens::Fade(CanvasGroup* group, float endAlpha, float duration) {
    return MakeFade(group, endAlpha, duration);
}
TweenHandle Tweens::Fade(Graphic* graphic, float endAlpha, float duration) {
    return MakeFade(graphic, endAlpha, duration);
}
TweenHandle Tweens::Fade(SpriteRenderer* renderer, float endAlpha, float duration) {
    return MakeFade(renderer, endAlpha, duration);
}

TweenHandle Tweens::ColorTo(SpriteRenderer* renderer, Color endColor, float duration) {
    if (!renderer) return {};
    return Runner::Create(std::make_unique<ColorDriver>(renderer, endColor), duration, Ease::Unset);
}

// Moves in world space. The local variants differ only in the channel, which fixes both what is
// captured and what is written.
TweenHandle Tweens::Move(Transform* transform, Vector3 endPosition, float duration) {
    return MakeTransform(transform, Channel::Position, endPosition, duration);
}
TweenHandle Tweens::LocalMove(Transform* transform, Vector3 endPosition, float duration) {
    return MakeTransform(transform, Channel::LocalPosition, endPosition, duration);
}
TweenHandle Tweens::LocalMoveX(Transform* transform, float endX, float duration) {
    // The zeros for y and z are placeholders that WriteChannel does not use for this channel.
    return MakeTransform(transform, Channel::LocalX, {endX, 0.0f, 0.0f}, duration);
}
TweenHandle Tweens::Scale(Transform* transform, Vector3 endScale, float duration) {
    return MakeTransform(transform, Channel::LocalScale, endScale, duration);
}
// End angles are absolute Euler degrees, not a turn added to the current rotation.
TweenHandle Tweens::Rotate(Transform* transform, Vector3 endEulerAngles, float duration) {
    return MakeTransform(transform, Channel::Rotation, endEulerAngles, duration);
}
TweenHandle Tweens::LocalRotate(Transform* transform, Vector3 endEulerAngles, float duration) {
    return MakeTransform(transform, Channel::LocalRotation, endEulerAngles, duration);
}

TweenHandle Tweens::ShakePosition(Transform* transform, float duration, Vector3 strength, int vibrato, float randomness,
                                  bool snapping, bool fadeOut, bool fullRandomness) {
    return MakeShake(transform, false, duration, strength, vibrato, randomness, snapping, fadeOut, fullRandomness);
}
TweenHandle Tweens::LocalShakePosition(Transform* transform, float duration, Vector3 strength, int vibrato,
                                       float randomness, bool snapping, bool fadeOut, bool fullRandomness) {
    return MakeShake(transform, true, duration, strength, vibrato, randomness, snapping, fadeOut, fullRandomness);
}

// The punch is an offset on the local position, despite the plain name; there is no world-space
// variant.
TweenHandle Tweens::PunchPosition(Transform* transform, Vector3 punch, float duration, int vibrato, float elasticity) {
    return MakePunch(transform, false, punch, duration, vibrato, elasticity);
}
TweenHandle Tweens::PunchScale(Transform* transform, Vector3 punch, float duration, int vibrato, float elasticity) {
    return MakePunch(transform, true, punch, duration, vibrato, elasticity);
}

// Starts with duration 0 and grows as tweens are inserted. Left empty, it completes on its first
// update.
TweenHandle Tweens::Sequence() { return Runner::Create(nullptr, 0.0f, Ease::Linear, true); }

// The wait is the tween's duration rather than its delay, so Kill with runComplete runs the
// callback early. Nothing ties the timer to an object unless Target is called on the handle, which
// matters when the callback captures one.
TweenHandle Tweens::After(float seconds, std::function<void()> callback) {
    TweenHandle handle = Runner::Create(nullptr, seconds, Ease::Linear);
    handle.OnComplete(std::move(callback));
    return handle;
}

void Tweens::SetSafeMode(bool on) { Runner::SetSafeMode(on); }
bool Tweens::SafeMode() { return Runner::SafeMode(); }
std::size_t Tweens::ActiveCount() { return Runner::ActiveCount(); }
// Advances the tweens by the current frame's time, so a second call in the same frame would count
// that time twice.
void Tweens::Update() { Runner::UpdateAll(); }
std::unique_ptr<AreaState> Tweens::NewState() { return tween_detail::Runner::NewState(); }

} // namespace engine
