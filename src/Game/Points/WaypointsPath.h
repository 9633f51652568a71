#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Ecs/OrderedMap.h"
#include "Engine/Math/Vector2.h"

namespace Game {

// A baked path: per segment, its samples in travel order, keyed by the index of the segment's end
// waypoint (key 0 is the closing segment of a closed path). Enumerates in insertion order, which is
// 1, 2, ..., n - 1 and then 0: the closest-sample search breaks ties by it.
using WaypointsPath = ecs::OrderedMap<std::int32_t, std::vector<engine::Vector2>>;

// One shared empty path, for records that must never hold null.
const std::shared_ptr<const WaypointsPath>& EmptyWaypointsPath();

} // namespace Game
