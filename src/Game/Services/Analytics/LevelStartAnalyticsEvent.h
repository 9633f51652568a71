/*
 * Fills the inherited list with three whole numbers for level_start.
 */
#pragma once

#include <cstdint>
#include <string>

#include "Game/Services/Analytics/GameAnalyticsEvent.h"

namespace Game {

// A level or its next sub-level begins.
class LevelStartAnalyticsEvent final : public GameAnalyticsEvent {
public:
    LevelStartAnalyticsEvent(std::int32_t replayCount, std::int32_t level, std::int32_t subLevel) {
        // Snake case as in level_finish; the restart, apple and death events send this number as
        // replayCount.
        AddLong("replay_count", replayCount);
        AddLong("level", level);
        AddLong("sub_level", subLevel);
    }

    std::string Name() const override { return "level_start"; }
};

} // namespace Game
