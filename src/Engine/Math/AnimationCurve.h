#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    // Slopes (value per second) arriving at and leaving the key; an infinite one makes a step.
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    constexpr Keyframe() = default;
    constexpr Keyframe(float time_, float value_, float inTangent_ = 0.0f, float outTangent_ = 0.0f)
        : time(time_), value(value_), inTangent(inTangent_), outTangent(outTangent_) {}

    friend constexpr bool operator==(const Keyframe&, const Keyframe&) = default;
};

// A value over time: keys sorted by time, cubic Hermite between neighbours, held flat outside.
// A value type: copies are independent.
class AnimationCurve {
public:
    AnimationCurve() = default;
    // Sorted by time (stable); keys with a non-finite time are dropped and reported.
    explicit AnimationCurve(std::vector<Keyframe> keys);
    AnimationCurve(std::initializer_list<Keyframe> keys) : AnimationCurve(std::vector<Keyframe>(keys)) {}

    static AnimationCurve Constant(float timeStart, float timeEnd, float value);
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Flat tangents at both ends.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

    const std::vector<Keyframe>& keys() const { return _keys; }
    // The number of keys.
    int length() const { return static_cast<int>(_keys.size()); }

    // Index of the new key; -1 (nothing added) when a key already sits at that time or the time is not finite.
    int AddKey(const Keyframe& key);
    // Flat tangents.
    int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
    // Replaces key `index` and re-sorts; returns the key's new index, or -1 (curve unchanged, error
    // logged) for an index out of range or a non-finite time.
    int MoveKey(int index, const Keyframe& key);
    // An index out of range is reported and ignored.
    void RemoveKey(int index);

    // First value before the first key, last value after the last; 0 with no keys; NaN for NaN.
    float Evaluate(float time) const;

    friend bool operator==(const AnimationCurve&, const AnimationCurve&) = default;

private:
    std::vector<Keyframe> _keys;
};

} // namespace engine
