/*
 * Draw and HitTest lay out the canvases and then collect a fresh UiTree, so neither relies on a
 * tree kept from an earlier call. Pointer events go to the one PointerDispatcher in UiState, which
 * keeps the captures between frames. DispatchFrame, run by the main-loop hook, ties layout and
 * dispatch together once a frame.
 */
#include "Engine/UI/UI.h"

#include <vector>

#include "Engine/Input/Input.h"
#include "Engine/Loop/MainLoop.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/PointerDispatcher.h"
#include "Engine/UI/UiDrawContext.h"
#include "Engine/UI/UiTree.h"

namespace engine {
namespace {

struct UiState : CurrentState<UiState> {
    static constexpr const char* AreaName = "the interface";
    PointerDispatcher dispatcher;
};

PointerDispatcher& Dispatcher() { return UiState::Get().dispatcher; }

// The main loop is given this address as the hook's key; the value is not read.
const char HookKey = 0;

} // namespace

void UI::Draw(Image& target) {
    if (target.Empty()) return;
    Layout();
    UiDrawContext context(target);
    const UiTree tree = UiTree::Collect();
    // Elements come in drawing order, so a later one paints over an earlier one where they
    // overlap.
    for (const UiTree::Element& element : tree.elements())
        if (!element.hiddenByToggle) element.graphic->Draw(context, element.groups.alpha);
}

PointerHit UI::HitTest(Vector2 screenPosition) {
    Layout();
    PointerHit hit;
    hit.screenPosition = screenPosition;
    // With nothing under the point, the hit still carries the screen position and gameObject keeps
    // its default.
    if (Graphic* graphic = UiTree::Collect().TopmostHit(screenPosition)) hit.gameObject = graphic->gameObject();
    return hit;
}

void UI::Layout() {
    for (Canvas* canvas : Canvas::RootCanvases()) canvas->Layout();
}

void UI::Dispatch(const PointerEvent& event) { Dispatcher().Handle(event); }

void UI::DispatchFrame() {
    Dispatcher().ReleaseLost();
    Layout();
    // A copy: a handler may feed Input.
    const auto span = Input::PointerEvents();
    const std::vector<PointerEvent> events(span.begin(), span.end());
    for (const PointerEvent& event : events) Dispatcher().Handle(event);
    // Input is asked only now, after the handlers have run, so a pointer they let go of through
    // Input counts as unpressed.
    Dispatcher().ReleaseUnpressed(Input::PressedPointers());
}

void UI::ReleaseLostCaptures() { Dispatcher().ReleaseLost(); }

bool UI::IsCaptured(int pointerId) { return Dispatcher().IsCaptured(pointerId); }

void UI::ForgetCaptures() { Dispatcher().Clear(); }

void UI::EnsureInstalled() {
    // Registration may run before any engine exists; the first canvas then installs it.
    MainLoop* loop = MainLoop::Find();
    if (loop) loop->AddLastingHook(&HookKey, LoopStage::InterfaceDispatch, 0, [] { DispatchFrame(); });
}

std::unique_ptr<AreaState> UI::NewState() { return std::make_unique<UiState>(); }

} // namespace engine
