/*
 * The ad format a caller passes to AdsService::Show and Hide.
 */
#pragma once

#include <boost/describe/enum.hpp>

namespace Game {

enum class AdType { Banner = 0, Interstitial = 1, Reward = 2 };
BOOST_DESCRIBE_ENUM(AdType, Banner, Interstitial, Reward)

} // namespace Game
