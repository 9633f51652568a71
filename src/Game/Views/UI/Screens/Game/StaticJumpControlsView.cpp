/*
 * Follows one finger from press to release. OnPointerDown claims it, OnDrag and OnPointerUp
 * compare ids with it, and all of them act through Hold, which keeps the button's sprite and the
 * vertical axis in step.
 */
#include "Game/Views/UI/Screens/Game/StaticJumpControlsView.h"

#include "Game/Services/Input/IInputService.h"

namespace Game {

void StaticJumpControlsView::Reflect(engine::ClassBuilder<StaticJumpControlsView>& type) {
    type.Bases<Arvix::Core::ArView>().Field("_inputService", &StaticJumpControlsView::_inputService,
                                            engine::Access::Private);
}

void StaticJumpControlsView::Hold(bool held) {
    if (StaticGameButtonView* button = jumpButtonObject.get()) {
        if (held) button->Activate();
        else button->Deactivate();
    }
    if (_inputService) _inputService->SetVerticalAxis(held ? 1.0f : 0.0f);
}

void StaticJumpControlsView::OnPointerDown(const engine::PointerEventData& data) {
    // A second finger is dropped, not queued: it does not take over when the first one lifts.
    if (_run.isPressed) return;
    _run.isPressed = true;
    _run.pointerId = data.pointerId;
    Hold(true);
}

void StaticJumpControlsView::OnDrag(const engine::PointerEventData& data) {
    // A finger that already let go must not take the jump back.
    if (!_run.isPressed || data.pointerId != _run.pointerId) return;
    // An unset touch object must not match a drag over nothing, where both references would be
    // empty.
    const bool onButton = jumpButtonObjectTouch && data.currentHit.gameObject == jumpButtonObjectTouch;
    Hold(onButton);
}

void StaticJumpControlsView::OnPointerUp(const engine::PointerEventData& data) {
    if (data.pointerId != _run.pointerId) return;
    _run.isPressed = false;
    Hold(false);
}

} // namespace Game
