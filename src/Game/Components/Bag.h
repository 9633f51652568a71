#pragma once

#include <memory>
#include <vector>

#include <boost/describe/class.hpp>

#include "Game/Objects/BagItem.h"

namespace Game {

// What the player has collected in the level. The bag service keeps this list for its whole life
// while pickup systems append through the component, so it is shared, never copied.
struct Bag {
    std::shared_ptr<std::vector<BagItem>> BagItems = std::make_shared<std::vector<BagItem>>();

    // A new list: the service may still hold a removed bag's one.
    static void Reset(Bag& value) { value.BagItems = std::make_shared<std::vector<BagItem>>(); }
};
BOOST_DESCRIBE_STRUCT(Bag, (), (BagItems))

} // namespace Game
