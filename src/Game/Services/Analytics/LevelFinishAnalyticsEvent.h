/*
 * Builds the level_finish event by adding four whole numbers and one fraction to the inherited
 * list.
 */
#pragma once

#include <cstdint>
#include <string>

#include "Game/Services/Analytics/GameAnalyticsEvent.h"

namespace Game {

// A sub-level was finished; timeFromStart counts seconds since it started.
class LevelFinishAnalyticsEvent final : public GameAnalyticsEvent {
public:
    LevelFinishAnalyticsEvent(std::int32_t replayCount, std::int32_t level, float timeFromStart, std::int32_t fps,
                              std::int32_t subLevel) {
        AddLong("replay_count", replayCount);
        AddLong("level", level);
        // Added as Double so that parts of a second survive: 12.5 stays 12.5, where AddLong's
        // integer argument would cut it to 12.
        AddDouble("time_from_start", timeFromStart);
        AddLong("fps", fps);
        AddLong("sub_level", subLevel);
    }

    std::string Name() const override { return "level_finish"; }
};

} // namespace Game
