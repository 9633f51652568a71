#pragma once

#include <boost/describe/class.hpp>

namespace Game {

// A point of the player's progress, past which interstitial advertisements are allowed.
struct InterstitialAfterLevelAds {
    int Level = 0;
    int SubLevel = 0;
};
BOOST_DESCRIBE_STRUCT(InterstitialAfterLevelAds, (), (Level, SubLevel))

} // namespace Game
