/*
 * Checks that collider outlines appear in a rendered scene at the right pixels, and only while the
 * debug drawing is switched on. One static box of known size is set up in front of the 2D camera,
 * where a unit is 54 pixels, so each edge's position can be calculated. Tests flip the static
 * switch, render into an image and search small areas for the outline colour.
 */
#include "GraphicsTest.h"

#include "Engine/Graphics/PhysicsDebugDraw.h"
#include "Engine/Graphics/SceneRenderer.h"
#include "Engine/Physics/BoxCollider2D.h"
#include "Engine/Physics/PhysicsWorld.h"

namespace {

using engine::Image;
using engine::PhysicsDebugDraw;

class PhysicsDebugDrawing : public graphics_test::GraphicsTest {
protected:
    void SetUp() override {
        GraphicsTest::SetUp();
        MakeCamera();
        // A static 4 x 2 box at (1, 1): 216 x 108 pixels, its top edge on row 270 - 2 * 54.
        engine::GameObject* box = engine::GameObject::Create("Box");
        box->transform()->SetPosition({1, 1, 0});
        box->AddComponent<engine::BoxCollider2D>()->SetSize({4, 2});
    }
    void TearDown() override {
        // The switch is static and would otherwise stay on for later tests.
        PhysicsDebugDraw::SetEnabled(false);
        GraphicsTest::TearDown();
    }
    // Whether any pixel within two of (x, y) shows the static-collider green.
    bool OutlineNear(int x, int y) const {
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                // Callers must keep x and y at least 2 pixels inside the image, as the search does
                // not clip.
                engine::Rgba8 p = image.At(x + dx, y + dy);
                // The limits on red and blue keep white or bluish pixels from passing as green;
                // the two-pixel reach allows for line width and rounding.
                if (p.g > 200 && p.r < 160 && p.b < 160) return true;
            }
        return false;
    }
    Image image{960, 540};
    engine::SceneRenderer scene;
};

TEST_F(PhysicsDebugDrawing, BoxOutlineIsDrawnOnlyWhileEnabled) {
    EXPECT_FALSE(PhysicsDebugDraw::IsEnabled()) << "off by default";
    scene.Render(image);
    // Column 534 is the box's centre, 480 + 54, and row 162 its top edge. This is the same spot
    // that must turn green below.
    EXPECT_FALSE(OutlineNear(534, 162));

    PhysicsDebugDraw::SetEnabled(true);
    PhysicsDebugDraw::SetEnabled(true); // a second switch-on draws once, not twice
    scene.Render(image);
    // Edges at world x = -1 and 3, y = 0 and 2, with the image's rows counted from the top.
    EXPECT_TRUE(OutlineNear(534, 162)) << "top edge";
    EXPECT_TRUE(OutlineNear(534, 270)) << "bottom edge";
    EXPECT_TRUE(OutlineNear(426, 216)) << "left edge";
    // The right edge at x = 3 falls on column 480 + 3 * 54 = 642; row 216 is half way up the box.
    EXPECT_TRUE(OutlineNear(642, 216)) << "right edge";
    EXPECT_EQ(image.At(534, 216), BackgroundPixel) << "an outline, not a fill";
    // Row 378 is 270 + 108, where the top edge would land if y were not flipped for the image.
    EXPECT_FALSE(OutlineNear(534, 378)) << "not mirrored about the centre row";

    PhysicsDebugDraw::SetEnabled(false);
    scene.Render(image);
    EXPECT_FALSE(OutlineNear(534, 162));
}

TEST_F(PhysicsDebugDrawing, FollowsTheImageSizeNotTheScreenSize) {
    PhysicsDebugDraw::SetEnabled(true);
    // The screen stays at 960x540 while the image is half that, so the full-size positions halve:
    // (534, 162) becomes (267, 81) and (642, 216) becomes (321, 108).
    Image half(480, 270);
    scene.Render(half);
    auto near = [&](int x, int y) {
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if (half.At(x + dx, y + dy).g > 200) return true;
        return false;
    };
    EXPECT_TRUE(near(267, 81)) << "top edge at half scale";
    EXPECT_TRUE(near(321, 108)) << "right edge at half scale";
}

} // namespace
