/*
 * Turns elapsed time into eased progress with closed-form curves. Easing::Evaluate settles the end
 * points and replaces unusable arguments, then hands the strictly inner part of the range to
 * EvaluateAt, which picks the formula. The curves rely on that order: several of them do not hit
 * exactly 0 or 1 at their ends. Nothing is stored between calls.
 */
#include "Engine/Animation/Ease.h"

#include <cmath>

#include "Engine/Math/Mathf.h"

namespace engine {
namespace {

constexpr float Pi = Mathf::PI;
constexpr float HalfPi = Mathf::PI * 0.5f;
constexpr float TwoPi = Mathf::PI * 2.0f;

// Four parabolas with the factor 7.5625 = 2.75 * 2.75, so the first reaches exactly 1 at t =
// 1/2.75. The later ones are centred on their lowest point and lifted so that they meet at 1 too:
// the second spans 0.5/2.75 to either side, where 7.5625 * t * t is 0.25, plus 0.75 gives 1.
float OutBounce(float t) {
    if (t < 1.0f / 2.75f) return 7.5625f * t * t;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

// The out curve run backwards and turned upside down; InOutBounce joins both at half size.
float InBounce(float t) { return 1.0f - OutBounce(1.0f - t); }

// Amplitude and phase shift of the elastic curves for a period in time units.
struct Elastic {
    float amplitude;
    float shift;
};

// The shift makes amplitude * sin(shift * 2π / period) equal 1, which is what lets OutElastic
// start at 0. An overshoot below 1 cannot satisfy that, as asin would get an argument above 1, so
// it takes amplitude 1 and a quarter period.
Elastic ElasticShape(float overshoot, float period) {
    if (overshoot < 1.0f) return {1.0f, period / 4.0f};
    return {overshoot, period / TwoPi * std::asin(1.0f / overshoot)};
}

// Expects a positive duration and an elapsed time strictly inside it, so t lies between 0 and 1.
// `s` is the overshoot; a period of 0 selects the curve's own default.
float EvaluateAt(Ease ease, float elapsed, float duration, float s, float period) {
    const float t = elapsed / duration;
    switch (ease) {
        case Ease::Linear:
        case Ease::Flash:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * HalfPi);
        case Ease::OutSine:
            return std::sin(t * HalfPi);
        case Ease::InOutSine:
            return -0.5f * (std::cos(Pi * t) - 1.0f);
        case Ease::InQuad:
        case Ease::InFlash:
            return t * t;
        case Ease::Unset:
        case Ease::OutQuad:
        case Ease::OutFlash:
            return -t * (t - 2.0f);
        case Ease::InOutQuad:
        case Ease::InOutFlash: {
            // The in-out curves double t and join two half-size curves at 0.5: t = 0.25 gives u =
            // 0.5 and 0.125, t = 0.75 gives u = 0.5 after the shift and 0.875.
            float u = t * 2.0f;
            if (u < 1.0f) return 0.5f * u * u;
            u -= 1.0f;
            return -0.5f * (u * (u - 2.0f) - 1.0f);
        }
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            const float u = t - 1.0f;
            return u * u * u + 1.0f;
        }
        case Ease::InOutCubic: {
            float u = t * 2.0f;
            if (u < 1.0f) return 0.5f * u * u * u;
            u -= 2.0f;
            return 0.5f * (u * u * u + 2.0f);
        }
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart: {
            const float u = t - 1.0f;
            return -(u * u * u * u - 1.0f);
        }
        case Ease::InOutQuart: {
            float u = t * 2.0f;
            if (u < 1.0f) return 0.5f * u * u * u * u;
            u -= 2.0f;
            return -0.5f * (u * u * u * u - 2.0f);
        }
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::OutQuint: {
            const float u = t - 1.0f;
            return u * u * u * u * u + 1.0f;
        }
        case Ease::InOutQuint: {
            float u = t * 2.0f;
            if (u < 1.0f) return 0.5f * u * u * u * u * u;
            u -= 2.0f;
            return 0.5f * (u * u * u * u * u + 2.0f);
        }
        case Ease::InExpo:
            // Close to t = 0 this tends to 2^-10, about 0.001, not 0; Evaluate supplies the exact
            // start value.
            return std::pow(2.0f, 10.0f * (t - 1.0f));
        case Ease::OutExpo:
            return 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo: {
            const float u = t * 2.0f;
            if (u < 1.0f) return 0.5f * std::pow(2.0f, 10.0f * (u - 1.0f));
            return 0.5f * (2.0f - std::pow(2.0f, -10.0f * (u - 1.0f)));
        }
        case Ease::InCirc:
            return -(std::sqrt(1.0f - t * t) - 1.0f);
        case Ease::OutCirc: {
            const float u = t - 1.0f;
            return std::sqrt(1.0f - u * u);
        }
        case Ease::InOutCirc: {
            float u = t * 2.0f;
            if (u < 1.0f) return -0.5f * (std::sqrt(1.0f - u * u) - 1.0f);
            u -= 2.0f;
            return 0.5f * (std::sqrt(1.0f - u * u) + 1.0f);
        }
        case Ease::InElastic: {
            const float p = period > 0.0f ? period : duration * 0.3f;
            const Elastic shape = ElasticShape(s, p);
            const float u = t - 1.0f;
            return -(shape.amplitude * std::pow(2.0f, 10.0f * u) * std::sin((u * duration - shape.shift) * TwoPi / p));
        }
        case Ease::OutElastic: {
            const float p = period > 0.0f ? period : duration * 0.3f;
            const Elastic shape = ElasticShape(s, p);
            return shape.amplitude * std::pow(2.0f, -10.0f * t) * std::sin((t * duration - shape.shift) * TwoPi / p) +
                   1.0f;
        }
        case Ease::InOutElastic: {
            const float p = period > 0.0f ? period : duration * 0.45f;
            const Elastic shape = ElasticShape(s, p);
            // Runs from -1 to 1, so the sign tells which half is playing and the swing is
            // strongest in the middle.
            const float u = t * 2.0f - 1.0f;
            const float wave = std::sin((u * duration - shape.shift) * TwoPi / p);
            if (u < 0.0f) return -0.5f * shape.amplitude * std::pow(2.0f, 10.0f * u) * wave;
            return 0.5f * shape.amplitude * std::pow(2.0f, -10.0f * u) * wave + 1.0f;
        }
        case Ease::InBack:
            // Below 0 while t < s / (s + 1): with the default overshoot that is up to about t =
            // 0.63.
            return t * t * ((s + 1.0f) * t - s);
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return u * u * ((s + 1.0f) * u + s) + 1.0f;
        }
        case Ease::InOutBack: {
            // Each half is scaled by 0.5, which would halve the swing as well. The larger factor
            // makes up for it: 1.70158 becomes about 2.595 and the dip stays near 10 %.
            const float k = s * 1.525f;
            float u = t * 2.0f;
            if (u < 1.0f) return 0.5f * (u * u * ((k + 1.0f) * u - k));
            u -= 2.0f;
            return 0.5f * (u * u * ((k + 1.0f) * u + k) + 2.0f);
        }
        case Ease::InBounce:
            return InBounce(t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            if (t < 0.5f) return InBounce(t * 2.0f) * 0.5f;
            return OutBounce(t * 2.0f - 1.0f) * 0.5f + 0.5f;
    }
    // A number outside the table behaves as the default ease.
    return -t * (t - 2.0f);
}

} // namespace

float Easing::Evaluate(Ease ease, float elapsed, float duration, float overshoot, float period) {
    // Written as a negation so that a NaN duration ends here too. This test comes first, so a zero
    // duration is finished even at elapsed 0.
    if (!(duration > 0.0f)) return 1.0f;
    if (elapsed >= duration) return 1.0f;
    if (!(elapsed > 0.0f)) return 0.0f; // also NaN
    if (!std::isfinite(overshoot)) overshoot = DefaultOvershoot;
    // 0 makes the elastic curves derive the period from the duration.
    if (!std::isfinite(period) || period < 0.0f) period = 0.0f;
    const float value = EvaluateAt(ease, elapsed, duration, overshoot, period);
    // Only absurd overshoots can get here (inf - inf); fall back to the plain progress.
    return std::isnan(value) ? elapsed / duration : value;
}

} // namespace engine
