#pragma once

#include <optional>

#include "Ecs/Filter.h"
#include "Ecs/World.h"
#include "Game/Enums/Direction.h"

namespace Game {

// Which way the first entity of the world's filter over the player's marker and its facing
// component faces; none while no player exists.
template <class PlayerMarker, class Facing>
std::optional<Direction> FirstPlayerFacing(ecs::World& world) {
    auto filter = world.Filter<ecs::Inc<PlayerMarker, Facing>>();
    const std::optional<ecs::Entity> first = filter.First();
    if (!first) return std::nullopt;
    return filter.template Get<Facing>(*first).Direction;
}

} // namespace Game
