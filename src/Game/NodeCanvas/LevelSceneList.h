#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "Arvix/Types/ArScene.h"

namespace Game {

using ArSceneList = std::vector<Arvix::Types::ArScene>;

// The entry of `levels` a stored index names: the first one for a stored index outside the list
// (negative included), nothing for an empty list.
std::optional<std::size_t> StoredSceneIndex(std::string_view preference, const ArSceneList& levels);

} // namespace Game
