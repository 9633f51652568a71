#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Game/Enums/LevelState.h"

namespace Game {

// Saved progress of one sub-level.
struct SubLevelModel {
    bool HasApple = false;
    bool Completed = false;
};

// Saved progress of one level. Models are shared: callers that hold one see later changes the
// service makes to it, until the service reads the saved document again and replaces them all.
struct LevelModel {
    Game::LevelState LevelState = Game::LevelState::Locked;
    // Completed plays of the level.
    std::int32_t Replays = 0;
    // Absent when the saved document had none (written as null).
    std::optional<std::vector<std::shared_ptr<SubLevelModel>>> SubLevelModels;
    bool Completed = false;
    // Local date and time (clock ticks) at which the current sub-level started; never saved.
    std::int64_t StartLevelDateTime_ = 0;
};

using LevelModelList = std::vector<std::shared_ptr<LevelModel>>;

} // namespace Game
