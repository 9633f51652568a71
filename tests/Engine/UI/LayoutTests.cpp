/*
 * Checks how anchors, written positions and canvas scaling turn into world rectangles. Anchored
 * builds an element from raw anchor values, and ExpectWorldRect runs a layout pass before it
 * compares corners, so a test can resize the screen and check straight after. Expected numbers
 * start from the 200x100 screen of UiTest unless a test sets another size.
 */
#include "UiTest.h"

#include <cmath>

#include "Engine/Objects/ObjectSystem.h"

namespace ui_test {
namespace {

using engine::RectTransform;

class Layout : public UiTest {
protected:
    static RectTransform* Anchored(engine::Component* parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                                   Vector2 sizeDelta, Vector2 anchoredPosition) {
        GameObject* object = GameObject::Create("Element");
        object->transform()->SetParent(parent->transform(), false);
        auto* rect = object->AddComponent<RectTransform>();
        rect->anchorMin = anchorMin;
        rect->anchorMax = anchorMax;
        rect->pivot = pivot;
        rect->sizeDelta = sizeDelta;
        rect->SetAnchoredPosition(anchoredPosition);
        return rect;
    }
    // Corners 0 and 2 are the bottom-left and top-right ones, which together fix an unrotated
    // rectangle.
    static void ExpectWorldRect(const RectTransform& rect, float x0, float y0, float x1, float y1) {
        engine::UI::Layout();
        const auto corners = rect.WorldCorners();
        EXPECT_NEAR(corners[0].x, x0, 1e-3f);
        EXPECT_NEAR(corners[0].y, y0, 1e-3f);
        EXPECT_NEAR(corners[2].x, x1, 1e-3f);
        EXPECT_NEAR(corners[2].y, y1, 1e-3f);
    }
};

TEST_F(Layout, AnchoredElementsFollowTheScreenWhenItChangesSize) {
    engine::Canvas* canvas = MakeCanvas();
    // Anchor and pivot are both the top-right corner: that corner lands at (200 - 5, 100 - 5) =
    // (195, 95), and the size of 20x10 puts the opposite one at (175, 85).
    RectTransform* corner = Anchored(canvas, {1, 1}, {1, 1}, {1, 1}, {20, 10}, {-5, -5});
    // With anchors spread over the parent, sizeDelta is added to the parent's size: 200 - 20 = 180
    // wide and centred, so from 10 to 190.
    RectTransform* stretched = Anchored(canvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -20}, {0, 0});
    // Pinned to the bottom-left of stretched at (10, 10), so it starts at (11, 12), and a resize
    // does not move it.
    RectTransform* child = Anchored(stretched, {0, 0}, {0, 0}, {0, 0}, {4, 4}, {1, 2});
    ExpectWorldRect(*corner, 175, 85, 195, 95);
    ExpectWorldRect(*stretched, 10, 10, 190, 90);
    ExpectWorldRect(*child, 11, 12, 15, 16);

    engine::Screen::SetSize(400, 300);
    ExpectWorldRect(*corner, 375, 285, 395, 295);
    ExpectWorldRect(*stretched, 10, 10, 390, 290);
    ExpectWorldRect(*child, 11, 12, 15, 16);
    EXPECT_FLOAT_EQ(stretched->rect().width, 380.0f);
    EXPECT_EQ(corner->anchoredPosition(), Vector2(-5, -5));
}

TEST_F(Layout, WritingTheTransformMovesTheElementAndItsAnchoredPosition) {
    engine::Canvas* canvas = MakeCanvas();
    // The anchor is the bottom-right corner (200, 0), which gives (200 - 20, 0 + 20) = (180, 20).
    RectTransform* rect = Anchored(canvas, {1, 0}, {1, 0}, {0.5f, 0.5f}, {10, 10}, {-20, 20});
    engine::UI::Layout();
    EXPECT_EQ(rect->position(), engine::Vector3(180, 20, 0));

    rect->SetPosition({150, 50, 0});
    // Measured from the anchor at x = 200: 150 - 200 = -50. At a width of 300 the same offset
    // gives 250.
    EXPECT_EQ(rect->anchoredPosition(), Vector2(-50, 50));
    // And it is that placement, not the old one, that the next resize keeps.
    engine::Screen::SetSize(300, 100);
    engine::UI::Layout();
    EXPECT_EQ(rect->position(), engine::Vector3(250, 50, 0));
    // Ten wide around 250 spans 245 to 255, and the right edge is outside.
    EXPECT_TRUE(rect->Contains({254.9f, 50}));
    EXPECT_FALSE(rect->Contains({255, 50}));
}

TEST_F(Layout, CanvasScalerSizesTheCanvasInReferencePixels) {
    struct Case {
        int width, height;
        float match;
        float expectedScale;
    };
    // Reference 100 x 50.
    const Case cases[] = {
        {200, 100, 0.0f, 2.0f},
        {400, 100, 0.0f, 4.0f},
        {400, 100, 1.0f, 2.0f},
        {400, 100, 0.5f, std::exp2(1.5f)}, // blended on a log scale
    };
    for (const Case& c : cases) {
        engine::Screen::SetSize(c.width, c.height);
        engine::Canvas* canvas = MakeCanvas();
        canvas->scaleMode = engine::CanvasScaleMode::ScaleWithScreenSize;
        canvas->referenceResolution = {100, 50};
        canvas->matchWidthOrHeight = c.match;
        RectTransform* rect = Anchored(canvas, {0, 0}, {0, 0}, {0, 0}, {10, 10}, {10, 10});
        // For 400x100 the width ratio is 4 and the height ratio 2. Match 0 takes the first, 1 the
        // second, and 0.5 averages the exponents 2 and 1 to 2^1.5.
        const float s = c.expectedScale;
        ExpectWorldRect(*rect, 10 * s, 10 * s, 20 * s, 20 * s);
        EXPECT_NEAR(canvas->rect().width, static_cast<float>(c.width) / s, 1e-3f);
        engine::ObjectSystem::Get().DestroyAll();
    }
}

TEST_F(Layout, UnusableScaleSettingsAreReportedOnceAndScaleByOne) {
    engine::LogCapture log;
    engine::Canvas* canvas = MakeCanvas();
    canvas->scaleMode = engine::CanvasScaleMode::ScaleWithScreenSize;
    // A zero reference width gives no usable ratio.
    canvas->referenceResolution = {0, 50};
    RectTransform* rect = Anchored(canvas, {0, 0}, {0, 0}, {0, 0}, {10, 10}, {10, 10});
    ExpectWorldRect(*rect, 10, 10, 20, 20);
    // The second pass meets the same bad setting and must not warn again.
    engine::UI::Layout();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u) << log.Joined();
    EXPECT_TRUE(log.Contains("Canvas on 'Canvas'", engine::LogLevel::Warning));
}

} // namespace
} // namespace ui_test
