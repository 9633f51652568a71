/*
 * Writes the finished level's number into the title each time the screen is asked to show.
 */
#include "Game/Views/UI/Screens/ResultScreenView.h"

#include <fmt/format.h>

#include "Game/Services/Levels/ILevelsService.h"

namespace Game {

void ResultScreenView::Reflect(engine::ClassBuilder<ResultScreenView>& type) {
    type.Bases<ScreenView>().Field("_levelsService", &ResultScreenView::_levelsService, engine::Access::Private);
}

void ResultScreenView::OnShowScreen() {
    ScreenView::OnShowScreen();
    // Without the levels service the index falls back to 0, which reads "LEVEL 1 FINISHED".
    const int level = _levelsService ? _levelsService->ActiveLevelIndex() : 0;
    if (engine::Text* text = levelText.get()) text->text = fmt::format("LEVEL {0} FINISHED", level + 1);
}

} // namespace Game
