/*
 * The view receives pointer events and keeps just two things between them: which finger it follows
 * and whether that finger is down. The drawn button and the touch area are separate references, so
 * the area that holds the jump need not match the sprite.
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

// A fixed jump button held by one finger at a time. Sliding off the touch area lets go of the
// jump, sliding back holds it again.
class StaticJumpControlsView : public engine::ComponentOf<StaticJumpControlsView, Arvix::Core::ArView>,
                               public engine::IPointerDownHandler,
                               public engine::IDragHandler,
                               public engine::IPointerUpHandler {
public:
    static void Reflect(engine::ClassBuilder<StaticJumpControlsView>& type);

    StaticJumpControlsView() = default;

    engine::Ref<StaticGameButtonView> jumpButtonObject;
    // Checked only during drags; when unset, the first drag of the tracked finger lets go of the
    // jump.
    engine::Ref<engine::GameObject> jumpButtonObjectTouch;

    void OnPointerDown(const engine::PointerEventData& data) override;
    void OnDrag(const engine::PointerEventData& data) override;
    void OnPointerUp(const engine::PointerEventData& data) override;

    // Means that a finger is being tracked, not that the jump is held: it stays true while the
    // finger has slid off.
    bool IsPressed() const { return _run.isPressed; }
    std::int32_t PointerId() const { return _run.pointerId; }

private:
    void Hold(bool held);

    // When null, the button still changes its sprite but no axis is set.
    engine::NotCopied<IInputService*> _inputService;
    struct Run {
        // Keeps the last finger's id after the release, so it describes a current press only while
        // isPressed is true.
        std::int32_t pointerId = 0;
        bool isPressed = false;
    };
    engine::NotCopied<Run> _run;

    BOOST_DESCRIBE_CLASS(StaticJumpControlsView, (), (jumpButtonObject, jumpButtonObjectTouch), (), ())
};

} // namespace Game
