#pragma once

#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "Game/ObjectsPalette/ArObjectPaletteContainer.h"

namespace Game {

// A named group of palette entries.
struct ArObjectPaletteGroupContainer {
    std::string name;
    std::vector<ArObjectPaletteContainer> objectGroup;
};
BOOST_DESCRIBE_STRUCT(ArObjectPaletteGroupContainer, (), (name, objectGroup))

} // namespace Game
