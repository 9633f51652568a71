/*
 * Asks the ads service for a banner after the screen has been shown, provided both services are
 * set.
 */
#include "Game/Views/UI/Screens/GameScreenView.h"

#include "Game/Services/Ads/IAdsService.h"
#include "Game/Services/Levels/ILevelsService.h"

namespace Game {

void GameScreenView::Reflect(engine::ClassBuilder<GameScreenView>& type) {
    type.Bases<ScreenView>()
        .Field("_adsService", &GameScreenView::_adsService, engine::Access::Private)
        .Field("_levelsService", &GameScreenView::_levelsService, engine::Access::Private);
}

void GameScreenView::OnScreenShown() {
    // Index 0 is the tutorial and gets no banner; index 1 is the first to ask.
    if (_levelsService && _adsService && _levelsService->ActiveLevelIndex() > 0) _adsService->Show(AdType::Banner);
}

} // namespace Game
