/*
 * Checks which element the interface reports under a point. Each test builds canvases and panels
 * with the UiTest helpers, then asks HitName for the name of the hit object. The first test fixes
 * the draw order that decides between overlapping elements. The second applies one change at a
 * time to a fixed stack and expects the hit either to stay on the front element or to fall through
 * to what lies below.
 */
#include "UiTest.h"

#include "Engine/Objects/ObjectSystem.h"
#include "Engine/UI/CanvasGroup.h"

namespace ui_test {
namespace {

using engine::CanvasGroup;

class HitTest : public UiTest {};

TEST_F(HitTest, TopmostIsTheLastDrawnAcrossSiblingsChildrenAndCanvasOrder) {
    // Created first but sorted above: canvases go by sortingOrder, not creation.
    engine::Canvas* top = MakeCanvas("Top", 5);
    engine::Canvas* bottom = MakeCanvas("Bottom", 0);
    engine::UiImage* back = MakePanel(bottom, "Back", 0, 0, 100, 100);
    MakePanel(back, "BackChild", 10, 10, 30, 30);
    // Front covers [20, 70) x [0, 50) and BackChild [10, 40) on both axes, so (25, 25) lies in
    // both and (15, 35) in BackChild but not in Front.
    MakePanel(bottom, "Front", 20, 0, 50, 50);
    MakePanel(top, "Overlay", 60, 60, 20, 20);

    struct Case {
        float x, y;
        const char* expected;
    };
    const Case cases[] = {
        {5, 5, "Back"},                               // only the first sibling
        {15, 35, "BackChild"},                        // a child draws over its parent
        {25, 25, "Front"},                            // a later sibling covers an earlier one's child
        {65, 65, "Overlay"},                          // the higher canvas wins
        {20, 0, "Front"},                             // bottom and left edges inside ...
        {69.9f, 49.9f, "Front"}, {69.9f, 50, "Back"}, // ... top and right edges outside
        {70, 10, "Back"},        {150, 50, "-"},
    };
    for (const Case& c : cases) EXPECT_EQ(HitName(c.x, c.y), c.expected) << c.x << "," << c.y;
}

TEST_F(HitTest, ElementsThatCannotTakeHitsLetThePointerThroughToTheOneBelow) {
    struct Case {
        const char* what;
        std::function<void(engine::Canvas&, GameObject& group, engine::UiImage& top)> change;
        const char* expected;
    };
    // From front to back the stack is Top, Bottom, then Under on a lower canvas, so the expected
    // name tells how far down the hit fell.
    const std::vector<Case> cases = {
        {"as built", [](auto&, auto&, auto&) {}, "Top"},
        {"hitTarget off", [](auto&, auto&, engine::UiImage& top) { top.hitTarget = false; }, "Bottom"},
        {"inactive", [](auto&, auto&, engine::UiImage& top) { top.gameObject()->SetActive(false); }, "Bottom"},
        {"disabled", [](auto&, auto&, engine::UiImage& top) { top.SetEnabled(false); }, "Bottom"},
        {"marked for destruction", [](auto&, auto&, engine::UiImage& top) { engine::Destroy(top.gameObject()); },
         "Bottom"},
        {"group above blocks nothing",
         [](auto&, GameObject& group, auto&) { group.AddComponent<CanvasGroup>()->blocksHits = false; }, "Bottom"},
        {"non-blocking group, but a nearer group ignores its parents",
         [](auto&, GameObject& group, engine::UiImage& top) {
             // The group on Top cuts it off from Group's blocksHits = false, so Top still takes
             // the hit. Without ignoreParents this would be the case before it.
             group.AddComponent<CanvasGroup>()->blocksHits = false;
             top.gameObject()->AddComponent<CanvasGroup>()->ignoreParents = true;
         },
         "Top"},
        {"disabled non-blocking group",
         [](auto&, GameObject& group, auto&) {
             auto* g = group.AddComponent<CanvasGroup>();
             g->blocksHits = false;
             // A disabled group counts for nothing, so its blocksHits = false has no effect.
             g->SetEnabled(false);
         },
         "Top"},
        {"invisible but blocking: no alpha test",
         [](auto&, GameObject& group, engine::UiImage& top) {
             group.AddComponent<CanvasGroup>()->alpha = 0.0f;
             top.color.a = 0.0f;
         },
         "Top"},
        {"hit tester disabled: the whole canvas lets go",
         [](engine::Canvas& canvas, auto&, auto&) { canvas.GetComponent<engine::HitTester>()->SetEnabled(false); },
         "Under"},
    };
    for (const Case& c : cases) {
        engine::Canvas* under = MakeCanvas("UnderCanvas", -1);
        MakePanel(under, "Under", 0, 0, 100, 100);
        engine::Canvas* canvas = MakeCanvas();
        MakePanel(canvas, "Bottom", 0, 0, 100, 100);
        // Group has a rectangle but no image, so it never takes a hit itself; it is there to carry
        // a CanvasGroup above Top.
        GameObject* group = MakeRect(canvas, "Group", 0, 0, 100, 100);
        engine::UiImage* top = MakePanel(group->transform(), "Top", 0, 0, 100, 100);
        c.change(*canvas, *group, *top);
        EXPECT_EQ(HitName(50, 50), c.expected) << c.what;
        // The next case builds the same names at the same place, so this stack has to go first.
        engine::ObjectSystem::Get().DestroyAll();
    }
}

} // namespace
} // namespace ui_test
