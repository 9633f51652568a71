/*
 * Moves the player's marker between level positions supplied by the levels service. Showing the
 * map first snaps the marker to the active level; if a level was completed since, it then unlocks
 * and selects the next one, and the active-level event starts the walk there. The
 * notMovedAfterLevelCompleted flag links these steps, and currentLevel keeps the marker from
 * walking to a level it already stands at or is heading for.
 */
#include "Game/Views/UI/Widgets/PlayerWidgetView.h"

#include "Arvix/Generated/ArScreens.h"
#include "Arvix/UI/IArUIService.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Objects/GameObject.h"
#include "Game/Services/Levels/ILevelsService.h"

namespace Game {

void PlayerWidgetView::Reflect(engine::ClassBuilder<PlayerWidgetView>& type) {
    type.Bases<Arvix::Core::ArView>()
        .Field("_levelsService", &PlayerWidgetView::_levelsService, engine::Access::Private)
        .Field("_uiService", &PlayerWidgetView::_uiService, engine::Access::Private);
}

void PlayerWidgetView::Init() {
    if (_levelsService) {
        _onSetActiveLevel = _levelsService->OnSetActiveLevel().Subscribe([this] { OnSetActiveLevel(); });
        // Completion only sets the flag; the move waits until the level map is shown.
        _onLevelCompleted = _levelsService->OnLevelCompleted().Subscribe(
            [this](std::int32_t) { _run.notMovedAfterLevelCompleted = true; });
    }
    if (_uiService)
        _onScreenShown = _uiService->OnScreenShown().Subscribe([this](const Arvix::Types::ArScreen& screen) {
            if (screen == Arvix::Generated::ArScreens::Screens_x_Levels_Map) OnLevelsMapShown();
        });
    _rectTransform = GetComponent<engine::RectTransform>();
    _graphicRaycaster = gameObject()->GetComponentInParent<engine::HitTester>();
}

// Runs after Init(), which has cached the RectTransform that the jump moves.
void PlayerWidgetView::PostInit() { JumpToActiveLevel(); }

void PlayerWidgetView::OnDestroy() {
    _onSetActiveLevel.Unsubscribe();
    _onLevelCompleted.Unsubscribe();
    _onScreenShown.Unsubscribe();
    ArView::OnDestroy();
}

void PlayerWidgetView::JumpToActiveLevel() {
    if (!_levelsService) return;
    const std::int32_t level = _levelsService->ActiveLevelIndex();
    // Level 0 has no button on the map, so the marker stays put, but the level is still recorded
    // below.
    if (level != 0)
        if (engine::RectTransform* rect = _rectTransform.get())
            rect->SetPosition(_levelsService->GetLevelPlayerPosition(level));
    _run.currentLevel = level;
}

void PlayerWidgetView::OnLevelsMapShown() {
    // Puts the marker on the completed level first, so the walk starts there.
    JumpToActiveLevel();
    if (!_run.notMovedAfterLevelCompleted || !_levelsService) return;
    const std::int32_t level = _levelsService->ActiveLevelIndex();
    // For a completed level 3, level 4 is unlocked and then made active, which sends the marker
    // from 3 to 4.
    _levelsService->SetLevelState(level + 1, LevelState::Unlocked);
    _levelsService->SetActiveLevel(level + 1);
    // Cleared last, because OnSetActiveLevel() reads the flag to choose the delay and duration.
    _run.notMovedAfterLevelCompleted = false;
}

void PlayerWidgetView::OnSetActiveLevel() {
    if (!_levelsService) return;
    const std::int32_t level = _levelsService->ActiveLevelIndex();
    if (level == _run.currentLevel) return;
    // A new selection replaces a walk still in progress, and the marker goes on from where it is.
    _animation.Kill();
    const engine::Vector3 target = _levelsService->GetLevelPlayerPosition(level);
    float delay = 0.0f;
    float duration = _moveDuration;
    if (_run.notMovedAfterLevelCompleted) {
        delay = _delayBeforeMove;
        // The first walk, from level 0 to level 1, takes three times as long: 1.5 s at the default
        // 0.5 s, after the 0.2 s delay.
        if (level == 1) duration = 3.0f * _moveDuration;
    }
    // Taps on the map are held off until the walk completes and its callback restores them.
    if (engine::HitTester* hits = _graphicRaycaster.get()) hits->enabled = false;
    if (engine::RectTransform* rect = _rectTransform.get())
        _animation =
            engine::Tweens::Move(rect->transform(), target, duration).Delay(delay).Unscaled().OnComplete([this] {
                if (engine::HitTester* hits = _graphicRaycaster.get()) hits->enabled = true;
            });
    // Recorded at the start of the walk, so a repeated event for the same level does not restart
    // it.
    _run.currentLevel = level;
}

} // namespace Game
