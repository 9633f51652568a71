/*
 * Builds and colours a row of points, one for each sub-level of the active level, and animates
 * picked apples. A level load makes Rebuild() replace the points and schedule a redraw for the
 * next OnFrame(), while a sub-level load or an apple pickup redraws directly. Entry k of
 * _levelPoint stands for entry k of SubLevelModels, and Redraw() and FlyApple() rely on that
 * match.
 */
#include "Game/Views/UI/Widgets/LevelProgressView.h"

#include "Engine/Animation/Ease.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/ObjectSystem.h"
#include "Engine/UI/Toggle.h"
#include "Engine/UI/UiImage.h"
#include "Game/Services/Levels/ILevelsService.h"

namespace Game {

namespace {
const engine::Color kPassedColour{0.98f, 0.78f, 0.25f, 1.0f};
const engine::Color kAheadColour{0.45f, 0.47f, 0.52f, 1.0f};
} // namespace

void LevelProgressView::Reflect(engine::ClassBuilder<LevelProgressView>& type) {
    type.Bases<Arvix::Core::ArView>().Field("_levelsService", &LevelProgressView::_levelsService,
                                            engine::Access::Private);
}

void LevelProgressView::Init() {
    // Rebuild() and FlyApple() use the service unchecked; they are reached only through the
    // subscriptions below, which need it to be set.
    if (!_levelsService) return;
    _onLevelLoad = _levelsService->OnLevelLoad().Subscribe([this](std::int32_t) { Rebuild(); });
    _onSubLevelLoad = _levelsService->OnSubLevelLoad().Subscribe([this](std::int32_t) { Redraw(); });
    _onApplePickup = _levelsService->OnApplePickup().Subscribe([this](engine::Vector3 at) { FlyApple(at); });
}

void LevelProgressView::OnDestroy() {
    _onLevelLoad.Unsubscribe();
    _onSubLevelLoad.Unsubscribe();
    _onApplePickup.Unsubscribe();
    ArView::OnDestroy();
}

void LevelProgressView::OnFrame() {
    // Counts down to a single redraw: 1 becomes 0 and draws, and later frames fail the first test.
    if (_run.redrawIn > 0 && --_run.redrawIn == 0) Redraw();
}

void LevelProgressView::Rebuild() {
    for (auto& point : _levelPoint) engine::Destroy(point);
    _levelPoint.clear();
    const auto model = _levelsService->GetLevelModel(_levelsService->ActiveLevelIndex());
    const std::size_t count = model->SubLevelModels ? model->SubLevelModels->size() : 0;
    for (std::size_t k = 0; k < count; ++k) {
        engine::GameObject* point = engine::Instantiate(_levelProgressWidgetPrefab.get(), transform());
        if (point) point->SetActive(true);
        // Stored even when null, so that later points keep the index of their sub-level.
        _levelPoint.emplace_back(point);
    }
    // The new points were added under the same transform, so the player's mark is moved behind
    // them in sibling order again.
    if (engine::RectTransform* player = _playerRectTransform.get()) player->transform()->SetAsLastSibling();
    // Positions are read by Redraw() on the next frame, not here, where the points have only just
    // been created.
    _run.redrawIn = 1;
}

void LevelProgressView::Redraw() {
    if (!_levelsService) return;
    const auto model = _levelsService->GetLevelModel(_levelsService->ActiveLevelIndex());
    if (!model->SubLevelModels) return;
    const auto& subLevels = *model->SubLevelModels;
    const std::int32_t active = _levelsService->ActiveSubLevelIndex();
    // Bounded by both lists, because a redraw can come when the points do not match the active
    // level's sub-levels in number.
    for (std::size_t k = 0; k < subLevels.size() && k < _levelPoint.size(); ++k) {
        engine::GameObject* point = _levelPoint[k].get();
        if (!point) continue;
        if (engine::Toggle* apple = point->GetComponentInChildren<engine::Toggle>(true); apple && subLevels[k])
            apple->SetIsOn(subLevels[k]->HasApple, false);
        if (static_cast<std::int32_t>(k) == active)
            if (engine::RectTransform* player = _playerRectTransform.get())
                player->SetPosition(point->transform()->position());
        if (engine::UiImage* image = point->GetComponent<engine::UiImage>()) {
            // With active = 2 of four sub-levels, points 0 and 1 are passed, point 2 carries the
            // player's mark but still looks ahead, and so does point 3.
            const bool passed = static_cast<std::int32_t>(k) < active;
            image->sprite = passed ? _activeLevelSprite : _inactiveLevelSprite;
            image->color = passed ? kPassedColour : kAheadColour;
        }
    }
}

void LevelProgressView::FlyApple(engine::Vector3 worldPosition) {
    engine::GameObject* apple = engine::Instantiate(_appleUiObjectPrefab.get(), transform());
    if (apple) {
        apple->SetActive(true);
        // Turns the pickup's world position into screen coordinates for the start of the flight;
        // without a main camera the apple starts where it was instantiated.
        if (engine::Camera* camera = engine::Camera::Main())
            apple->transform()->SetPosition(camera->WorldToScreenPoint(worldPosition));
        // Falls back to the apple's own position, so with no valid point it shrinks and fades in
        // place.
        engine::Vector3 target = apple->transform()->position();
        const std::int32_t active = _levelsService->ActiveSubLevelIndex();
        if (active >= 0 && static_cast<std::size_t>(active) < _levelPoint.size())
            if (engine::GameObject* point = _levelPoint[static_cast<std::size_t>(active)].get()) {
                engine::Toggle* toggle = point->GetComponentInChildren<engine::Toggle>(true);
                target = toggle ? toggle->transform()->position() : point->transform()->position();
            }
        // All parts overlap: the move ends at 0.75 s, the fade runs from 0.5 to 0.9 s, and the
        // scaling ends last at 1.5 s, which is when the apple is destroyed.
        engine::TweenHandle sequence = engine::Tweens::Sequence();
        sequence.Insert(0.0f, engine::Tweens::Move(apple->transform(), target, 0.75f));
        sequence.Insert(0.0f, engine::Tweens::Scale(apple->transform(), {0.5f, 0.5f, 0.5f}, 1.5f));
        if (engine::UiImage* image = apple->GetComponent<engine::UiImage>())
            sequence.Insert(0.5f, engine::Tweens::Fade(image, 0.0f, 0.4f));
        sequence.Ease(engine::Ease::InOutSine)
            .Unscaled()
            .Target(apple)
            .OnComplete([apple = engine::Ref<engine::GameObject>(apple)] { engine::Destroy(apple); });
    }
    // The point's toggle follows HasApple at once, without waiting for the flight to end.
    Redraw();
}

} // namespace Game
