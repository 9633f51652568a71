#pragma once

#include <cstdint>
#include <string>

#include "Game/Services/Analytics/GameAnalyticsEvent.h"

namespace Game {

// An enemy died at (posX, posY), the caller having truncated its world position.
class EnemyKillAnalyticsEvent final : public GameAnalyticsEvent {
public:
    EnemyKillAnalyticsEvent(std::int32_t level, std::int32_t posX, std::int32_t posY, std::int32_t fps) {
        AddLong("level", level);
        AddLong("pos_x", posX);
        AddLong("pos_y", posY);
        AddLong("fps", fps);
    }

    std::string Name() const override { return "enemy_kill"; }
};

} // namespace Game
