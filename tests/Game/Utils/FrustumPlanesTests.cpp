/*
 * Checks the six view planes that CustomGeometryUtility computes from a camera, and the scaling
 * step behind a single plane. The order is left, right, bottom, top, near, far, with normals
 * facing into the view, so a visible point is on the positive side of all six. Cameras are built
 * on a screen of fixed size, which makes the expected edges computable by hand. Other tests cover
 * the size of the output array.
 */
#include "Support/EngineTest.h"

#include <array>
#include <string>

#include "Engine/Graphics/Camera.h"
#include "Engine/Loop/Application.h"
#include "Engine/Math/Plane.h"
#include "Engine/Objects/Transform.h"
#include "Game/Utils/CustomGeometryUtility.h"

namespace {

using engine::Camera;
using engine::Plane;
using engine::Vector3;
using Game::CustomGeometryUtility;

class FrustumPlanesTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Fixes the aspect ratio at 16/9, which the side planes depend on; it comes after the base
        // set-up so that the engine is there to take it.
        engine::Screen::SetSize(960, 540);
    }

    // Leaves the clip planes and view size at the engine's defaults; tests that need other values
    // set them afterwards.
    static Camera* MakeCamera(Vector3 position, bool orthographic) {
        engine::GameObject* object = engine::GameObject::Create("Camera");
        object->transform()->SetPosition(position);
        auto* camera = object->AddComponent<Camera>();
        camera->orthographic = orthographic;
        return camera;
    }
};

constexpr float kTolerance = 1e-5f;

TEST_F(FrustumPlanesTest, SymmetricPerspectiveAtTheOriginGivesMirroredInwardPlanes) {
    Camera* camera = MakeCamera({0, 0, 0}, false);
    camera->nearClipPlane = 0.5f;
    camera->farClipPlane = 100.0f;
    std::array<Plane, 6> planes;
    CustomGeometryUtility::CalculateFrustumPlanes(*camera, planes);

    for (const Plane& plane : planes) EXPECT_NEAR(plane.normal.magnitude(), 1.0f, kTolerance);
    // Left and right mirror each other in x, bottom and top in y.
    for (int pair : {0, 2}) {
        // Opposite planes are neighbours in the array: pair 0 compares planes 0 and 1, pair 2
        // compares planes 2 and 3.
        const Plane& a = planes[pair];
        const Plane& b = planes[pair + 1];
        SCOPED_TRACE(pair);
        const int axis = pair / 2; // 0: x mirrored, 1: y mirrored
        EXPECT_NEAR(a.normal[axis], -b.normal[axis], kTolerance);
        EXPECT_NEAR(a.normal[1 - axis], b.normal[1 - axis], kTolerance);
        EXPECT_NEAR(a.normal.z, b.normal.z, kTolerance);
        EXPECT_NEAR(a.distance, b.distance, kTolerance);
    }
    EXPECT_GT(planes[0].normal.x, 0.0f) << "the left plane faces right, into the view";
    EXPECT_GT(planes[2].normal.y, 0.0f) << "the bottom plane faces up, into the view";
    EXPECT_NEAR(planes[4].normal.z, 1.0f, kTolerance);
    // A point is on the plane when normal · point + distance is 0: z - 0.5 for the near plane, -z
    // + 100 for the far one.
    EXPECT_NEAR(planes[4].distance, -0.5f, kTolerance);
    EXPECT_NEAR(planes[5].normal.z, -1.0f, kTolerance);
    // The looser tolerance allows for float rounding at a value of 100.
    EXPECT_NEAR(planes[5].distance, 100.0f, 1e-3f);
}

TEST_F(FrustumPlanesTest, EachPlaneRejectsThePointsBeyondItsOwnSide) {
    // A 2D camera: 10 units high, 10 * 16/9 wide, seeing z from -9.7 to 990.
    Camera* camera = MakeCamera({0, 0, -10}, true);
    std::array<Plane, 6> planes;
    CustomGeometryUtility::CalculateFrustumPlanes(*camera, planes);

    struct Case {
        const char* name;
        Vector3 point;
        int outsidePlane; // -1: inside all six
    };
    // The half width is 5 * 16/9 = 8.89 and the half height 5, so 9 and 5.5 are just outside. Each
    // outside point crosses a single plane, so a swapped pair of planes would show.
    const Case cases[] = {
        {"centre of the view", {0, 0, 0}, -1},    {"past the left edge", {-9, 0, 0}, 0},
        {"past the right edge", {9, 0, 0}, 1},    {"below the bottom", {0, -5.5f, 0}, 2},
        {"above the top", {0, 5.5f, 0}, 3},       {"before the near plane", {0, 0, -9.8f}, 4},
        {"beyond the far plane", {0, 0, 991}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With outsidePlane -1 the right-hand side is true for every i, so all six planes must
        // accept the point.
        for (int i = 0; i < 6; ++i) EXPECT_EQ(planes[i].GetSide(c.point), i != c.outsidePlane) << "plane " << i;
    }
}

TEST_F(FrustumPlanesTest, RepeatedCallsOverwriteOnlyTheFirstSixPlanes) {
    Camera* camera = MakeCamera({3, -2, -10}, false);
    std::array<Plane, 7> planes;
    // A marker behind the six results, which must survive both calls.
    planes[6] = Plane(Vector3(0, 1, 0), 42.0f);
    CustomGeometryUtility::CalculateFrustumPlanes(*camera, planes);
    const std::array<Plane, 7> first = planes;
    CustomGeometryUtility::CalculateFrustumPlanes(*camera, planes);
    for (int i = 0; i < 7; ++i) {
        // Exact comparison is right here, since the same camera must give the same floats twice.
        EXPECT_EQ(planes[i].normal, first[i].normal) << i;
        EXPECT_EQ(planes[i].distance, first[i].distance) << i;
    }
    EXPECT_EQ(planes[6].distance, 42.0f);
}

TEST_F(FrustumPlanesTest, TooShortAnArrayIsReportedAndLeftUntouched) {
    Camera* camera = MakeCamera({0, 0, -10}, true);
    std::array<Plane, 5> planes;
    // The array is filled with a recognisable distance, so even a partial write before the size
    // check would be seen.
    planes.fill(Plane(Vector3(1, 0, 0), 7.0f));
    engine::LogCapture capture;
    CustomGeometryUtility::CalculateFrustumPlanes(*camera, planes);
    EXPECT_TRUE(capture.Contains("needs 6", engine::LogLevel::Error));
    for (const Plane& plane : planes) EXPECT_EQ(plane.distance, 7.0f);
}

TEST(CalcPlaneTest, ScalesToAUnitNormalAndKeepsADegenerateRowFinite) {
    Plane plane;
    // The normal (3, 0, 4) has length 5, and the distance is divided by it as well: 10 / 5 = 2.
    CustomGeometryUtility::CalcPlane(plane, 3, 0, 4, 10);
    EXPECT_NEAR(plane.normal.x, 0.6f, kTolerance);
    EXPECT_EQ(plane.normal.y, 0.0f);
    EXPECT_NEAR(plane.normal.z, 0.8f, kTolerance);
    EXPECT_NEAR(plane.distance, 2.0f, kTolerance);

    // No normal to scale by: kept as given rather than divided by zero.
    CustomGeometryUtility::CalcPlane(plane, 0, 0, 0, 2);
    EXPECT_EQ(plane.normal, Vector3::zero);
    EXPECT_EQ(plane.distance, 2.0f);
}

} // namespace
