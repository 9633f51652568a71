/*
 * Chooses an atlas by the current screen width alone: 3840 gives uhd, 3839 gives hd.
 */
#include "Game/Structs/AtlasVariants.h"

#include "Engine/Loop/Application.h"

namespace Game {

const engine::AssetRef<engine::DataAsset>& AtlasVariants::ResolveAtlas() const {
    constexpr int UltraHdWidth = 3840;
    return engine::Screen::Width() >= UltraHdWidth ? uhd : hd;
}

} // namespace Game
