/*
 * Pauses game time before the pop-up shows and releases it before the pop-up closes, and fills in
 * the title and the map button for the active level on each show.
 */
#include "Game/Views/UI/Screens/PausePopupView.h"

#include <fmt/format.h>

#include "Engine/Input/Input.h"
#include "Game/Interfaces/ITimeService.h"
#include "Game/Services/Levels/ILevelsService.h"

namespace Game {

void PausePopupView::Reflect(engine::ClassBuilder<PausePopupView>& type) {
    type.Bases<PopUpView>()
        .Field("_levelsService", &PausePopupView::_levelsService, engine::Access::Private)
        .Field("_timeService", &PausePopupView::_timeService, engine::Access::Private);
}

void PausePopupView::OnShowScreen() {
    if (_timeService) _timeService->SetPause(true);
    PopUpView::OnShowScreen();
    // A missing levels service counts as index 0, so the title reads TUTORIAL and the map button
    // is disabled. Index 3 reads LEVEL 3 and enables it.
    const int level = _levelsService ? _levelsService->ActiveLevelIndex() : 0;
    if (engine::Text* text = levelText.get())
        text->text = level != 0 ? fmt::format("LEVEL {0} <size=60%>PAUSED</size>", level)
                                : std::string("TUTORIAL <size=60%>PAUSED</size>");
    if (engine::Input::KeyDown(engine::KeyCode::Escape)) CloseScreen();
    if (engine::Button* map = mapButtonObject.get()) map->interactable = level != 0;
}

void PausePopupView::OnCloseScreen() {
    if (_timeService) _timeService->SetPause(false);
    PopUpView::OnCloseScreen();
}

} // namespace Game
