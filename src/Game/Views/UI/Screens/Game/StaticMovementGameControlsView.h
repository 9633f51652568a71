/*
 * Each side has a drawn button and a separate touch object: the touch objects decide the
 * direction, and the buttons only show it. The state kept between events is the tracked finger's
 * id and whether it is down; the direction is not stored but worked out again from the hit on each
 * press and drag.
 */
#pragma once

#include <cstdint>

#include <boost/describe/class.hpp>

#include "Arvix/Core/ArView.h"
#include "Engine/Core/NotCopied.h"
#include "Engine/Objects/ComponentOf.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reflection/ClassBuilder.h"
#include "Engine/Scenes/RefJson.h"
#include "Engine/UI/PointerHandlers.h"
#include "Game/Views/UI/Screens/Game/StaticGameButtonView.h"

namespace Game {

class IInputService;

// A fixed left and right button steered by one finger, which may slide from one to the other
// without lifting.
class StaticMovementGameControlsView : public engine::ComponentOf<StaticMovementGameControlsView, Arvix::Core::ArView>,
                                       public engine::IPointerDownHandler,
                                       public engine::IDragHandler,
                                       public engine::IPointerUpHandler {
public:
    static void Reflect(engine::ClassBuilder<StaticMovementGameControlsView>& type);

    StaticMovementGameControlsView() = default;

    // May be left empty; the axis is still set, only without a lit button.
    engine::Ref<StaticGameButtonView> leftButtonObject;
    engine::Ref<StaticGameButtonView> rightButtonObject;
    // Compared with the object under the finger; an empty one is never matched, so its side cannot
    // be steered.
    engine::Ref<engine::GameObject> leftButtonTouch;
    engine::Ref<engine::GameObject> rightButtonTouch;

    void OnPointerDown(const engine::PointerEventData& data) override;
    void OnDrag(const engine::PointerEventData& data) override;
    void OnPointerUp(const engine::PointerEventData& data) override;

    // Lights the button under the finger and pushes its direction; neither button: no movement.
    void UpdateButtonStates(const engine::PointerEventData& data);

    // Stays true while the finger rests between the buttons and the movement is 0.
    bool IsPressed() const { return _run.isPressed; }
    std::int32_t PointerId() const { return _run.pointerId; }

private:
    void Show(int movement);

    // When null, the buttons still light up but no movement is pushed.
    engine::NotCopied<IInputService*> _inputService;
    struct Run {
        bool isPressed = false;
        // Not cleared on release; it names the current finger only while isPressed is true.
        std::int32_t pointerId = 0;
    };
    engine::NotCopied<Run> _run;

    BOOST_DESCRIBE_CLASS(StaticMovementGameControlsView, (),
                         (leftButtonObject, rightButtonObject, leftButtonTouch, rightButtonTouch), (), ())
};

} // namespace Game
