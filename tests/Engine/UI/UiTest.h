/*
 * Shared base for interface tests: a small screen, builders for canvases and rectangles, and
 * pointer input fed frame by frame. Press, Move and Release merely queue events; a hook in the
 * platform stage passes the queue to Input when the next frame runs. Probe components write what
 * they receive into the fixture's trace, so a test can compare a whole sequence of events as
 * strings.
 */
#pragma once

#include "Support/EngineTest.h"

#include <functional>
#include <string>
#include <vector>

#include "Engine/Input/Input.h"
#include "Engine/Loop/Application.h"
#include "Engine/Loop/MainLoop.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/HitTester.h"
#include "Engine/UI/PointerHandlers.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UI.h"
#include "Engine/UI/UiComponents.h"
#include "Engine/UI/UiImage.h"

namespace ui_test {

using engine::GameObject;
using engine::PointerEventData;
using engine::Vector2;

// Writes every element event it receives as "<label>.<event>" (drags and releases with what they
// hit: "a.Drag@b", "a.Up@-").
class Probe : public engine::ComponentOf<Probe>,
              public engine::IPointerDownHandler,
              public engine::IPointerUpHandler,
              public engine::IPointerClickHandler,
              public engine::IPointerEnterHandler,
              public engine::IPointerExitHandler,
              public engine::IBeginDragHandler,
              public engine::IDragHandler,
              public engine::IEndDragHandler {
public:
    Probe() = default;
    Probe(std::string label_, std::vector<std::string>* trace_) : label(std::move(label_)), trace(trace_) {}

    std::string label;
    // Not owned, so the vector must outlive the probe. Null switches off the text lines, while
    // received still fills.
    std::vector<std::string>* trace = nullptr;
    std::vector<PointerEventData> received;

    // The data is stored before the trace is looked at. With withHit the line also names the
    // object under the pointer, or "-" when there is none.
    void Note(const char* what, const PointerEventData& data, bool withHit = false) {
        received.push_back(data);
        if (!trace) return;
        std::string line = label + "." + what;
        if (withHit) {
            const GameObject* hit = data.currentHit.gameObject.get();
            line += "@" + (hit ? hit->name() : std::string("-"));
        }
        trace->push_back(line);
    }
    void OnPointerDown(const PointerEventData& d) override { Note("Down", d); }
    void OnPointerUp(const PointerEventData& d) override { Note("Up", d, true); }
    void OnClick(const PointerEventData& d) override { Note("Click", d); }
    void OnPointerEnter(const PointerEventData& d) override { Note("Enter", d); }
    void OnPointerExit(const PointerEventData& d) override { Note("Exit", d); }
    void OnBeginDrag(const PointerEventData& d) override { Note("BeginDrag", d); }
    void OnDrag(const PointerEventData& d) override { Note("Drag", d, true); }
    void OnEndDrag(const PointerEventData& d) override { Note("EndDrag", d); }
};

// A clean engine with a 200x100 screen and the interface installed. Pointer events queued with
// Press/Move/Release reach Input at the next frame's platform stage, as the platform's would.
class UiTest : public testing_support::EngineTest {
protected:
    // The screen size and the component types are set after the base SetUp, on the engine it has
    // prepared.
    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::SetSize(200, 100);
        engine::RegisterUiComponents();
        // The hook captures this, so the subscription is kept in _feed and must end before the
        // fixture does.
        _feed = engine::MainLoop::Get().AddHook(engine::LoopStage::PlatformEvents, 0, [this] {
            for (const auto& event : _queued) engine::Input::PushPointer(event);
            // Without this the same events would be pushed again on the following frame.
            _queued.clear();
            // The member is emptied before the call, so the action runs once and may itself set a
            // new platformAction for a later frame.
            if (auto action = std::exchange(platformAction, nullptr)) action();
        });
    }
    // The hook goes before the base takes the engine down.
    void TearDown() override {
        _feed.Unsubscribe();
        EngineTest::TearDown();
    }

    void Queue(int id, engine::PointerKind kind, float x, float y) { _queued.push_back({id, kind, {x, y}, 0}); }
    void Press(int id, float x, float y) { Queue(id, engine::PointerKind::Press, x, y); }
    void Move(int id, float x, float y) { Queue(id, engine::PointerKind::Move, x, y); }
    void Release(int id, float x, float y) { Queue(id, engine::PointerKind::Release, x, y); }
    void Frame() { RunFrames(1); }

    // The hit tester sits on the canvas object itself, where a test can fetch it from the canvas
    // to switch it off.
    static engine::Canvas* MakeCanvas(std::string name = "Canvas", int sortingOrder = 0) {
        GameObject* object = GameObject::Create(std::move(name));
        auto* canvas = object->AddComponent<engine::Canvas>();
        canvas->sortingOrder = sortingOrder;
        object->AddComponent<engine::HitTester>();
        return canvas;
    }

    // An object under `parent` covering screen pixels [x, x + w) x [y, y + h) (origin bottom-left),
    // anchored to its parent's bottom-left corner.
    static GameObject* MakeRect(engine::Component* parent, std::string name, float x, float y, float w, float h) {
        GameObject* object = GameObject::Create(std::move(name));
        object->transform()->SetParent(parent->transform(), false);
        auto* rect = object->AddComponent<engine::RectTransform>();
        // With anchors and pivot in one point, sizeDelta is the plain size and the position is the
        // bottom-left corner.
        rect->anchorMin = rect->anchorMax = rect->pivot = Vector2::zero;
        rect->sizeDelta = {w, h};
        // A layout pass comes first so that the position is set against a parent rectangle that is
        // already worked out. SetPosition takes world coordinates, so on an unscaled canvas x and
        // y are screen pixels however deep the parent lies, not offsets from it.
        engine::UI::Layout();
        rect->SetPosition({x, y, 0});
        return object;
    }

    static engine::UiImage* MakePanel(engine::Component* parent, std::string name, float x, float y, float w, float h,
                                      engine::Color color = engine::Color::white) {
        auto* image = MakeRect(parent, std::move(name), x, y, w, h)->AddComponent<engine::UiImage>();
        image->color = color;
        return image;
    }

    // Not static like the builders above, because the probe gets the address of this fixture's
    // trace.
    Probe* AddProbe(GameObject* object, std::string label) {
        return object->AddComponent<Probe>(std::move(label), &trace);
    }

    static std::string HitName(float x, float y) {
        const GameObject* hit = engine::UI::HitTest({x, y}).gameObject.get();
        return hit ? hit->name() : "-";
    }

    std::vector<std::string> trace;
    // Runs once at the next frame's platform stage, after the queued pointer events.
    std::function<void()> platformAction;

private:
    // Events wait here, in the order they were queued, until the hook sends them.
    std::vector<engine::PointerEvent> _queued;
    engine::Subscription _feed;
};

} // namespace ui_test
