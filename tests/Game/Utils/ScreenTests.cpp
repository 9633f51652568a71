/*
 * Checks the conversions between screen pixels and world units, the stretching of sprites to the
 * view, the frame rate reading, and the helpers that move and size UI rectangles. The camera tests
 * share one fixture whose screen and camera give round numbers, and the rectangle tests share
 * another with a parent of known size. Many tests run a table of cases, each traced by name or
 * value so a failure points to its row. Bad input is checked both by the returned value or
 * untouched scale and by the captured log entries.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>

#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Loop/Application.h"
#include "Engine/Loop/Clock.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Utils/Extensions.h"
#include "Support/EngineTest.h"

namespace {

using engine::Camera;
using engine::GameObject;
using engine::LogCapture;
using engine::LogLevel;
using engine::Rect;
using engine::RectTransform;
using engine::SpriteRenderer;
using engine::TextAnchor;
using engine::Vector2;
using engine::Vector3;
using Game::ScreenStretch;
namespace Extensions = Game::Extensions;

// Absolute tolerance for the float comparisons below. It suits pixels and world units, but is too
// coarse for very small values.
constexpr float kTolerance = 1e-3f;

// A macro keeps the caller's line in the failure message. The value is computed once into a local,
// so a call that logs does so a single time, and the do-while makes the whole a single statement.
#define EXPECT_VEC2_NEAR(actual, ex, ey)     \
    do {                                     \
        const Vector2 v_ = (actual);         \
        EXPECT_NEAR(v_.x, (ex), kTolerance); \
        EXPECT_NEAR(v_.y, (ey), kTolerance); \
    } while (0)

#define EXPECT_VEC3_NEAR(actual, ex, ey, ez) \
    do {                                     \
        const Vector3 v_ = (actual);         \
        EXPECT_NEAR(v_.x, (ex), kTolerance); \
        EXPECT_NEAR(v_.y, (ey), kTolerance); \
        EXPECT_NEAR(v_.z, (ez), kTolerance); \
    } while (0)

#define EXPECT_RECT_NEAR(actual, ex, ey, ew, eh)  \
    do {                                          \
        const Rect r_ = (actual);                 \
        EXPECT_NEAR(r_.x, (ex), kTolerance);      \
        EXPECT_NEAR(r_.y, (ey), kTolerance);      \
        EXPECT_NEAR(r_.width, (ew), kTolerance);  \
        EXPECT_NEAR(r_.height, (eh), kTolerance); \
    } while (0)

// A 1920 x 1080 screen seen by an orthographic camera of size 5 at (0, 0, -10): 108 pixels per
// unit, the world origin at the screen's centre (960, 540), the view 160/9 units wide.
class ScreenUtilsTest : public testing_support::EngineTest {
protected:
    // The base set-up comes first, since the screen size and the camera belong to the engine it
    // prepares. An override that skipped it would leave out the base fixture's work.
    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::SetSize(1920, 1080);
        camera = MakeCamera({0, 0, -10});
    }

    // Each call makes a new object and leaves its tag alone, so a test that needs a main camera
    // has to tag one itself. The size is set even for a perspective camera, which one of the
    // resize tests relies on.
    static Camera* MakeCamera(Vector3 position, bool orthographic = true, float size = 5.0f) {
        GameObject* object = GameObject::Create("Camera");
        object->transform()->SetPosition(position);
        Camera* c = object->AddComponent<Camera>();
        c->orthographic = orthographic;
        c->orthographicSize = size;
        return c;
    }

    // A sprite of width x height world units centred on `position`.
    static SpriteRenderer* MakeSprite(Vector3 position, float width, float height) {
        GameObject* object = GameObject::Create("Sprite");
        object->transform()->SetPosition(position);
        auto* renderer = object->AddComponent<SpriteRenderer>();
        // The sprite's rectangle is in pixels: at 100 pixels per unit, a 2 x 4 unit sprite gets a
        // 200 x 400 rectangle.
        renderer->sprite.rect = Rect(0, 0, width * 100.0f, height * 100.0f);
        renderer->sprite.pixelsPerUnit = 100.0f;
        return renderer;
    }

    Camera* camera = nullptr;
    // Half the view's width: 5 * 1920 / 1080 = 80/9, about 8.89. It holds only for the fixture's
    // own screen and camera size.
    static constexpr float kHalfWidth = 80.0f / 9.0f;
};

TEST_F(ScreenUtilsTest, PixelAndUnitConversionsOfAnOrthographicCamera) {
    // The scale depends on the screen's height and the camera's size alone: 1080 / (2 * 5) = 108,
    // and 600 / (2 * 2.5) = 120. The camera's position must not matter.
    struct Case {
        const char* name;
        Vector3 position;
        float size;
        int screenWidth, screenHeight;
        float pixelsPerUnit;
    };
    const Case cases[] = {
        {"size 5 on 1920 x 1080", {0, 0, -10}, 5.0f, 1920, 1080, 108.0f},
        {"moved camera, same scale", {30, -12, -4}, 5.0f, 1920, 1080, 108.0f},
        {"size 2.5 on 800 x 600", {0, 0, -10}, 2.5f, 800, 600, 120.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Screen::SetSize(c.screenWidth, c.screenHeight);
        Camera* cam = MakeCamera(c.position, true, c.size);
        EXPECT_VEC2_NEAR(Extensions::Unit2Pixels2D(cam), c.pixelsPerUnit, c.pixelsPerUnit);
        const Vector2 perPixel = Extensions::Pixel2Units2D(cam);
        // A tighter tolerance is needed here: 1/108 is about 0.0093, so the shared one would let
        // an error of a tenth pass.
        EXPECT_NEAR(perPixel.x, 1.0f / c.pixelsPerUnit, 1e-5f);
        EXPECT_NEAR(perPixel.y, 1.0f / c.pixelsPerUnit, 1e-5f);
    }
}

TEST_F(ScreenUtilsTest, WrongOrMissingCameraIsLoggedAndGivesZero) {
    Camera* perspective = MakeCamera({0, 0, -10}, false);
    {
        // The inner scope ends this capture before the next one starts, so the two errors here
        // stay out of the count at the end.
        LogCapture log;
        EXPECT_VEC2_NEAR(Extensions::Pixel2Units2D(perspective), 0.0f, 0.0f);
        EXPECT_VEC2_NEAR(Extensions::Unit2Pixels2D(perspective), 0.0f, 0.0f);
        EXPECT_TRUE(log.Contains("Pixel2Units2D works only with orthographics camera", LogLevel::Error));
        EXPECT_TRUE(log.Contains("Unit2Pixels2D works only with orthographics camera", LogLevel::Error));
    }
    LogCapture log;
    EXPECT_VEC2_NEAR(Extensions::Unit2Pixels2D(nullptr), 0.0f, 0.0f);
    EXPECT_VEC2_NEAR(Extensions::ToScreenSize(nullptr, engine::Bounds({0, 0, 0}, {1, 1, 1})), 0.0f, 0.0f);
    EXPECT_RECT_NEAR(Extensions::WorldRect(nullptr), 0, 0, 0, 0);
    EXPECT_VEC3_NEAR(Extensions::EdgePosition(nullptr, TextAnchor::UpperLeft, 10.0f), 0, 0, 0);
    EXPECT_RECT_NEAR(Extensions::ToScreenRect(nullptr, MakeSprite({0, 0, 0}, 1, 1)), 0, 0, 0, 0);
    EXPECT_RECT_NEAR(Extensions::ToScreenRect(camera, nullptr), 0, 0, 0, 0);
    EXPECT_RECT_NEAR(Extensions::ToWorldRect(camera, nullptr), 0, 0, 0, 0);
    // Seven calls above, one error each. Adding a call to this block means raising the count.
    EXPECT_EQ(log.Count(LogLevel::Error), 7u) << log.Joined();
}

TEST_F(ScreenUtilsTest, BoundsAndRendererRectangles) {
    // Bounds from (0, -1) to (2, 3): top-left (0, 3) is pixel (960, 864), bottom-right (2, -1) is (1176, 432).
    const engine::Bounds bounds({1, 1, 0}, {2, 4, 0});
    // World size needs no camera, so null is accepted here; the screen size multiplies by the
    // scale, 2 * 108 = 216 and 4 * 108 = 432.
    EXPECT_VEC2_NEAR(Extensions::ToWorldSize(nullptr, bounds), 2.0f, 4.0f);
    EXPECT_VEC2_NEAR(Extensions::ToScreenSize(camera, bounds), 216.0f, 432.0f);

    SpriteRenderer* sprite = MakeSprite({1, 1, 0}, 2, 4);
    // The rectangle starts at its top-left corner with y counted upwards: 540 + 3 * 108 = 864.
    EXPECT_RECT_NEAR(Extensions::ToScreenRect(camera, sprite), 960, 864, 216, 432);
    // Centred on (1, 1), the sprite spans x from 0 to 2 and y from -1 to 3, so its top-left corner
    // is (0, 3).
    EXPECT_RECT_NEAR(Extensions::ToWorldRect(nullptr, sprite), 0, 3, 2, 4);

    // The width and height fields hold the top-right corner.
    EXPECT_RECT_NEAR(Extensions::WorldRect(camera), -kHalfWidth, -5, kHalfWidth, 5);
}

TEST_F(ScreenUtilsTest, EdgePositionOfEveryAnchor) {
    struct Case {
        TextAnchor anchor;
        Vector3 expected;
    };
    const float w = kHalfWidth;
    // The last two rows are values outside the nine anchors. They give (0, 0, 0), which is also
    // the view's centre here.
    const Case cases[] = {
        {TextAnchor::UpperLeft, {-w, 5, 0}},      {TextAnchor::UpperCenter, {0, 5, 0}},
        {TextAnchor::UpperRight, {w, 5, 0}},      {TextAnchor::MiddleLeft, {-w, 0, 0}},
        {TextAnchor::MiddleCenter, {0, 0, 0}},    {TextAnchor::MiddleRight, {w, 0, 0}},
        {TextAnchor::LowerLeft, {-w, -5, 0}},     {TextAnchor::LowerCenter, {0, -5, 0}},
        {TextAnchor::LowerRight, {w, -5, 0}},     {static_cast<TextAnchor>(9), {0, 0, 0}},
        {static_cast<TextAnchor>(-1), {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.anchor));
        // 10 in front of the camera at z = -10 is the z = 0 plane.
        EXPECT_VEC3_NEAR(Extensions::EdgePosition(camera, c.anchor, 10.0f), c.expected.x, c.expected.y, c.expected.z);
    }
}

TEST_F(ScreenUtilsTest, ResizeToScreenSetsTheStretchedAxesAndKeepsTheOthers) {
    // A 1 x 2 unit sprite on a view 160/9 wide and 10 high, scaler (1, 0.5): sx = 160/9, sy = 2.5.
    const float sx = 160.0f / 9.0f;
    // View height over sprite height, times the scaler: 10 / 2 * 0.5 = 2.5.
    const float sy = 2.5f;
    struct Case {
        ScreenStretch stretch;
        Vector3 expected;
    };
    // The fit modes put a single factor on both x and y, so the proportions stay even. None and an
    // unknown value reset the scale to 1 on all axes, z included; the other modes keep z at 4.
    const Case cases[] = {
        {ScreenStretch::None, {1, 1, 1}}, // not the old scale
        {ScreenStretch::Width, {sx, 3, 4}},        {ScreenStretch::Height, {2, sy, 4}},
        {ScreenStretch::Both, {sx, sy, 4}},        {ScreenStretch::FitToWidth, {sx, sx, 4}},
        {ScreenStretch::FitToHeight, {sy, sy, 4}}, {static_cast<ScreenStretch>(42), {1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.stretch));
        // A new sprite for each row keeps one row's scale from leaking into the next. It stands
        // off centre, which must not affect the result.
        SpriteRenderer* sprite = MakeSprite({5, 5, 0}, 1, 2);
        // Three different values show which axes were written. The result also replaces the old
        // scale instead of multiplying it: Width gives 160/9 for x, not twice that.
        sprite->transform()->SetLocalScale({2, 3, 4});
        Extensions::ResizeToScreen(sprite, c.stretch, {1.0f, 0.5f}, camera);
        EXPECT_VEC3_NEAR(sprite->transform()->localScale(), c.expected.x, c.expected.y, c.expected.z);
    }
}

TEST_F(ScreenUtilsTest, ResizeToScreenCameraChoiceAndFailures) {
    // No camera given: the main camera (size 2.5: a view 5 high) serves.
    camera->gameObject()->SetTag("MainCamera");
    camera->orthographicSize = 2.5f;
    SpriteRenderer* sprite = MakeSprite({0, 0, 0}, 1, 1);
    Extensions::ResizeToScreen(sprite, ScreenStretch::Height, {1, 1}, nullptr);
    EXPECT_NEAR(sprite->transform()->localScale().y, 5.0f, kTolerance);

    {
        // A perspective camera is reported and used anyway.
        LogCapture log;
        // Size 1 makes a view 2 units high, so the 1 unit sprite ends at a scale of 2. That
        // differs from the 5 left by the previous step, which proves this camera was used.
        Camera* perspective = MakeCamera({0, 0, -10}, false, 1.0f);
        Extensions::ResizeToScreen(sprite, ScreenStretch::Height, {1, 1}, perspective);
        EXPECT_TRUE(log.Contains("Camera is not orthographics", LogLevel::Warning));
        EXPECT_NEAR(sprite->transform()->localScale().y, 2.0f, kTolerance);
    }
    {
        LogCapture log;
        // A null sprite is only reported: the call must return without touching anything.
        Extensions::ResizeToScreen(nullptr, ScreenStretch::Both, {1, 1}, camera);
        EXPECT_TRUE(log.Contains("SpriteRenderer is null", LogLevel::Warning));
    }
    {
        // A sprite with no width cannot be stretched to the width: reported, scale untouched.
        LogCapture log;
        // The scale is a quotient with the sprite's width below the line, so a width of 0 has no
        // usable result.
        SpriteRenderer* flat = MakeSprite({0, 0, 0}, 0, 1);
        flat->transform()->SetLocalScale({2, 3, 4});
        Extensions::ResizeToScreen(flat, ScreenStretch::Width, {1, 1}, camera);
        EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
        EXPECT_VEC3_NEAR(flat->transform()->localScale(), 2, 3, 4);
        // Its height still stretches (to the view's 5 units), and None needs no size at all.
        Extensions::ResizeToScreen(flat, ScreenStretch::Height, {1, 1}, camera);
        EXPECT_VEC3_NEAR(flat->transform()->localScale(), 2, 5, 4);
        Extensions::ResizeToScreen(flat, ScreenStretch::None, {1, 1}, camera);
        EXPECT_VEC3_NEAR(flat->transform()->localScale(), 1, 1, 1);
    }
    {
        // Neither a camera nor a main camera.
        camera->gameObject()->SetTag("Untagged");
        LogCapture log;
        // Reset to a known scale, so that the check below can tell an untouched sprite from one
        // resized by the earlier steps.
        sprite->transform()->SetLocalScale({2, 3, 4});
        Extensions::ResizeToScreen(sprite, ScreenStretch::Both, {1, 1}, nullptr);
        EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
        EXPECT_VEC3_NEAR(sprite->transform()->localScale(), 2, 3, 4);
    }
}

TEST_F(ScreenUtilsTest, FpsRoundsTheSmoothedFrameRateHalfToEven) {
    EXPECT_EQ(Extensions::FPS(), 0) << "no frame has run: the smoothed frame time is 0";
    struct Case {
        std::chrono::nanoseconds frame;
        int expected;
    };
    // A frame of 16,666,667 ns gives just under 60 frames a second, so plain truncation would
    // yield 59. The last row separates rounding to even from rounding halves up, which would give
    // 3.
    const Case cases[] = {
        {std::chrono::nanoseconds(16'666'667), 60},
        {std::chrono::nanoseconds(33'333'333), 30},
        {std::chrono::milliseconds(400), 2}, // 2.5 frames a second goes to the even 2
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame.count());
        // Smoothing mixes in earlier frames, so each row starts from a fresh engine and runs one
        // frame. The virtual frame length has to be set before that frame runs.
        RestartEngine();
        engine::Clock::UseVirtual(c.frame);
        RunFrames(1);
        EXPECT_EQ(Extensions::FPS(), c.expected);
    }
}

// A 400 x 300 parent rectangle with its pivot at its origin; children are laid out in it.
class RectUtilsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        parent = GameObject::Create("Parent")->AddComponent<RectTransform>();
        parent->sizeDelta = {400, 300};
        // With the pivot at the bottom-left corner, the parent's local coordinates run from (0, 0)
        // to (400, 300).
        parent->pivot = {0, 0};
    }

    RectTransform* MakeChild(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 sizeDelta) {
        GameObject* object = GameObject::Create("Child");
        // Anchors are fractions of the parent's rectangle, so the link to the parent has to exist
        // before the layout is settled. Passing false keeps the local values instead of the world
        // placement.
        object->transform()->SetParent(parent->transform(), false);
        auto* rt = object->AddComponent<RectTransform>();
        rt->anchorMin = anchorMin;
        rt->anchorMax = anchorMax;
        rt->pivot = pivot;
        rt->sizeDelta = sizeDelta;
        // Lays out the new anchors first, so that placing it below is what stays.
        rt->Settle();
        // The z of 7 is there so that tests can see whether a setter working in x and y leaves it
        // alone.
        rt->SetLocalPosition({50, 60, 7});
        return rt;
    }

    // The rectangle's bottom-left corner in the parent's space.
    static Vector2 BottomLeft(const RectTransform& rt) {
        // The local position is where the pivot sits, and rect() is measured from the pivot. For a
        // 100 x 40 rectangle with pivot (0.25, 0.75) at (50, 60), the minimum is (-25, -30) and
        // the corner is (25, 30). Rotation and scale are not taken into account.
        const Vector3 p = rt.localPosition();
        return Vector2(p.x, p.y) + rt.rect().min();
    }

    RectTransform* parent = nullptr;
};

TEST_F(RectUtilsTest, CornerSettersPutTheNamedCornerOnThePoint) {
    struct Case {
        const char* name;
        // All the setters share this signature, so one loop can check them through a pointer.
        void (*set)(RectTransform&, Vector2);
        Vector2 corner; // as a fraction of the rectangle
    };
    const Case cases[] = {
        {"pivot", &Extensions::SetPositionOfPivot, {0.25f, 0.75f}},
        {"left bottom", &Extensions::SetLeftBottomPosition, {0, 0}},
        {"left top", &Extensions::SetLeftTopPosition, {0, 1}},
        {"right bottom", &Extensions::SetRightBottomPosition, {1, 0}},
        {"right top", &Extensions::SetRightTopPosition, {1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The pivot is neither centred nor on a corner, so mixing up corners or axes shows. To put
        // the right top corner on (10, 20), the pivot has to go to (10 - 75, 20 - 10) = (-65, 10).
        RectTransform* rt = MakeChild({0.5f, 0.5f}, {0.5f, 0.5f}, {0.25f, 0.75f}, {100, 40});
        c.set(*rt, {10, 20});
        // Rebuilds the named corner from the bottom-left one plus a fraction of the size,
        // independently of the setter.
        const Vector2 corner = BottomLeft(*rt) + Vector2::Scale(Extensions::GetSize(*rt), c.corner);
        EXPECT_VEC2_NEAR(corner, 10.0f, 20.0f);
        EXPECT_EQ(rt->localPosition().z, 7.0f) << "the local z is kept";
    }
}

TEST_F(RectUtilsTest, SizeSettersKeepThePivotWhateverTheAnchors) {
    // Stretched across the parent's width and its lower half: 400 + 20 wide, 150 - 10 high.
    RectTransform* rt = MakeChild({0, 0}, {1, 0.5f}, {0.25f, 0.75f}, {20, -10});
    EXPECT_VEC2_NEAR(Extensions::GetSize(*rt), 420.0f, 140.0f);
    EXPECT_FLOAT_EQ(Extensions::GetWidth(*rt), 420.0f);
    EXPECT_FLOAT_EQ(Extensions::GetHeight(*rt), 140.0f);
    const Vector3 pivotAt = rt->localPosition();

    // To the current size: nothing moves or changes.
    const Vector2 sizeDelta = rt->sizeDelta;
    Extensions::SetSize(*rt, Extensions::GetSize(*rt));
    // Compared exactly, without a tolerance: setting the current size again must not introduce
    // even a rounding drift.
    EXPECT_EQ(rt->sizeDelta.x, sizeDelta.x);
    EXPECT_EQ(rt->sizeDelta.y, sizeDelta.y);
    EXPECT_EQ(rt->localPosition().x, pivotAt.x);
    EXPECT_EQ(rt->localPosition().y, pivotAt.y);

    // The anchors already span 400 x 150, so a size of 300 x 200 means a size delta of (-100, 50),
    // not the size itself.
    Extensions::SetSize(*rt, {300, 200});
    EXPECT_VEC2_NEAR(Extensions::GetSize(*rt), 300.0f, 200.0f);
    EXPECT_VEC3_NEAR(rt->localPosition(), pivotAt.x, pivotAt.y, pivotAt.z);
    // The rectangle grows or shrinks around its pivot: 0.25 * 300 = 75 to the left of it and 0.75
    // * 200 = 150 below it.
    EXPECT_VEC2_NEAR(BottomLeft(*rt), pivotAt.x - 75.0f, pivotAt.y - 150.0f);

    Extensions::SetWidth(*rt, 100);
    // Set second, so the width of 100 surviving shows that the height setter leaves the other axis
    // alone.
    Extensions::SetHeight(*rt, 50);
    EXPECT_VEC2_NEAR(Extensions::GetSize(*rt), 100.0f, 50.0f);
    EXPECT_VEC3_NEAR(rt->localPosition(), pivotAt.x, pivotAt.y, pivotAt.z);
}

TEST_F(RectUtilsTest, ConvertPointFindsTheSourcePivotInsideTheTarget) {
    RectTransform* source = MakeChild({0, 0}, {0, 0}, {0.5f, 0.5f}, {10, 10});
    source->SetPosition({150, 80, 0});
    RectTransform* target = MakeChild({0, 0}, {0, 0}, {0.5f, 0.5f}, {100, 100});
    target->SetPosition({100, 50, 3});
    // The offset between the pivots is (50, 30), and the target's scale of 2 halves it in its own
    // space, giving (25, 15). The different z of the two rectangles must not affect the result.
    target->transform()->SetLocalScale({2, 2, 1});
    EXPECT_VEC2_NEAR(Extensions::ConvertPointToAnotherRectTransform(*source, *target), 25.0f, 15.0f);

    // Seen edge-on the target has no point under the source.
    target->transform()->SetRotation(engine::Quaternion::Euler(0, 90, 0));
    // Started after the successful conversion, so the one warning counted belongs to the edge-on
    // call.
    LogCapture log;
    EXPECT_VEC2_NEAR(Extensions::ConvertPointToAnotherRectTransform(*source, *target), 0.0f, 0.0f);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
}

} // namespace
