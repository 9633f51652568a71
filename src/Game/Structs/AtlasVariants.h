#pragma once

#include <boost/describe/class.hpp>

#include "Engine/Scenes/Assets.h"
#include "Engine/Scenes/RefJson.h"

namespace Game {

// A sprite atlas in two resolutions.
struct AtlasVariants {
    engine::AssetRef<engine::DataAsset> hd;
    engine::AssetRef<engine::DataAsset> uhd;

    // uhd when the screen is at least 3840 pixels wide, hd otherwise.
    const engine::AssetRef<engine::DataAsset>& ResolveAtlas() const;
};
BOOST_DESCRIBE_STRUCT(AtlasVariants, (), (hd, uhd))

} // namespace Game
