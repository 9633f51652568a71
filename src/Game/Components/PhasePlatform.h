#pragma once

#include <vector>

#include <boost/describe/class.hpp>

#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Objects/Ref.h"

namespace Game {

// Solid and visible for VisibleTime, then gone for InvisibleTime, fading during the last
// WarningTime of each phase. Times in seconds.
struct PhasePlatform {
    float VisibleTime = 0.0f;
    float InvisibleTime = 0.0f;
    float WarningTime = 0.0f;
    std::vector<engine::Ref<engine::SpriteRenderer>> SpriteRenderers{};
    // Seconds into the current cycle.
    float Timer = 0.0f;
};
BOOST_DESCRIBE_STRUCT(PhasePlatform, (), (VisibleTime, InvisibleTime, WarningTime, SpriteRenderers, Timer))

} // namespace Game
