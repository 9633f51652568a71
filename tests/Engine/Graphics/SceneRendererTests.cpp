/*
 * Renders small scenes into a 960 by 540 image and checks them in two ways: by the colour of
 * single pixels and by the list of renderers in the order they were drawn. A test places a camera,
 * adds sprites or lines, and calls Render again after a change, so one SceneRenderer sees the
 * scene before and after. World points become pixels through At, which fits the orthographic
 * camera; the perspective test works out its own scale. Overlays and debug lines are added through
 * calls that name no renderer, yet they show up in the fixture's image.
 */
#include "GraphicsTest.h"

#include <cmath>
#include <vector>

#include "Engine/Graphics/LineRenderer.h"
#include "Engine/Graphics/SceneRenderer.h"

namespace {

using engine::Color;
using engine::Image;
using engine::Renderer;
using engine::Rgba8;
using engine::SceneRenderer;
using engine::SpriteRenderer;
using engine::Vector3;
using graphics_test::GraphicsTest;

class SceneRendering : public GraphicsTest {
protected:
    // Pixel at world (x, y) for the 2D camera of MakeCamera: 54 pixels per unit, y down.
    Rgba8 At(float x, float y) const {
        // The cast drops the fraction, so a world point picks the pixel that contains it: y = 0.25
        // gives 270 - 13.5 = 256.5, which is row 256.
        return image.At(static_cast<int>(480.0f + x * 54.0f), static_cast<int>(270.0f - y * 54.0f));
    }
    void Render() { scene.Render(image); }
    // Follows the pointers kept from the latest render, so the renderers must still exist when
    // this is called.
    std::vector<std::string> DrawnNames() const {
        std::vector<std::string> names;
        for (const Renderer* r : scene.LastDrawOrder()) names.push_back(r->gameObject()->name());
        return names;
    }

    // At uses (480, 270), half of this size, as the world origin; the two must change together.
    Image image{960, 540};
    SceneRenderer scene;
};

TEST_F(SceneRendering, DrawsShapesWhereTheCameraSeesThem) {
    MakeCamera();
    SpriteRenderer* box = MakeSprite("Box", {0, 0, 0}, Color::red);
    box->transform()->SetEulerAngles({0, 0, 45});
    SpriteRenderer* ball = MakeSprite("Ball", {3, 0, 0}, Color::green);
    ball->sprite.shape = engine::SpriteShape::Circle;
    SpriteRenderer* tall = MakeSprite("Tall", {-4, 2, 0}, Color::white);
    tall->transform()->SetLocalScale({1, 3, 1});
    Render();

    EXPECT_EQ(At(0, 0), Red);
    // The box is turned: its unturned corner is background, its turned corner is red.
    EXPECT_EQ(At(0.45f, 0.45f), BackgroundPixel);
    // Turned by 45 degrees, the unit box reaches 0.707 up the axis, so 0.65 is inside. Along the
    // diagonal it now ends at 0.5, and (0.45, 0.45) lies 0.64 out.
    EXPECT_EQ(At(0, 0.65f), Red);
    EXPECT_EQ(At(3, 0), Green);
    // The point is 0.64 from the ball's centre, past its radius of 0.5 but inside a unit box.
    EXPECT_EQ(At(3.45f, 0.45f), BackgroundPixel) << "a circle, not a box";
    // Three units high about y = 2, the sprite covers y from 0.5 to 3.5 and x from -4.5 to -3.5.
    EXPECT_EQ(At(-4, 3.4f), White);
    EXPECT_EQ(At(-4, 0.6f), White);
    EXPECT_EQ(At(-4.6f, 2), BackgroundPixel);
    EXPECT_EQ(image.At(2, 2), BackgroundPixel);
    EXPECT_EQ(image.At(957, 537), BackgroundPixel);
}

TEST_F(SceneRendering, PerspectiveCamerasShrinkWhatIsFarther) {
    MakeCamera()->orthographic = false; // 60 degrees: 540 / (2 d tan 30) pixels per unit at distance d
    MakeSprite("Near", {0, 0, 0}, Color::red);
    MakeSprite("Far", {3, 0, 10}, Color::green);
    Render();
    // Near is 10 units from the camera and Far is 20, which gives about 46.8 and 23.4 pixels per
    // unit.
    const float nearScale = 540.0f / (20.0f * std::tan(engine::Mathf::PI / 6.0f));
    const float farScale = nearScale / 2.0f;
    auto pixel = [&](float x, float y, float scale) {
        return image.At(static_cast<int>(480.0f + x * scale), static_cast<int>(270.0f - y * scale));
    };
    EXPECT_EQ(pixel(0.45f, 0.45f, nearScale), Red);
    EXPECT_EQ(pixel(0.55f, 0, nearScale), BackgroundPixel);
    EXPECT_EQ(pixel(3.0f, 0, farScale), Green);
    EXPECT_EQ(pixel(3.45f, 0.45f, farScale), Green);
    EXPECT_EQ(pixel(3.55f, 0, farScale), BackgroundPixel);
}

TEST_F(SceneRendering, DrawsInLayerThenOrderThenCreationOrder) {
    MakeCamera();
    MakeSprite("Front", {0, 0, 0}, Color::white, "Default+1", -50);
    MakeSprite("LateFive", {0, 0, 0}, Color::white, "Default", 5);
    MakeSprite("Back", {0, 0, 0}, Color::white, "Background", 100);
    MakeSprite("Unknown", {0, 0, 0}, Color::white, "NoSuchLayer", 0);
    MakeSprite("Below", {0, 0, 0}, Color::white, "Default", -1);
    MakeSprite("LaterFive", {0, 0, 0}, Color::white, "Default", 5);
    engine::LogCapture log;
    Render();
    // The second render meets the unknown layer again and must not repeat the warning.
    Render();
    // The layer outranks the order: Back comes first despite 100, and Front last despite -50. The
    // unknown layer counts as Default with order 0, so it falls between -1 and 5.
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"Back", "Below", "Unknown", "LateFive", "LaterFive", "Front"}));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u) << "one warning per unknown name: " << log.Joined();
    EXPECT_TRUE(log.Contains("NoSuchLayer", engine::LogLevel::Warning));
}

TEST_F(SceneRendering, LaterInTheOrderPaintsOnTop) {
    MakeCamera();
    SpriteRenderer* top = MakeSprite("Top", {0, 0, 0}, Color::red, "Default", 2);
    MakeSprite("Under", {0.5f, 0, 0}, Color::green, "Default", 1);
    Render();
    // Top covers x from -0.5 to 0.5 and Under from 0 to 1, so 0.2 is in the overlap. Top was
    // created first, so creation order alone would leave green here.
    EXPECT_EQ(At(0.2f, 0), Red);
    EXPECT_EQ(At(0.8f, 0), Green);
    // Changing the layer at run time is seen by the next render.
    top->sortingLayerName = "Background";
    Render();
    EXPECT_EQ(At(0.2f, 0), Green);
}

TEST_F(SceneRendering, DrawsOnlyLiveRenderersWithinTheClipPlanes) {
    MakeCamera(); // at z = -10, clip planes 0.3 and 1000
    MakeSprite("Disabled", {-6, 0, 0}, Color::red)->SetEnabled(false);
    MakeSprite("Inactive", {-4, 0, 0}, Color::red)->gameObject()->SetActive(false);
    // No frame runs between this call and Render, so the renderer itself has to leave out an
    // object marked for destruction.
    engine::Destroy(MakeSprite("Marked", {-2, 0, 0}, Color::red)->gameObject());
    MakeSprite("Behind", {0, 0, -11}, Color::red);
    // Distance from the camera decides: -9.8 is 0.2 away, nearer than 0.3; 991 is 1001 away, past
    // 1000; 989 is 999 away and is drawn.
    MakeSprite("TooNear", {0, 0, -9.8f}, Color::red);
    MakeSprite("TooFar", {0, 0, 991}, Color::red);
    MakeSprite("Far", {2, 0, 989}, Color::red);
    MakeSprite("Translucent", {6, 0, 0}, Color(1, 1, 1, 0.5f));
    Render();
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"Far", "Translucent"}));
    // Half white over blue gives 0.5 for red and green and 0.5 + 0.5 for blue. Blending twice
    // would raise red to 0.75.
    EXPECT_EQ(At(6, 0), Color(0.5f, 0.5f, 1.0f).ToRgba8()) << "blended once over the background";
}

TEST_F(SceneRendering, WithoutAMainCameraOnlyTheBackgroundAndOverlaysAreDrawn) {
    MakeCamera({0, 0, -10}, "Untagged");
    MakeSprite("Box", {0, 0, 0}, Color::red);
    // A non-null marker that is compared but not dereferenced: finding null afterwards proves that
    // the overlay ran and was handed no camera.
    const engine::Camera* seen = reinterpret_cast<const engine::Camera*>(1);
    auto overlay = SceneRenderer::AddOverlay(0, [&](Image&, const engine::Camera* camera) { seen = camera; });
    Render();
    EXPECT_EQ(seen, nullptr);
    EXPECT_EQ(image.At(480, 270), (Rgba8{0, 0, 0, 255}));
    EXPECT_TRUE(scene.LastDrawOrder().empty());
}

TEST_F(SceneRendering, DebugLinesAndOverlaysDrawOverTheSceneInOrder) {
    engine::Camera* camera = MakeCamera();
    MakeSprite("Box", {0, 0, 0}, Color::green);
    // A quarter unit up: a one-pixel line through pixel centres.
    engine::Debug::DrawLine({-3, 0.25f, 0}, {3, 0.25f, 0}, Color::red);
    std::vector<std::string> trace;
    // Added first but with the higher number, so it runs second. The callbacks hold trace by
    // reference, and trace is declared before both handles so that it outlives them.
    auto late = SceneRenderer::AddOverlay(10, [&](Image& target, const engine::Camera* c) {
        EXPECT_EQ(c, camera);
        trace.push_back("late");
        target.At(0, 0) = Rgba8{1, 2, 3, 255};
    });
    auto early = SceneRenderer::AddOverlay(-10, [&](Image& target, const engine::Camera*) {
        // Drawn after the scene and the debug lines.
        EXPECT_EQ(target.At(480, 256), Red);
        trace.push_back("early");
    });
    Render();
    EXPECT_EQ(trace, (std::vector<std::string>{"early", "late"}));
    EXPECT_EQ(At(2, 0.25f), Red);
    EXPECT_EQ(image.At(0, 0), (Rgba8{1, 2, 3, 255}));

    early.Unsubscribe();
    trace.clear();
    Render();
    EXPECT_EQ(trace, (std::vector<std::string>{"late"}));
}

TEST_F(SceneRendering, DebugLinesLastUntilTheEndOfTheFrameRender) {
    struct Drawer : engine::ComponentOf<Drawer> {
        void OnFrame() override { engine::Debug::DrawRay({0, 0, 0}, {1, 0, 0}, Color::red); }
    };
    engine::GameObject::Create("Drawer")->AddComponent<Drawer>();
    std::size_t seenInRender = 0;
    // The hook samples the line count in the middle of the frame, because the list is already
    // empty once RunFrames returns.
    auto hook = engine::MainLoop::Get().AddHook(engine::LoopStage::Render, 0,
                                                [&] { seenInRender = engine::Debug::Lines().size(); });
    RunFrames(1);
    EXPECT_EQ(seenInRender, 1u);
    EXPECT_TRUE(engine::Debug::Lines().empty());
    ASSERT_EQ(engine::Debug::PreviousFrameLines().size(), 1u);
    // A ray is stored by its end point, origin plus direction: (0, 0, 0) + (1, 0, 0).
    EXPECT_EQ(engine::Debug::PreviousFrameLines()[0].end, Vector3(1, 0, 0));
    RunFrames(1);
    EXPECT_EQ(seenInRender, 1u) << "one frame's lines, not an accumulation";
}

TEST_F(SceneRendering, LinesFollowTheirPointsWidthsAndSpace) {
    MakeCamera();
    engine::GameObject* holder = engine::GameObject::Create("Line");
    holder->transform()->SetPosition({0, 2, 0});
    auto* line = holder->AddComponent<engine::LineRenderer>();
    line->SetPosition(0, {-3, 0, 0});
    line->SetPosition(1, {3, 0, 0});
    line->startWidth = line->endWidth = 1.0f;
    line->SetColor(Color::red);
    line->useWorldSpace = false;
    Render();
    EXPECT_EQ(At(0, 2), Red);
    EXPECT_EQ(At(0, 2.4f), Red);
    EXPECT_EQ(At(0, 2.6f), BackgroundPixel);
    // With local points the line lies at the holder's y = 2 and covers 1.5 to 2.5. Read as world
    // points, it would run through y = 0 instead.
    EXPECT_EQ(At(0, 0), BackgroundPixel);
    // Tapering to nothing at the end.
    line->endWidth = 0.0f;
    Render();
    // The width falls evenly from 1 to 0 over six units. At x = -2.5 half of it is 0.46, which
    // still covers 0.4 above the middle; at 2.5 it is 0.04.
    EXPECT_EQ(At(-2.5f, 2.4f), Red);
    EXPECT_EQ(At(2.5f, 2.4f), BackgroundPixel);
}

} // namespace
