/*
 * Builds and edits keyframe lists and samples them with cubic Hermite interpolation. Each editing
 * path keeps the keys ordered by finite times, which the binary searches for insertion and
 * evaluation depend on.
 */
#include "Engine/Math/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Log.h"

namespace engine {

namespace {
bool ByTime(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }
bool TimeBefore(float time, const Keyframe& key) { return time < key.time; }
} // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    // Non-finite times would break the ordering every lookup relies on.
    for (std::size_t i = 0; i < _keys.size();) {
        if (std::isfinite(_keys[i].time)) {
            ++i;
            continue;
        }
        Log::Error("AnimationCurve: key {} has a non-finite time ({}); dropped", i, _keys[i].time);
        _keys.erase(_keys.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // Keys sharing a time are kept here in their given order, although AddKey refuses such
    // duplicates.
    std::stable_sort(_keys.begin(), _keys.end(), ByTime);
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return EaseInOut(timeStart, value, timeEnd, value);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // From (0, 0) to (2, 10) the slope is 5. With equal times it is 0 to avoid dividing by zero,
    // and the second AddKey is refused, leaving the start key alone.
    float tangent = timeEnd != timeStart ? (valueEnd - valueStart) / (timeEnd - timeStart) : 0.0f;
    AnimationCurve curve;
    curve.AddKey(Keyframe(timeStart, valueStart, tangent, tangent));
    curve.AddKey(Keyframe(timeEnd, valueEnd, tangent, tangent));
    return curve;
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    AnimationCurve curve;
    curve.AddKey(Keyframe(timeStart, valueStart));
    curve.AddKey(Keyframe(timeEnd, valueEnd));
    return curve;
}

int AnimationCurve::AddKey(const Keyframe& key) {
    if (!std::isfinite(key.time)) return -1;
    // lower_bound gives the first key not earlier than the new one, so a key at the same time can
    // only be found right there.
    auto at = std::lower_bound(_keys.begin(), _keys.end(), key, ByTime);
    if (at != _keys.end() && at->time == key.time) return -1;
    // The index is taken before inserting: insertion may reallocate.
    auto index = at - _keys.begin();
    _keys.insert(at, key);
    return static_cast<int>(index);
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
    if (index < 0 || index >= length()) {
        Log::Error("AnimationCurve.MoveKey: index {} out of range (curve has {} keys)", index, length());
        return -1;
    }
    if (!std::isfinite(key.time)) {
        Log::Error("AnimationCurve.MoveKey: key {} given a non-finite time ({})", index, key.time);
        return -1;
    }
    // Erased first, so the returned index fits the final list: with keys at 0, 1, 2, moving key 0
    // to 1.5 returns 1. Moving onto an occupied time is allowed and lands after the key already
    // there.
    _keys.erase(_keys.begin() + index);
    auto at = std::upper_bound(_keys.begin(), _keys.end(), key.time, TimeBefore);
    auto newIndex = at - _keys.begin();
    _keys.insert(at, key);
    return static_cast<int>(newIndex);
}

void AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= length()) {
        Log::Error("AnimationCurve.RemoveKey: index {} out of range (curve has {} keys)", index, length());
        return;
    }
    _keys.erase(_keys.begin() + index);
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0.0f;
    // NaN fails both range checks below and would make the search return end(), which must not be
    // dereferenced.
    if (std::isnan(time)) return time;
    if (time <= _keys.front().time) return _keys.front().value;
    if (time >= _keys.back().time) return _keys.back().value;

    // front.time < time < back.time, so the segment exists and has a positive duration even when
    // some keys share a time.
    auto next = std::upper_bound(_keys.begin(), _keys.end(), time, TimeBefore);
    const Keyframe& k0 = *(next - 1);
    const Keyframe& k1 = *next;
    // Either infinite tangent holds the left value until the next key's time and keeps infinity
    // out of the polynomial.
    if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;

    float dt = k1.time - k0.time;
    float s = (time - k0.time) / dt;
    float s2 = s * s;
    float s3 = s2 * s;
    // Hermite weights over s from 0 to 1; tangents are per second, hence the factor dt below. With
    // flat keys (0, 0) and (2, 10), time 0.5 gives s = 0.25, h01 = 0.15625 and a value of 1.5625.
    float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    float h10 = s3 - 2.0f * s2 + s;
    float h01 = -2.0f * s3 + 3.0f * s2;
    float h11 = s3 - s2;
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

} // namespace engine
