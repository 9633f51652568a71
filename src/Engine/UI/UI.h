#pragma once

#include <memory>

#include "Engine/Core/AreaState.h"
#include "Engine/Input/PointerEvent.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Render/Image.h"
#include "Engine/UI/PointerEventData.h"

namespace engine {

// The interface as a whole: layout, drawing, hit testing and pointer dispatch.
//
// Each frame at the interface-dispatch stage, the frame's pointer events go to the elements one
// at a time in arrival order (see PointerDispatcher). The hook is installed, once per engine
// context, by the first canvas that becomes enabled, or by RegisterUiComponents while one lives.
class UI {
public:
    // Draws every live root canvas over what the image already holds, the screen mapped onto the
    // whole image. The renderer calls this after the scene.
    static void Draw(Image& target);

    // The topmost element under a screen point that takes hits (after a layout pass).
    static PointerHit HitTest(Vector2 screenPosition);

    // Places the root canvases over the screen and keeps anchored elements in place.
    static void Layout();

    // One pointer event, now.
    static void Dispatch(const PointerEvent& event);
    // The interface-dispatch stage: handlers that lost their hold get their release, layout, this
    // frame's pointer events in order, then a release for every captured pointer that Input no
    // longer holds (a cancel that never arrived must not leave a stick pushed).
    static void DispatchFrame();

    // Releases the captured handlers whose object went inactive or is being destroyed. Elements
    // call it when they are disabled.
    static void ReleaseLostCaptures();
    static bool IsCaptured(int pointerId);
    // Forgets every captured pointer without telling the handlers: an engine context's end does
    // so before the objects go, so that no release reaches a handler being torn down.
    static void ForgetCaptures();

    static void EnsureInstalled();
    // The pointer captures, owned by the engine context.
    static std::unique_ptr<AreaState> NewState();
};

} // namespace engine
