/*
 * These tests drive buttons, toggles and scroll areas with simulated pointer input and check what
 * they report or move. Input is queued and takes effect when a frame runs, so where a test needs a
 * change between press and release it runs a frame on each side. Tests that loop over cases build
 * a new canvas for each one and destroy all objects at the end, so that no case's elements lie
 * over the next one's.
 */
#include "UiTest.h"

#include "Engine/Objects/ObjectSystem.h"
#include "Engine/Scenes/CallbackList.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/ScrollArea.h"
#include "Engine/UI/Toggle.h"

namespace ui_test {
namespace {

using engine::Button;
using engine::CanvasGroup;
using engine::Toggle;

class Elements : public UiTest {
protected:
    // Press and release are queued together and handled in a single frame, at the same point, so
    // this counts as a full click.
    void Click(float x, float y) {
        Press(-1, x, y);
        Release(-1, x, y);
        Frame();
    }
};

TEST_F(Elements, AButtonClicksOnlyWhileEffectivelyInteractableAtPressAndRelease) {
    struct Case {
        const char* what;
        // Applied before the press and while the button is held. The second argument is the parent
        // object, which has no CanvasGroup until a case adds one.
        std::function<void(Button&, GameObject& group)> beforePress;
        std::function<void(Button&, GameObject& group)> beforeRelease;
        int clicks;
    };
    auto none = [](Button&, GameObject&) {};
    const std::vector<Case> cases = {
        {"interactable", none, none, 1},
        {"own flag off", [](Button& b, GameObject&) { b.interactable = false; }, none, 0},
        {"component disabled", [](Button& b, GameObject&) { b.SetEnabled(false); }, none, 0},
        {"group above not interactable",
         [](Button&, GameObject& g) { g.AddComponent<CanvasGroup>()->interactable = false; }, none, 0},
        {"group above not interactable, but the button's group ignores its parents",
         [](Button& b, GameObject& g) {
             g.AddComponent<CanvasGroup>()->interactable = false;
             // The button's own group stops the search upwards, so the parent's flag no longer
             // counts and the click goes through.
             b.gameObject()->AddComponent<CanvasGroup>()->ignoreParents = true;
         },
         none, 1},
        {"turned off while held", none, [](Button& b, GameObject&) { b.interactable = false; }, 0},
        {"turned on while held", [](Button& b, GameObject&) { b.interactable = false; },
         [](Button& b, GameObject&) { b.interactable = true; }, 0},
        {"group turned off while held", none,
         [](Button&, GameObject& g) { g.AddComponent<CanvasGroup>()->interactable = false; }, 0},
    };
    for (const Case& c : cases) {
        engine::Canvas* canvas = MakeCanvas();
        GameObject* group = MakeRect(canvas, "Group", 0, 0, 200, 100);
        auto* button = MakePanel(group->transform(), "Button", 10, 10, 50, 20)->gameObject()->AddComponent<Button>();
        int clicks = 0;
        auto subscription = button->onClick.Subscribe([&] { ++clicks; });

        c.beforePress(*button, *group);
        Press(0, 20, 20);
        // The press has to be dispatched before the next change; without this frame both changes
        // would come before either event, and "turned on while held" would look like a button that
        // was on all along.
        Frame();
        c.beforeRelease(*button, *group);
        Release(0, 20, 20);
        Frame();
        EXPECT_EQ(clicks, c.clicks) << c.what;
        // Without this the old button would stay in the scene at the same place as the next one.
        engine::ObjectSystem::Get().DestroyAll();
    }
}

TEST_F(Elements, AToggleReportsEveryChangeFromClicksAndCodeButNotRepeatsOrSilentSets) {
    engine::Canvas* canvas = MakeCanvas();
    auto* toggle = MakePanel(canvas, "Toggle", 10, 10, 20, 20)->gameObject()->AddComponent<Toggle>();
    std::vector<bool> changes;
    auto subscription = toggle->onValueChanged.Subscribe([&](bool value) { changes.push_back(value); });
    // A new toggle starts on, and the expected list of changes below depends on that.
    ASSERT_TRUE(toggle->IsOn());

    Click(15, 15);
    EXPECT_FALSE(toggle->IsOn());
    Click(15, 15);
    toggle->SetIsOn(true);  // already on: nothing
    toggle->SetIsOn(false); // from code: reported
    // The second argument suppresses the report, while the state still changes.
    toggle->SetIsOn(true, false);
    EXPECT_TRUE(toggle->IsOn());
    // The two clicks give false and true, and the set to false from code gives the last entry. The
    // repeated set and the silent one add nothing.
    EXPECT_EQ(changes, (std::vector<bool>{false, true, false}));

    // The toggle is on at this point, so a click that got through would turn it off.
    toggle->interactable = false;
    Click(15, 15);
    EXPECT_TRUE(toggle->IsOn()) << "a non-interactable toggle ignores clicks";
}

TEST_F(Elements, ACopiedButtonKeepsItsAuthoredCallsPointingIntoTheCopyButNotTheListeners) {
    engine::Canvas* canvas = MakeCanvas();
    GameObject* panel = MakePanel(canvas, "Panel", 10, 10, 50, 20)->gameObject();
    GameObject* lamp = MakeRect(panel->transform(), "Lamp", 0, 0, 1, 1);
    auto* button = panel->AddComponent<Button>();
    // An authored call made of a target, a registered method and its argument; the 0 makes
    // SetActive switch the lamp off. The lamp is a child of the panel, so it is copied along with
    // it.
    button->onClick.calls().Add({lamp, engine::SceneCallbackRegistry::Find(typeid(GameObject), "SetActive"), 0});
    int heard = 0;
    auto subscription = button->onClick.Subscribe([&] { ++heard; });

    GameObject* copy = engine::Instantiate(panel, canvas->transform(), false);
    auto* copied = copy->GetComponent<Button>();
    // Listeners subscribed from code stay with the original, while the authored call is carried
    // over.
    EXPECT_EQ(copied->onClick.ListenerCount(), 0u);
    ASSERT_EQ(copied->onClick.calls().size(), 1u);

    Click(20, 20); // the copy is the later sibling, on top
    // The copy's call must act on the copy's own lamp. Had it kept the old target, the original
    // lamp would have gone off instead.
    EXPECT_FALSE(copy->transform()->GetChild(0)->gameObject()->activeSelf());
    EXPECT_TRUE(lamp->activeSelf());
    EXPECT_EQ(heard, 0);
}

TEST_F(Elements, DraggingAScrollAreaMovesItsContentWithinTheViewport) {
    struct Case {
        bool inertia;
        bool glides;
    };
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        engine::Canvas* canvas = MakeCanvas();
        GameObject* viewport = MakePanel(canvas, "Viewport", 0, 0, 100, 100)->gameObject();
        // 300 tall, its top level with the viewport's.
        GameObject* content = MakeRect(viewport->transform(), "Content", 0, -200, 100, 300);
        // Placed in screen coordinates over y 50 to 70, so the press at y 55 lands on it and not
        // directly on the viewport.
        MakePanel(content->transform(), "Item", 0, 50, 100, 20);
        auto* scroll = viewport->AddComponent<engine::ScrollArea>();
        scroll->content = content->GetComponent<engine::RectTransform>();
        // The drags below also move sideways by 30, which must then have no effect on x.
        scroll->horizontal = false;
        scroll->inertia = c.inertia;
        auto contentY = [&] { return content->transform()->position().y; };

        Press(0, 50, 55); // on the item: the drag still belongs to the scroll area above it
        Frame();
        Move(0, 80, 75);
        Frame();
        // The pointer went up from 55 to 75, so the content rises by 20 from -200. At 95 the total
        // is 40, which gives -160.
        EXPECT_FLOAT_EQ(contentY(), -180.0f);
        EXPECT_FLOAT_EQ(content->transform()->position().x, 0.0f) << "horizontal scrolling is off";
        Move(0, 80, 95);
        Frame();
        EXPECT_FLOAT_EQ(contentY(), -160.0f);
        Release(0, 80, 95);
        Frame();
        const float released = contentY();
        // Nothing is pressed during these frames, so a change in position can only come from the
        // glide.
        RunFrames(3);
        if (c.glides) EXPECT_GT(contentY(), released) << "inertia carries it on";
        else EXPECT_FLOAT_EQ(contentY(), released);

        // However far it is pushed, the content keeps covering the viewport.
        Press(0, 50, 10);
        // Content 300 tall in a viewport 100 tall can have its bottom anywhere from -200 to 0.
        // This push asks for far more than that and has to end at 0, and the one downwards at
        // -200.
        Move(0, 50, 1000);
        Release(0, 50, 1000);
        // Thirty frames give the content time to come to rest, which matters in the case with
        // inertia.
        RunFrames(30);
        EXPECT_FLOAT_EQ(contentY(), 0.0f);
        Press(0, 50, 90);
        Move(0, 50, -1000);
        Release(0, 50, -1000);
        RunFrames(30);
        EXPECT_FLOAT_EQ(contentY(), -200.0f);
        engine::ObjectSystem::Get().DestroyAll();
    }
}

} // namespace
} // namespace ui_test
