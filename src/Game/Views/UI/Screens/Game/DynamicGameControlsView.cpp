/*
 * Turns touches into two axis values: a right-half press sets the vertical axis to 1, and a
 * left-half press sets the horizontal axis to 1 or -1. A press stores its pointer id, and drags
 * and releases are matched against the stored ids, so the two sides work independently. On the
 * left, DragLeft compares the finger with an anchor that trails it, and Switch applies the chosen
 * direction to the input service, markers and stick. SwitchStick remembers the last movement it
 * showed and starts tweens only when that changes.
 */
#include "Game/Views/UI/Screens/Game/DynamicGameControlsView.h"

#include "Arvix/Core/ArDebug.h"
#include "Arvix/ECS/IArWorldsService.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Core/Log.h"
#include "Engine/Loop/Application.h"
#include "Engine/Sdk/DebugConsole.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Components/FacingDirection.h"
#include "Game/Components/Player.h"
#include "Game/Services/Input/IInputService.h"
#include "Game/Settings/GameSettings.h"
#include "Game/Settings/InputSettings.h"
#include "Game/Views/UI/Screens/Game/ControlsSettings.h"
#include "Game/Views/UI/Screens/Game/PlayerFacing.h"

namespace Game {

namespace {

constexpr DynamicGameControlsView::PlayerFacingQuery gamePlayerFacing = &FirstPlayerFacing<Player, FacingDirection>;
// Shared by all views of this type, so a replacement applies to each of them until it is set
// again.
DynamicGameControlsView::PlayerFacingQuery playerFacingQuery = gamePlayerFacing;

// This helper and the ones below skip an empty reference, so a scene may leave a marker or stick
// image out.
void Activate(const engine::Ref<DynamicGameButtonView>& marker) {
    if (DynamicGameButtonView* view = marker.get()) view->Activate();
}

void Deactivate(const engine::Ref<DynamicGameButtonView>& marker) {
    if (DynamicGameButtonView* view = marker.get()) view->Deactivate();
}

void PlaceMarker(const engine::Ref<DynamicGameButtonView>& marker, engine::Vector2 position) {
    if (DynamicGameButtonView* view = marker.get())
        if (engine::RectTransform* rect = view->RectTransform()) rect->SetPosition({position.x, position.y, 0.0f});
}

void SetAlpha(const engine::Ref<engine::UiImage>& image, float alpha) {
    if (engine::UiImage* target = image.get()) target->color.a = alpha;
}

} // namespace

void DynamicGameControlsView::Reflect(engine::ClassBuilder<DynamicGameControlsView>& type) {
    type.Bases<Arvix::Core::ArView>()
        .Field("_gameSettings", &DynamicGameControlsView::_gameSettings, engine::Access::Private)
        .Field("_inputSettings", &DynamicGameControlsView::_inputSettings, engine::Access::Private)
        .Field("_inputService", &DynamicGameControlsView::_inputService, engine::Access::Private)
        .Field("_worldsService", &DynamicGameControlsView::_worldsService, engine::Access::Private);
}

void DynamicGameControlsView::SetPlayerFacingQuery(PlayerFacingQuery query) {
    playerFacingQuery = query ? query : gamePlayerFacing;
}

const InputSettings& DynamicGameControlsView::Settings() const { return SettingsOrDefaults(_inputSettings); }

void DynamicGameControlsView::Init() {
    // Without a worlds service the world stays null, and left presses are ignored as if there were
    // no player.
    _world = _worldsService ? &_worldsService->Default() : nullptr;
    if (Arvix::Core::ArDebug::IsDebug())
        _consoleHook = engine::DebugConsole::AboutToOpen().Subscribe([this] { OnConsoleAboutToOpen(); });
    // While the last movement is still 0 this returns early, so it is the two direct alpha writes
    // below that hide the stick.
    SwitchStick(0, false);
    SetAlpha(_backgroundImage, 0.0f);
    SetAlpha(_foregroundImage, 0.0f);
}

void DynamicGameControlsView::OnConsoleAboutToOpen() {
    // Graphics only: the pushed values stay until the fingers' releases arrive.
    Deactivate(jumpGameGameButtonView);
    Deactivate(moveLeftGameGameButtonView);
    Deactivate(moveRightGameGameButtonView);
    // Also sets the last movement back to 0, so a drag that steers afterwards fades the stick in
    // again.
    SwitchStick(0, false);
}

void DynamicGameControlsView::OnPointerDown(const engine::PointerEventData& data) {
    // The exact middle belongs to the left: on a screen 1000 pixels wide, x = 500 steers and x =
    // 501 jumps. The side is chosen only here, so a finger that later crosses the middle keeps its
    // role.
    if (data.position.x > static_cast<float>(engine::Screen::Width()) * 0.5f) PressRight(data);
    else PressLeft(data);
}

void DynamicGameControlsView::PressRight(const engine::PointerEventData& data) {
    // A newer right-hand press replaces the tracked finger; the earlier one's drags and release
    // then no longer match.
    _rightSidePointer = data.pointerId;
    PlaceMarker(jumpGameGameButtonView, data.position);
    if (_inputService) _inputService->SetVerticalAxis(1.0f);
    Activate(jumpGameGameButtonView);
}

void DynamicGameControlsView::PressLeft(const engine::PointerEventData& data) {
    const std::optional<Direction> facing = _world ? playerFacingQuery(*_world) : std::nullopt;
    if (!facing) {
        // Nobody to steer: the finger is not tracked, so it pushes nothing until it is lifted.
        Arvix::Core::ArDebug::Log("DynamicGameControlsView: movement press without a player ignored");
        return;
    }
    _leftSidePointer = data.pointerId;
    // The press point is the first anchor; DragLeft moves it along with the finger.
    _run.leftSidePointerPressPosition = data.position;
    _run.initialDirection = *facing;
    int movement = 0;
    if (_run.initialDirection == Direction::Right) {
        PlaceMarker(moveRightGameGameButtonView, data.position);
        if (_inputService) _inputService->SetHorizontalAxis(1.0f);
        Activate(moveRightGameGameButtonView);
        Deactivate(moveLeftGameGameButtonView);
        movement = 1;
    } else {
        if (_inputService) _inputService->SetHorizontalAxis(-1.0f);
        PlaceMarker(moveLeftGameGameButtonView, data.position);
        Activate(moveLeftGameGameButtonView);
        Deactivate(moveRightGameGameButtonView);
        movement = -1;
    }
    // The delay counts only when the stick was at rest; if it already shows a direction,
    // SwitchStick takes a branch that does not use it.
    SwitchStick(movement, true);
    PlaceStickBase(data);
}

void DynamicGameControlsView::PlaceStickBase(const engine::PointerEventData& data) {
    engine::UiImage* base = _backgroundImage.get();
    engine::RectTransform* rect = base ? base->rectTransform() : nullptr;
    if (!rect) return;
    // DragLeft calls this for each drag as well, so the base follows the finger at the configured
    // offset.
    const engine::Vector2 at = data.currentHit.screenPosition + Settings().StickOffset();
    rect->SetPosition({at.x, at.y, 0.0f});
}

void DynamicGameControlsView::OnDrag(const engine::PointerEventData& data) {
    // A finger tracked on neither side, such as a left press made without a player, falls through
    // and does nothing.
    if (_leftSidePointer && data.pointerId == *_leftSidePointer) DragLeft(data);
    else if (_rightSidePointer && data.pointerId == *_rightSidePointer)
        PlaceMarker(jumpGameGameButtonView, data.position);
}

void DynamicGameControlsView::DragLeft(const engine::PointerEventData& data) {
    const engine::Vector2 p = data.position;
    const float deadZone = Settings().DeadZonePixels();
    const float threshold = Settings().ThresholdPixels();
    // A reference, so the moved anchor stays in _run for the next drag. Take a dead zone of 50, a
    // threshold of 20, an anchor at 100 and a run that began to the right. A finger at 160 is past
    // 150, so the anchor moves to 140 and the run goes on right. Back at 125 nothing changes, and
    // at 110, below 140 - 20 = 120, it switches to left.
    engine::Vector2& a = _run.leftSidePointerPressPosition;
    if (p.x > a.x + deadZone) a = {p.x - threshold, p.y};
    else if (p.x < a.x - deadZone) a = {p.x + threshold, p.y};
    PlaceStickBase(data);
    // The starting direction returns as soon as the finger reaches the anchor, while the opposite
    // one needs the threshold on top. In the gap between them neither test holds and the last
    // direction stays, which keeps a slight wobble from flipping the run.
    if (_run.initialDirection == Direction::Right) {
        if (p.x >= a.x) Switch(1, p);
        if (p.x < a.x - threshold) Switch(-1, p);
    } else {
        if (p.x <= a.x) Switch(-1, p);
        if (p.x > a.x + threshold) Switch(1, p);
    }
}

void DynamicGameControlsView::Switch(int movement, engine::Vector2 position) {
    // Drags repeat the same movement many times; the stick call then returns early, while the axis
    // and the marker's position are still refreshed.
    SwitchStick(movement, false);
    if (_inputService) _inputService->SetHorizontalAxis(static_cast<float>(movement));
    // Callers pass only 1 or -1, so anything not positive means left.
    const auto& on = movement > 0 ? moveRightGameGameButtonView : moveLeftGameGameButtonView;
    const auto& off = movement > 0 ? moveLeftGameGameButtonView : moveRightGameGameButtonView;
    Activate(on);
    Deactivate(off);
    PlaceMarker(on, position);
}

void DynamicGameControlsView::OnPointerUp(const engine::PointerEventData& data) {
    // Each side is reset only by its own tracked finger; lifting another one leaves the axis as it
    // is.
    if (_rightSidePointer && data.pointerId == *_rightSidePointer) {
        _rightSidePointer.reset();
        if (_inputService) _inputService->SetVerticalAxis(0.0f);
        Deactivate(jumpGameGameButtonView);
    }
    if (_leftSidePointer && data.pointerId == *_leftSidePointer) {
        _leftSidePointer.reset();
        _run.leftSidePointerPressPosition = {0.0f, 0.0f};
        if (_inputService) _inputService->SetHorizontalAxis(0.0f);
        Deactivate(moveLeftGameGameButtonView);
        Deactivate(moveRightGameGameButtonView);
        SwitchStick(0, false);
    }
}

void DynamicGameControlsView::SwitchStick(int movement, bool useDelay) {
    // Stops repeated calls from restarting the tweens. With the graphics off, the last movement is
    // not updated either.
    if (!showStickGraphics || movement == _run.lastStickMovement) return;
    // An old slide would compete with the new one for the knob's x.
    _stickMovementTween.Kill();
    engine::UiImage* base = _backgroundImage.get();
    engine::UiImage* knob = _foregroundImage.get();
    const InputSettings& settings = Settings();
    const float baseWidth = base && base->rectTransform() ? base->rectTransform()->width() : 0.0f;
    const float knobWidth = knob && knob->rectTransform() ? knob->rectTransform()->width() : 0.0f;
    // The travel that brings the knob's edge to the base's edge when both are centred: widths of
    // 200 and 80 give 100 - 40 = 60, so 60 for right and -60 for left. A missing image counts as
    // width 0.
    const float targetX = (baseWidth * 0.5f - knobWidth * 0.5f) * static_cast<float>(movement);
    // Starting from rest: both images fade in while the knob slides out.
    if (movement != 0 && _run.lastStickMovement == 0) {
        _stickBackgroundFadeTween.Kill();
        _stickForegroundFadeTween.Kill();
        _stickBackgroundFadeTween = engine::Tweens::Fade(base, 0.5f, settings.StickFadeInOutDuration());
        _stickForegroundFadeTween =
            engine::Tweens::Fade(knob, settings.ForegroundStickAlpha(), settings.StickFadeInOutDuration());
        // Only the knob's fade waits; the base's fade and the slide are not delayed.
        if (useDelay) _stickForegroundFadeTween.Delay(settings.StickToggleDelay());
        if (knob)
            _stickMovementTween =
                engine::Tweens::LocalMoveX(knob->transform(), targetX, settings.StickToggleDuration());
    } else if (movement != 0) {
        // A change of direction while the stick is showing: the fades are left alone and the knob
        // crosses over with a duration of its own.
        if (knob)
            _stickMovementTween =
                engine::Tweens::LocalMoveX(knob->transform(), targetX, settings.ChangedDirectionStickToggleDuration());
    } else {
        // Back to rest: both images fade out and no slide to the centre is started, so the next
        // slide begins from wherever the knob was left.
        _stickBackgroundFadeTween.Kill();
        _stickForegroundFadeTween.Kill();
        _stickBackgroundFadeTween = engine::Tweens::Fade(base, 0.0f, settings.StickFadeInOutDuration());
        _stickForegroundFadeTween = engine::Tweens::Fade(knob, 0.0f, settings.StickFadeInOutDuration());
    }
    // Written last, because the branches above compare with the previous movement.
    _run.lastStickMovement = movement;
}

} // namespace Game
