/*
 * Describes a death by six whole numbers and one text, added to the inherited list during
 * construction.
 */
#pragma once

#include <cstdint>
#include <string>

#include "Game/Services/Analytics/GameAnalyticsEvent.h"

namespace Game {

// The player died of `reason` ("melee", "fall", ...) at its rounded world position.
class PlayerDieAnalyticsEvent final : public GameAnalyticsEvent {
public:
    PlayerDieAnalyticsEvent(std::int32_t replayCount, std::int32_t level, std::string reason, std::int32_t posX,
                            std::int32_t posY, std::int32_t subLevel, std::int32_t health) {
        AddLong("replayCount", replayCount);
        AddLong("level", level);
        // The text was taken by value and is moved on here, so `reason` must not be read after
        // this line.
        AddString("reason", std::move(reason));
        AddLong("pos_x", posX);
        AddLong("pos_y", posY);
        AddLong("sub_level", subLevel);
        AddLong("health", health);
    }

    std::string Name() const override { return "player_die"; }
};

} // namespace Game
