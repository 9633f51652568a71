#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <boost/json/value.hpp>

#include "Engine/Reflection/Json.h"
#include "Engine/Scenes/Assets.h"

namespace engine {

// A named moment of a skeleton animation, in seconds from the animation's start.
struct SkeletonEvent {
    std::string Name;
    float Time = 0.0f;
};

// One animation of a skeleton: its length and its events, sorted by time.
struct SkeletonClip {
    std::string Name;
    float Duration = 0.0f;
    std::vector<SkeletonEvent> Events;
};

// A skeleton definition (data asset class "SkeletonData"):
//   "data": {"defaultMix": 0.1,
//            "animations": [{"name": "idle", "duration": 1.2, "events": [{"name": "step", "time": 0.3}]}]}
// defaultMix (seconds, 0 unless given) is the cross-fade every new entry starts with. A file with
// any problem (a missing or repeated name, a negative or non-finite duration, an event outside its
// animation) is reported with the file and the JSON path and gives a skeleton without animations:
// nothing of it is half used.
class SkeletonData : public DataAsset {
public:
    float DefaultMix() const { return _defaultMix; }
    // Null when the skeleton has no animation of that exact name.
    std::shared_ptr<const SkeletonClip> FindAnimation(std::string_view name) const;
    const std::vector<std::shared_ptr<const SkeletonClip>>& Animations() const { return _animations; }

    // For skeletons built in code: replaces the animation of the same name or appends it.
    void AddAnimation(SkeletonClip clip);
    void SetDefaultMix(float seconds);

private:
    float _defaultMix = 0.0f;
    std::vector<std::shared_ptr<const SkeletonClip>> _animations;
};

template <>
struct JsonTraits<SkeletonData> {
    static void Read(const boost::json::value& json, SkeletonData& target, ReadContext& context);
    static boost::json::value Write(const SkeletonData& value);
};

} // namespace engine
