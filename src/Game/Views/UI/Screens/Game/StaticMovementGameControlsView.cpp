/*
 * Steers with one finger: OnPointerDown claims it, drags re-check what lies under it, and its
 * release stops the movement. UpdateButtonStates turns the hit object into -1, 0 or 1, and Show
 * applies that number to both buttons and the horizontal axis.
 */
#include "Game/Views/UI/Screens/Game/StaticMovementGameControlsView.h"

#include "Game/Services/Input/IInputService.h"

namespace Game {

void StaticMovementGameControlsView::Reflect(engine::ClassBuilder<StaticMovementGameControlsView>& type) {
    type.Bases<Arvix::Core::ArView>().Field("_inputService", &StaticMovementGameControlsView::_inputService,
                                            engine::Access::Private);
}

// The sign picks the lit button and the number itself becomes the axis: -1 lights left and
// unlights right, and 0 unlights both.
void StaticMovementGameControlsView::Show(int movement) {
    auto set = [](const engine::Ref<StaticGameButtonView>& button, bool active) {
        if (StaticGameButtonView* view = button.get()) {
            if (active) view->Activate();
            else view->Deactivate();
        }
    };
    set(leftButtonObject, movement < 0);
    set(rightButtonObject, movement > 0);
    if (_inputService) _inputService->SetHorizontalAxis(static_cast<float>(movement));
}

void StaticMovementGameControlsView::UpdateButtonStates(const engine::PointerEventData& data) {
    const engine::Ref<engine::GameObject>& hit = data.currentHit.gameObject;
    // The hit is tested first so that a finger over nothing does not match a touch object left
    // unset.
    if (hit && hit == leftButtonTouch) Show(-1);
    else if (hit && hit == rightButtonTouch) Show(1);
    else Show(0);
}

void StaticMovementGameControlsView::OnPointerDown(const engine::PointerEventData& data) {
    // Further fingers are ignored until the tracked one lifts.
    if (_run.isPressed) return;
    _run.isPressed = true;
    _run.pointerId = data.pointerId;
    UpdateButtonStates(data);
}

void StaticMovementGameControlsView::OnDrag(const engine::PointerEventData& data) {
    // A finger that already let go must not steer again.
    if (!_run.isPressed || data.pointerId != _run.pointerId) return;
    UpdateButtonStates(data);
}

void StaticMovementGameControlsView::OnPointerUp(const engine::PointerEventData& data) {
    if (data.pointerId != _run.pointerId) return;
    _run.isPressed = false;
    Show(0);
}

} // namespace Game
