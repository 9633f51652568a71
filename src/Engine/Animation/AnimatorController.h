#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <boost/json/value.hpp>

#include "Engine/Reflection/Json.h"
#include "Engine/Scenes/Assets.h"

namespace engine {

// One state of an animator: how long it plays, whether it loops and how fast it runs.
struct AnimatorState {
    std::string name;
    float length = 0.0f;
    bool loop = false;
    float speed = 1.0f;
};

// The states an animator can play (data asset class "AnimatorController"); the first listed is the
// state an animator starts in:
//   "data": {"states": [{"name": "Show", "length": 0.5, "loop": false, "speed": 1}]}
// A missing or repeated name, a negative or non-finite length or a non-finite speed is reported
// with the file and the JSON path, and the controller is left without states.
class AnimatorController : public DataAsset {
public:
    std::shared_ptr<const AnimatorState> FindState(std::string_view name) const;
    const std::vector<std::shared_ptr<const AnimatorState>>& States() const { return _states; }
    // For controllers built in code: replaces the state of the same name or appends it.
    void AddState(AnimatorState state);

private:
    std::vector<std::shared_ptr<const AnimatorState>> _states;
};

template <>
struct JsonTraits<AnimatorController> {
    static void Read(const boost::json::value& json, AnimatorController& target, ReadContext& context);
    static boost::json::value Write(const AnimatorController& value);
};

} // namespace engine
