/*
 * Fills the inherited list with three whole numbers for level_restart.
 */
#pragma once

#include <cstdint>
#include <string>

#include "Game/Services/Analytics/GameAnalyticsEvent.h"

namespace Game {

// The player restarted the sub-level.
class LevelRestartAnalyticsEvent final : public GameAnalyticsEvent {
public:
    LevelRestartAnalyticsEvent(std::int32_t replayCount, std::int32_t level, std::int32_t subLevel) {
        // Spelled replayCount here but replay_count in level_start and level_finish, so a query
        // across them needs both keys.
        AddLong("replayCount", replayCount);
        AddLong("level", level);
        AddLong("sub_level", subLevel);
    }

    std::string Name() const override { return "level_restart"; }
};

} // namespace Game
