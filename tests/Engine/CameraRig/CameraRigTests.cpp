/*
 * Checks how a camera rig turns its weighted targets into a camera position, frame by frame. Each
 * test builds a tagged camera with a rig, gives it targets, runs frames and compares the position
 * with one worked out by hand. A follow time of zero puts the camera on its goal within one frame,
 * which keeps the checks on means, boundaries and ramps apart from the smoothing. The screen size
 * is fixed in the set-up, since the boundary results depend on the view's proportions.
 */
#include "Support/EngineTest.h"

#include <cmath>
#include <string>

#include "Engine/CameraRig/CameraRig.h"
#include "Engine/CameraRig/CameraRigTypes.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Loop/Application.h"
#include "Engine/Objects/Transform.h"

namespace {

using engine::CameraRig;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

// Half the view: 5 high, 5 * 16/9 wide on the 960x540 screen.
constexpr float HalfHeight = 5.0f;
// 5 * 960 / 540 is about 8.89, so the whole view is about 17.78 wide.
constexpr float HalfWidth = 5.0f * 960.0f / 540.0f;

class CameraRigTests : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::RegisterCameraRigTypes();
        engine::Screen::SetSize(960, 540);
    }

    // The tag is what lets CameraRig::Instance find the rig, and the depth of -10 is the value
    // ExpectAt checks for.
    static CameraRig* MakeRig(float followTime = 0.0f) {
        engine::GameObject* object = engine::GameObject::Create("Main Camera");
        object->SetTag("MainCamera");
        object->transform()->SetPosition({0, 0, -10});
        object->AddComponent<engine::Camera>();
        auto* rig = object->AddComponent<CameraRig>();
        rig->followTime = followTime;
        return rig;
    }
    static Transform* MakeTarget(Vector3 position, std::string name = "Target") {
        Transform* transform = engine::GameObject::Create(std::move(name))->transform();
        transform->SetPosition(position);
        return transform;
    }
    static void RunFrame() { RunFrames(1); }
};

void ExpectAt(const CameraRig& rig, float x, float y, float tolerance = 1e-4f) {
    const Vector3 p = rig.transform()->position();
    EXPECT_NEAR(p.x, x, tolerance);
    EXPECT_NEAR(p.y, y, tolerance);
    // Compared exactly, because the rig should never write z, not even with a rounding error.
    EXPECT_EQ(p.z, -10.0f) << "z is left alone";
}

TEST_F(CameraRigTests, FollowsTheInfluenceWeightedMeanOfTwoTargetsPerAxis) {
    CameraRig* rig = MakeRig(0.15f);
    Transform* player = MakeTarget({0, 0, 0}, "Player");
    Transform* friendObject = MakeTarget({10, 4, 0}, "Friend");
    rig->AddTarget(player, 1.0f, 1.0f);
    // The offset is added to the target's position before weighing: (10, 4) + (2, -2) = (12, 2).
    rig->AddTarget(friendObject, 3.0f, 1.0f, 0.0f, {2, -2});
    // x: (1 * 0 + 3 * 12) / 4 = 9; y: (1 * 0 + 1 * 2) / 2 = 1.
    RunFrame();
    const float dt = engine::Time::FrameDelta();
    // The share of the remaining distance covered in one frame. At 1/60 s it is about 0.105, so x
    // goes from 0 to about 0.95 of the 9 units.
    const float step = 1.0f - std::exp(-dt / 0.15f);
    ExpectAt(*rig, 9.0f * step, 1.0f * step);
    // Two seconds are more than 13 follow times, so the distance left is far below the tolerance.
    RunFrames(120);
    ExpectAt(*rig, 9.0f, 1.0f, 1e-3f);

    // An axis nobody weighs stays where it is.
    rig->RemoveAllTargets();
    // The vertical weights now add up to 0, so there is no mean for y and it must keep its 1,
    // while x snaps to the player at 0.
    rig->AddTarget(player, 1.0f, 0.0f);
    rig->followTime = 0.0f;
    RunFrame();
    ExpectAt(*rig, 0.0f, 1.0f, 1e-3f);
}

TEST_F(CameraRigTests, BoundariesKeepTheViewInsideOrCentreIt) {
    struct Case {
        const char* name;
        engine::Boundaries bounds;
        Vector2 goal;
        Vector2 expected;
    };
    // The limits apply to the edges of the view, not its centre: a left limit of -5 stops the
    // camera at -5 + 8.89 = 3.89. Where the limits are closer together than the view, as with 0
    // and 10, it is centred at 5.
    const Case cases[] = {
        {"free", {}, {30, -20}, {30, -20}},
        {"left limit", {true, -5, false, 0, false, 0, false, 0}, {-10, 0}, {-5 + HalfWidth, 0}},
        {"right limit", {false, 0, true, 20, false, 0, false, 0}, {30, 0}, {20 - HalfWidth, 0}},
        {"inside both", {true, -50, true, 50, false, 0, false, 0}, {10, 0}, {10, 0}},
        {"narrower than the view", {true, 0, true, 10, false, 0, false, 0}, {30, 0}, {5, 0}},
        {"bottom and top", {false, 0, false, 0, true, 12, true, -1}, {0, -8}, {0, -1 + HalfHeight}},
        {"top", {false, 0, false, 0, true, 12, false, 0}, {0, 40}, {0, 12 - HalfHeight}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CameraRig* rig = MakeRig();
        rig->boundaries = c.bounds;
        rig->AddTarget(MakeTarget({c.goal.x, c.goal.y, 0}));
        RunFrame();
        ExpectAt(*rig, c.expected.x, c.expected.y, 1e-3f);
        // The direct move obeys the same limits, and at once, as no frame is run before the check.
        rig->MoveInstantlyTo(c.goal);
        ExpectAt(*rig, c.expected.x, c.expected.y, 1e-3f);
        // Removes the tagged camera before the next case makes its own.
        engine::Destroy(rig->gameObject());
    }
}

TEST_F(CameraRigTests, TargetsRampInAndOutAndDeadOnesAreDropped) {
    CameraRig* rig = MakeRig();
    Transform* a = MakeTarget({0, 0, 0});
    Transform* b = MakeTarget({8, 0, 0});
    rig->AddTarget(a);
    rig->AddTarget(b, 1.0f, 1.0f, 1.0f);
    EXPECT_EQ(rig->targets[1].influenceH, 0.0f);
    // Half of the one-second ramp gives b a weight of 0.5 against 1 for a, so the mean is 8 * 0.5
    // / 1.5, about 2.67.
    RunFrames(30);
    EXPECT_NEAR(rig->targets[1].influenceH, 0.5f, 1e-3f);
    ExpectAt(*rig, 8.0f * 0.5f / 1.5f, 0.0f, 1e-2f);
    // One frame beyond the ramp; the weight must stop at exactly 1 and not run past it.
    RunFrames(31);
    EXPECT_EQ(rig->targets[1].influenceH, 1.0f);
    ExpectAt(*rig, 4.0f, 0.0f);

    rig->RemoveTarget(b, 0.5f);
    // 15 frames are half of the 0.5 s ramp. The target stays in the list with a falling weight and
    // is dropped only once the ramp is over.
    RunFrames(15);
    ASSERT_EQ(rig->targets.size(), 2u);
    EXPECT_NEAR(rig->targets[1].influenceH, 0.5f, 1e-3f);
    RunFrames(16);
    ASSERT_EQ(rig->targets.size(), 1u);
    ExpectAt(*rig, 0.0f, 0.0f);

    rig->RemoveTarget(b); // no longer a target
    EXPECT_EQ(rig->targets.size(), 1u);
    rig->AddTarget(b);
    rig->RemoveTarget(a);
    EXPECT_EQ(rig->targets.size(), 1u) << "removed at once without a duration";
    // The rig is not told about this; it drops the dead target itself during the next frame.
    engine::Destroy(b->gameObject());
    RunFrame();
    EXPECT_TRUE(rig->targets.empty());
    SCOPED_TRACE("without targets the camera stays");
    ExpectAt(*rig, 0.0f, 0.0f);
}

TEST_F(CameraRigTests, FollowsAfterTheLatePassOnScaledTime) {
    // A behaviour that moves the target in its late hook.
    struct Mover : engine::ComponentOf<Mover> {
        void OnLateFrame() override { transform()->SetPosition(transform()->position() + Vector3(1, 0, 0)); }
    };
    CameraRig* rig = MakeRig();
    Transform* target = MakeTarget({0, 0, 0});
    target->gameObject()->AddComponent<Mover>();
    rig->AddTarget(target);
    // The target moves from 0 to 1 in its late hook, and the camera is already at 1 after the same
    // frame. Had the rig run before that hook, it would be one step behind.
    RunFrame();
    ExpectAt(*rig, 1.0f, 0.0f);

    engine::Time::SetScale(0.0f);
    // With a follow time above zero the step depends on the scaled frame time, so at scale 0 it is
    // 1 - exp(0) = 0.
    rig->followTime = 0.15f;
    RunFrames(3);
    ExpectAt(*rig, 1.0f, 0.0f);
    engine::Time::SetScale(1.0f);
    // Time runs again by now, so only the disabled rig can be what holds the camera still.
    rig->SetEnabled(false);
    RunFrames(3);
    ExpectAt(*rig, 1.0f, 0.0f);
}

TEST_F(CameraRigTests, InstanceIsTheMainCamerasRigAndScreenSizeFollowsTheCamera) {
    EXPECT_EQ(CameraRig::Instance(), nullptr);
    CameraRig* rig = MakeRig();
    EXPECT_EQ(CameraRig::Instance(), rig);
    EXPECT_NEAR(rig->ScreenHalfExtents().x, HalfWidth, 1e-4f);
    EXPECT_NEAR(rig->ScreenHalfExtents().y, HalfHeight, 1e-4f);
    rig->GetComponent<engine::Camera>()->orthographicSize = 2.0f;
    EXPECT_NEAR(rig->ScreenHalfExtents().y, HalfHeight, 1e-4f) << "kept until asked";
    // The extents are stored, so code that changes the camera's size has to call this before it
    // relies on them.
    rig->RecomputeScreenSize();
    EXPECT_NEAR(rig->ScreenHalfExtents().y, 2.0f, 1e-4f);
    // The rig still exists, but without the tag it no longer counts as the main camera's rig.
    rig->gameObject()->SetTag("Untagged");
    EXPECT_EQ(CameraRig::Instance(), nullptr);
}

} // namespace
