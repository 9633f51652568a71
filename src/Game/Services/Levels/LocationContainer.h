#pragma once

#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "Game/Services/Levels/LevelData.h"

namespace Game {

// The levels of one location, in play order.
struct LocationContainer {
    std::string _name;
    std::vector<LevelData> levelData;
};
BOOST_DESCRIBE_STRUCT(LocationContainer, (), (_name, levelData))

} // namespace Game
