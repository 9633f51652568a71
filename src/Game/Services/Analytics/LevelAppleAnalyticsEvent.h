#pragma once

#include <cstdint>
#include <string>

#include "Game/Services/Analytics/GameAnalyticsEvent.h"

namespace Game {

// The sub-level's apple was picked up. The replay count is camel case here, unlike "level_start".
class LevelAppleAnalyticsEvent final : public GameAnalyticsEvent {
public:
    LevelAppleAnalyticsEvent(std::int32_t replayCount, std::int32_t level, std::int32_t subLevel) {
        AddLong("replayCount", replayCount);
        AddLong("level", level);
        AddLong("sub_level", subLevel);
    }

    std::string Name() const override { return "level_star"; }
};

} // namespace Game
