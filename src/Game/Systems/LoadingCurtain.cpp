/*
 * Chooses the pop-up for a finish by comparing the active sub-level's index with the last index in
 * the level's model.
 */
#include "Game/Systems/LoadingCurtain.h"

#include "Arvix/Generated/ArScreens.h"
#include "Game/Services/Levels/ILevelsService.h"

namespace Game {

Arvix::Types::ArScreen LoadingCurtain::FinishPopUp(const ILevelsService& levels) {
    const auto model = levels.GetLevelModel(levels.ActiveLevelIndex());
    const auto count = model->SubLevelModels ? static_cast<std::int32_t>(model->SubLevelModels->size()) : 0;
    // With three sub-levels, index 2 equals 3 - 1 and gets Pop_Ups_x_Loading, while 0 and 1 get
    // the other.
    return levels.ActiveSubLevelIndex() == count - 1 ? Arvix::Generated::ArScreens::Pop_Ups_x_Loading
                                                     : Arvix::Generated::ArScreens::Pop_Ups_x_Sub_Level_Loading;
}

} // namespace Game
