/*
 * These tests check which handlers receive pointer events and in what order. Press, Move and
 * Release queue input, Frame dispatches it, and probes on the panels append lines such as
 * "a.Drag@B" to the shared trace, where the part after @ names the element under the pointer and
 * "-" means none. A press captures its pointer for the element it found until release, loss of
 * focus, or the handler's deactivation or destruction. Because the trace builds up, tests clear it
 * before each step they want to look at alone.
 */
#include "UiTest.h"

#include <stdexcept>

#include "Engine/Objects/ObjectSystem.h"
#include "Engine/UI/Button.h"

namespace ui_test {
namespace {

using Trace = std::vector<std::string>;

class Dispatch : public UiTest {
protected:
    // Two side-by-side panels, "A" over x [0, 50) and "B" over x [100, 150), each with a probe.
    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeCanvas();
        a = MakePanel(canvas, "A", 0, 0, 50, 100)->gameObject();
        b = MakePanel(canvas, "B", 100, 0, 50, 100)->gameObject();
        probeA = AddProbe(a, "a");
        probeB = AddProbe(b, "b");
    }

    // SetUp fills these in again for each test. The objects belong to the engine, so the fixture
    // only points at them.
    engine::Canvas* canvas = nullptr;
    GameObject* a = nullptr;
    GameObject* b = nullptr;
    Probe* probeA = nullptr;
    Probe* probeB = nullptr;
};

TEST_F(Dispatch, APressedPointerStaysWithItsElementWhereverItGoes) {
    Press(0, 10, 10);
    Frame();
    EXPECT_EQ(trace, (Trace{"a.Enter", "a.Down"}));
    EXPECT_TRUE(engine::UI::IsCaptured(0));

    trace.clear();
    // Both moves fall in one frame and are still dispatched one by one; merging them would lose
    // b.Enter and b.Exit. B ends at x 150, so 180 is over nothing.
    Move(0, 120, 10); // over B
    Move(0, 180, 10); // over nothing
    Frame();
    // Enter and exit follow the pointer; drags stay with the press.
    EXPECT_EQ(trace, (Trace{"a.Exit", "b.Enter", "a.BeginDrag", "a.Drag@B", "b.Exit", "a.Drag@-"}));

    trace.clear();
    Release(0, 130, 10);
    Frame();
    EXPECT_EQ(trace, (Trace{"a.Up@B", "a.EndDrag"})) << "released over B: A gets the release and no click";
    EXPECT_FALSE(engine::UI::IsCaptured(0));
    // The release data carries the position where the pointer went up, not where it was pressed.
    EXPECT_EQ(probeA->received.back().position, Vector2(130, 10));
    EXPECT_EQ(probeA->received.back().currentHit.screenPosition, Vector2(130, 10));
}

TEST_F(Dispatch, ClickNeedsTheReleaseOverTheElementThePressFound) {
    struct Case {
        const char* what;
        Vector2 release;
        bool click;
    };
    // The press is at (10, 10) in each case, and A covers x 0 to 50. A release at x 75 falls in
    // the gap before B, which starts at 100.
    const Case cases[] = {
        {"released where pressed", {10, 10}, true},    {"released elsewhere on it", {45, 90}, true},
        {"released on a child of it", {25, 25}, true}, {"released on another element", {110, 10}, false},
        {"released over nothing", {75, 10}, false},
    };
    // The child has an image but no handler, so a release at (25, 25) hits the child and the click
    // still goes to A.
    MakePanel(a->GetComponent<engine::RectTransform>(), "AChild", 20, 20, 10, 10);
    for (const Case& c : cases) {
        trace.clear();
        Press(-1, 10, 10);
        Move(-1, c.release.x, c.release.y);
        Release(-1, c.release.x, c.release.y);
        Frame();
        const bool clicked = std::find(trace.begin(), trace.end(), "a.Click") != trace.end();
        EXPECT_EQ(clicked, c.click) << c.what;
        // Matched by prefix because the text after @ changes with the release point. Exactly one
        // is expected, whether or not a click follows.
        EXPECT_EQ(std::count_if(trace.begin(), trace.end(), [](const std::string& s) { return s.starts_with("a.Up"); }),
                  1)
            << c.what << ": the release always reaches the pressed element";
    }
}

TEST_F(Dispatch, EachKindGoesToTheNearestAncestorThatHandlesIt) {
    // Root (up) > Middle (down, drag) > Leaf (image only).
    class DownDrag : public engine::ComponentOf<DownDrag>,
                     public engine::IPointerDownHandler,
                     public engine::IDragHandler {
    public:
        // A local class cannot reach the fixture's trace member, so each component is handed a
        // pointer to it below.
        Trace* trace = nullptr;
        void OnPointerDown(const PointerEventData&) override { trace->push_back("middle.Down"); }
        void OnDrag(const PointerEventData&) override { trace->push_back("middle.Drag"); }
    };
    class Up : public engine::ComponentOf<Up>, public engine::IPointerUpHandler {
    public:
        Trace* trace = nullptr;
        void OnPointerUp(const PointerEventData&) override { trace->push_back("root.Up"); }
    };
    GameObject* root = MakeRect(canvas, "Root", 0, 0, 200, 100);
    GameObject* middle = MakeRect(root->transform(), "Middle", 60, 0, 30, 100);
    MakePanel(middle->transform(), "Leaf", 60, 0, 30, 100);
    root->AddComponent<Up>()->trace = &trace;
    middle->AddComponent<DownDrag>()->trace = &trace;
    // A disabled handler is no handler: the search goes past it.
    auto* skipped = middle->AddComponent<Up>();
    skipped->trace = &trace;
    // Middle now has an up handler nearer to the leaf than Root's. If it were not skipped, the
    // trace would end in "middle.Up" handling under the name "root.Up" twice or from the wrong
    // object, so only one entry may appear.
    skipped->SetEnabled(false);

    Press(0, 70, 50);
    // A move of a single pixel is enough to start the drag here.
    Move(0, 71, 50);
    Release(0, 71, 50);
    Frame();
    EXPECT_EQ(trace, (Trace{"middle.Down", "middle.Drag", "root.Up"}));
}

TEST_F(Dispatch, TwoFingersAreCapturedIndependently) {
    auto* buttonA = a->AddComponent<engine::Button>();
    auto* buttonB = b->AddComponent<engine::Button>();
    int clicksA = 0, clicksB = 0;
    auto subA = buttonA->onClick.Subscribe([&] { ++clicksA; });
    auto subB = buttonB->onClick.Subscribe([&] { ++clicksB; });

    Press(0, 10, 10);
    Press(1, 110, 10);
    Frame();
    // The moves of the two pointers are interleaved so that state kept for one and used for the
    // other would show up as a wrong or missing entry.
    Move(1, 120, 20);
    Move(0, 20, 20);
    Move(1, 130, 30);
    Frame();
    Release(1, 130, 30);
    Frame();
    EXPECT_TRUE(engine::UI::IsCaptured(0));
    EXPECT_FALSE(engine::UI::IsCaptured(1));
    Release(0, 20, 20);
    Frame();

    // Events follow the order of the input: B moves first and so begins its drag first, and each
    // pointer gets BeginDrag once, before its first Drag. On release the order is Up, Click,
    // EndDrag, Exit.
    EXPECT_EQ(trace, (Trace{"a.Enter", "a.Down", "b.Enter", "b.Down", "b.BeginDrag", "b.Drag@B", "a.BeginDrag",
                            "a.Drag@A", "b.Drag@B", "b.Up@B", "b.Click", "b.EndDrag", "b.Exit", "a.Up@A", "a.Click",
                            "a.EndDrag", "a.Exit"}));
    for (const auto& data : probeA->received) EXPECT_EQ(data.pointerId, 0);
    for (const auto& data : probeB->received) EXPECT_EQ(data.pointerId, 1);
    // The button sits on the same object as the probe, and both get the click.
    EXPECT_EQ(clicksA, 1);
    EXPECT_EQ(clicksB, 1);
}

TEST_F(Dispatch, LosingFocusReleasesEveryPressedPointerWithoutAClick) {
    struct Case {
        const char* what;
        bool duringPlatformEvents;
    };
    // The platform reports focus during its stage; a report between frames must not leave the
    // pointer held either (its cancel is gone with the next frame's input).
    for (const Case c : {Case{"during the platform stage", true}, Case{"between frames", false}}) {
        trace.clear();
        Press(0, 10, 10);
        Press(1, 110, 10);
        Frame();
        if (c.duringPlatformEvents) {
            // Run from inside the next frame, in its platform stage, whereas the other case
            // reports the loss before that frame starts.
            platformAction = [] { engine::MainLoop::Get().NotifyFocus(false); };
        } else {
            engine::MainLoop::Get().NotifyFocus(false);
        }
        Frame();
        // Each pointer gets its Up and Exit with no Click, although both are still over the
        // element they pressed.
        EXPECT_EQ(trace, (Trace{"a.Enter", "a.Down", "b.Enter", "b.Down", "a.Up@A", "a.Exit", "b.Up@B", "b.Exit"}))
            << c.what;
        EXPECT_FALSE(engine::UI::IsCaptured(0));
        EXPECT_FALSE(engine::UI::IsCaptured(1));
        // Focus is given back so that the next case starts from the normal state.
        engine::MainLoop::Get().NotifyFocus(true);
    }
}

TEST_F(Dispatch, AHandlerThatGoesInactiveOrIsDestroyedGetsItsReleaseAtOnce) {
    struct Case {
        const char* what;
        std::function<void(GameObject& handler, GameObject& holder)> act;
        // Set where the action takes effect only once pending destroys are flushed; deactivation
        // takes effect at once.
        bool flush;
    };
    const std::vector<Case> cases = {
        {"the handler's object deactivated", [](GameObject& handler, GameObject&) { handler.SetActive(false); }, false},
        {"an ancestor deactivated", [](GameObject&, GameObject& holder) { holder.SetActive(false); }, false},
        {"the handler's object destroyed", [](GameObject& handler, GameObject&) { engine::Destroy(&handler); }, true},
    };
    for (const Case& c : cases) {
        trace.clear();
        // A parent above the handler, so that a case can deactivate an ancestor and leave the
        // handler's own active flag alone.
        GameObject* holder = MakeRect(canvas, "Holder", 0, 0, 200, 100);
        // The handler has no image of its own: its child is what the pointer hits.
        GameObject* handler = MakeRect(holder->transform(), "Handler", 60, 0, 30, 100);
        MakePanel(handler->transform(), "Hit", 60, 0, 30, 100);
        AddProbe(handler, "h");
        Press(0, 70, 50);
        Frame();
        // The press must have reached the handler through its child, or the release expected below
        // would prove nothing.
        ASSERT_EQ(trace, (Trace{"h.Enter", "h.Down"})) << c.what;

        trace.clear();
        c.act(*handler, *holder);
        if (c.flush) {
            EXPECT_TRUE(trace.empty()) << c.what << ": destruction waits for the flush";
            engine::ObjectSystem::Get().FlushDestroys();
        }
        // No frame has run since the action, so the release comes from the deactivation or the
        // flush itself. It names no element under the pointer.
        EXPECT_EQ(trace, (Trace{"h.Up@-"})) << c.what;

        // The finger's own release later reaches no one.
        trace.clear();
        // Made active again so that the later move and release are over a live handler; a second
        // Up would then mean the capture had survived. After a flush the handler no longer exists
        // and must not be touched.
        if (!c.flush) {
            handler->SetActive(true);
            holder->SetActive(true);
        }
        Move(0, 72, 50);
        Release(0, 72, 50);
        Frame();
        EXPECT_EQ(std::count_if(trace.begin(), trace.end(), [](const std::string& s) { return s.starts_with("h.Up"); }),
                  0)
            << c.what;
        // Removes this case's objects, or the next case's press would find them still on the
        // canvas.
        engine::Destroy(holder);
        engine::ObjectSystem::Get().FlushDestroys();
    }
}

TEST_F(Dispatch, DraggingEndsWithTheReleaseWhenTheDragHandlerIsDeactivated) {
    Press(0, 10, 10);
    Move(0, 20, 10);
    Frame();
    trace.clear();
    // No frame follows: deactivation alone has to send the release first and then the end of the
    // drag.
    a->SetActive(false);
    EXPECT_EQ(trace, (Trace{"a.Up@-", "a.EndDrag"}));
}

TEST_F(Dispatch, AThrowingHandlerIsLoggedAndTheOtherPointersCarryOn) {
    class Thrower : public engine::ComponentOf<Thrower>, public engine::IPointerDownHandler {
    public:
        void OnPointerDown(const PointerEventData&) override { throw std::runtime_error("handler broke"); }
    };
    // Added to B beside its probe, so the trace also shows that a throwing handler does not keep
    // the other handler on the same object from its event.
    b->AddComponent<Thrower>();
    engine::LogCapture log;
    // The pointer that meets the throwing handler is queued first, so A's events can only appear
    // if dispatch goes on after the exception.
    Press(1, 110, 10);
    Press(0, 10, 10);
    Frame();
    EXPECT_TRUE(log.Contains("handler broke", engine::LogLevel::Exception));
    EXPECT_EQ(trace, (Trace{"b.Enter", "b.Down", "a.Enter", "a.Down"}));
}

} // namespace
} // namespace ui_test
