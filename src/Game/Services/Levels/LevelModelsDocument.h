#pragma once

#include <string>
#include <string_view>

#include "Game/Services/Levels/LevelModel.h"

namespace Game {

// The saved form of the level models: compact JSON, one object per level with exactly
// "LevelState", "Replays", "SubLevelModels" (array or null) and "Completed", in that order.
class LevelModelsDocument {
public:
    static std::string Serialize(const LevelModelList& models);
    // All or nothing: on failure `models` is untouched and `error` names the JSON path and what
    // was wrong there. Missing members keep their defaults; unknown members are ignored. Values
    // a saved game cannot hold (a state other than 0 or 1, negative replays) are failures.
    static bool Parse(std::string_view text, LevelModelList& models, std::string& error);
};

} // namespace Game
