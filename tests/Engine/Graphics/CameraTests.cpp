/*
 * Checks how a camera converts between world, camera, clip, viewport and screen space, and which
 * camera counts as the main one. MakeCamera gives a view 10 units high on a 960x540 screen, so at
 * 54 pixels a unit the expected positions can be worked out by hand. Screen points have their
 * origin at the bottom left and carry the distance in front of the camera as z, which the way back
 * to world space needs. Cameras stay registered until destroyed, which matters to the test of the
 * main camera.
 */
#include "GraphicsTest.h"

#include "Engine/Math/Quaternion.h"

namespace {

using engine::Camera;
using engine::Quaternion;
using engine::Vector3;
using engine::Vector4;
using graphics_test::GraphicsTest;

using CameraTests = GraphicsTest;

// Compares each component separately, so a failure shows which axis is off. The default tolerance
// absorbs float rounding in values as large as 960.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(CameraTests, TwoDimensionalCameraMapsTheWorldOntoTheScreen) {
    Camera* camera = MakeCamera();
    EXPECT_EQ(camera->pixelWidth(), 960);
    EXPECT_EQ(camera->pixelHeight(), 540);
    EXPECT_FLOAT_EQ(camera->aspect(), 960.0f / 540.0f);
    // The view is 10 units high and 10 * 16/9 wide, centred on the camera's x and y.
    ExpectNear(camera->WorldToScreenPoint({0, 0, 0}), {480, 270, 10});
    // Half the view's width is 10 * 16/9 / 2 = 80/9, so this is the bottom left corner. Its y of 0
    // shows that screen y grows upwards.
    ExpectNear(camera->WorldToScreenPoint({-80.0f / 9.0f, -5, 0}), {0, 0, 10});
    // The point at z = 2 is 12 units in front of a camera at z = -10, and that distance comes back
    // as z.
    ExpectNear(camera->WorldToScreenPoint({80.0f / 9.0f, 5, 2}), {960, 540, 12});
    // The view spans y from -5 to 5, so 2.5 lies at (2.5 + 5) / 10 = 0.75 of its height.
    ExpectNear(camera->WorldToViewportPoint({0, 2.5f, 0}), {0.5f, 0.75f, 10});
    ExpectNear(camera->ScreenToWorldPoint({480, 270, 10}), {0, 0, 0});
    ExpectNear(camera->ViewportToWorldPoint({1, 0.5f, 10}), {80.0f / 9.0f, 0, 0});
}

TEST_F(CameraTests, CameraSpaceLooksDownNegativeZAndClipDepthRunsFromMinusWToW) {
    struct Case {
        const char* name;
        bool orthographic;
    };
    for (const Case& c : {Case{"orthographic", true}, Case{"perspective", false}}) {
        SCOPED_TRACE(c.name);
        Camera* camera = MakeCamera({1, 2, -10});
        camera->orthographic = c.orthographic;
        camera->nearClipPlane = 0.5f;
        camera->farClipPlane = 50.0f;
        // A point straight ahead at distance 10 has camera-space z = -10.
        ExpectNear(camera->worldToCameraMatrix().MultiplyPoint3x4({1, 2, 0}), {0, 0, -10});
        ExpectNear(camera->cameraToWorldMatrix().MultiplyPoint3x4({0, 0, -10}), {1, 2, 0});
        const engine::Matrix4x4 toClip = camera->projectionMatrix() * camera->worldToCameraMatrix();
        // The planes are distances from the camera at z = -10: the near one lies at -10 + 0.5 =
        // -9.5 and the far one at -10 + 50 = 40.
        const Vector4 nearPoint = toClip * Vector4(Vector3(1, 2, -9.5f), 1.0f);
        const Vector4 farPoint = toClip * Vector4(Vector3(1, 2, 40.0f), 1.0f);
        // The division by w is what matters for the perspective case; in the orthographic case w
        // is 1 and changes nothing.
        EXPECT_NEAR(nearPoint.z / nearPoint.w, -1.0f, 1e-4f);
        EXPECT_NEAR(farPoint.z / farPoint.w, 1.0f, 1e-4f);
    }
}

TEST_F(CameraTests, FrustumNearPlaneOfACameraAtTheOriginFacesAlongPlusZ) {
    Camera* camera = MakeCamera({0, 0, 0});
    camera->orthographic = false;
    const engine::Matrix4x4 m = camera->projectionMatrix() * camera->worldToCameraMatrix();
    // Near plane of the clip volume: row 3 + row 2, normal pointing into the view.
    const Vector4 plane = m.GetRow(3) + m.GetRow(2);
    const Vector3 normal = Vector3(plane.x, plane.y, plane.z).normalized();
    ExpectNear(normal, {0, 0, 1}, 1e-5f);
}

TEST_F(CameraTests, ScreenAndWorldRoundTripForTurnedAndPerspectiveCameras) {
    struct Case {
        const char* name;
        bool orthographic;
        Vector3 position;
        Vector3 euler;
    };
    const Case cases[] = {
        {"2D", true, {0, 0, -10}, {0, 0, 0}},
        {"2D rolled", true, {3, -1, -10}, {0, 0, 30}},
        {"perspective", false, {0, 0, -10}, {0, 0, 0}},
        {"perspective turned", false, {2, 1, -8}, {10, 25, -15}},
    };
    // Points off the centre and at different depths, so that swapped axes or a lost depth would
    // show up.
    const Vector3 points[] = {{0, 0, 0}, {2.5f, -1.5f, 0}, {-4, 3, 1.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Camera* camera = MakeCamera(c.position);
        camera->orthographic = c.orthographic;
        camera->transform()->SetEulerAngles(c.euler);
        for (Vector3 p : points) {
            const Vector3 screen = camera->WorldToScreenPoint(p);
            // The points must lie in front of the camera for the round trip to hold, and the z
            // checked here is the depth ScreenToWorldPoint uses to undo the projection.
            EXPECT_GT(screen.z, 0.0f);
            ExpectNear(camera->ScreenToWorldPoint(screen), p);
            ExpectNear(camera->ViewportToWorldPoint(camera->WorldToViewportPoint(p)), p);
        }
        // Destroy only marks the object; the flush removes it now, so cameras do not pile up over
        // the cases. The camera pointer must not be used after this.
        engine::Destroy(camera->gameObject());
        engine::ObjectSystem::Get().FlushDestroys();
    }
}

TEST_F(CameraTests, TurningTheCameraTurnsTheView) {
    // Rolled 90 degrees counter-clockwise: the camera's right is world up.
    Camera* rolled = MakeCamera();
    rolled->transform()->SetEulerAngles({0, 0, 90});
    // One unit up in the world becomes one unit to the right on screen, about x = 480 + 54 = 534,
    // while y stays at the middle.
    EXPECT_GT(rolled->WorldToScreenPoint({0, 1, 0}).x, 480.0f);
    EXPECT_NEAR(rolled->WorldToScreenPoint({0, 1, 0}).y, 270.0f, 1e-3f);

    // Turned round to look along -z from z = 10: world +x is on the screen's left.
    Camera* behind = MakeCamera({0, 0, 10});
    behind->transform()->SetEulerAngles({0, 180, 0});
    const Vector3 screen = behind->WorldToScreenPoint({1, 0, 0});
    // The point lands near x = 480 - 54 = 426. Its depth stays positive because the camera now
    // faces it from the other side.
    EXPECT_LT(screen.x, 480.0f);
    EXPECT_NEAR(screen.z, 10.0f, 1e-4f);
}

TEST_F(CameraTests, MainIsTheFirstEnabledTaggedCameraInCreationOrder) {
    Camera* untagged = MakeCamera({0, 0, -10}, "Untagged");
    Camera* disabled = MakeCamera();
    disabled->SetEnabled(false);
    Camera* first = MakeCamera();
    Camera* second = MakeCamera();

    EXPECT_EQ(Camera::Main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), second);
    // Re-enabling puts it back in its creation place, not at the end.
    first->SetEnabled(true);
    EXPECT_EQ(Camera::Main(), first);
    // An inactive object takes its camera out of the choice just as disabling the component does.
    first->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::Main(), second);
    // The tag is read at the time of the call.
    second->gameObject()->SetTag("Untagged");
    untagged->gameObject()->SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), untagged);

    // The list leaves out the disabled camera and the one on the inactive object, but ignores
    // tags: "second" is untagged by now and still appears, in creation order.
    const auto all = Camera::AllCameras();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], untagged);
    EXPECT_EQ(all[1], second);

    engine::Destroy(untagged->gameObject());
    engine::ObjectSystem::Get().FlushDestroys();
    // Cameras still exist, but the enabled one has lost its tag and the tagged ones are disabled
    // or inactive, so none qualifies.
    EXPECT_EQ(Camera::Main(), nullptr);
}

} // namespace
