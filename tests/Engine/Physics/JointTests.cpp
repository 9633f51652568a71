/*
 * Checks that a hinge constrains its body, respects limits and motor, and follows the objects it
 * ties together through destruction and copying. Most tests start from Pendulum, whose hinge has
 * no connected body and so is fixed to the world.
 */
#include "Engine/Physics/HingeJoint2D.h"
#include "PhysicsTestSupport.h"

namespace physics_test {
namespace {

class JointTest : public PhysicsTest {
protected:
    // A ball one unit right of a world pivot at the origin.
    HingeJoint2D* Pendulum() {
        Rigidbody2D* bob = Ball("Bob", {1.0f, 0.0f}, 0.2f);
        auto* hinge = bob->gameObject()->AddComponent<HingeJoint2D>();
        // The anchor is local to the ball: 1 + (-1) puts the pivot at the world origin.
        hinge->SetAnchor({-1.0f, 0.0f});
        return hinge;
    }
};

TEST_F(JointTest, HingeHoldsTheBodyUntilItIsDestroyed) {
    HingeJoint2D* hinge = Pendulum();
    Rigidbody2D* bob = hinge->GetComponent<Rigidbody2D>();
    EXPECT_TRUE(hinge->IsInWorld());
    EXPECT_EQ(hinge->connectedAnchor(), Vector2(0.0f, 0.0f)); // placed on the anchor
    float lowest = 0.0f;
    // Falling from level to the lowest point takes about 0.6 s, or 30 steps, so 50 steps include
    // it.
    for (int i = 0; i < 50; ++i) {
        Step();
        ASSERT_NEAR(bob->position().magnitude(), 1.0f, 0.01f);
        lowest = std::min(lowest, bob->position().y);
    }
    EXPECT_LT(lowest, -0.95f);

    Destroy(hinge);
    // The step carries out the queued removal. The freed bob then falls some three units.
    Step(40);
    EXPECT_GT(bob->position().magnitude(), 1.5f);
}

TEST_F(JointTest, LimitsAndMotorAreInDegrees) {
    HingeJoint2D* hinge = Pendulum();
    // The angle is zero in the pose the hinge was made in. Gravity turns the bob clockwise,
    // towards negative angles.
    hinge->SetLimits(-30.0f, 30.0f);
    hinge->SetUseLimits(true);
    Step(200);
    // Gravity holds the bob against the lower limit (within Box2D's angular slop of 2 degrees).
    EXPECT_NEAR(hinge->jointAngle(), -30.0f, 2.0f);

    // A wheel pinned at its centre turns at the motor's speed.
    Rigidbody2D* wheel = Ball("Wheel", {5.0f, 0.0f});
    // With the anchor left at the centre, gravity has no lever on the wheel and can't disturb its
    // speed.
    auto* axle = wheel->gameObject()->AddComponent<HingeJoint2D>();
    axle->SetMaxMotorTorque(1000.0f);
    axle->SetMotorSpeed(90.0f);
    axle->SetUseMotor(true);
    Step(10);
    EXPECT_NEAR(wheel->angularVelocity(), 90.0f, 0.5f);
    EXPECT_NEAR(wheel->position().y, 0.0f, 0.01f);
}

TEST_F(JointTest, JointGoesWithTheConnectedBody) {
    Rigidbody2D* anchor = Ball("Anchor", {0.0f, 0.0f});
    anchor->SetBodyType(RigidbodyType2D::Static);
    HingeJoint2D* hinge = Pendulum();
    hinge->SetConnectedBody(anchor);
    ASSERT_TRUE(hinge->IsInWorld());
    // The hinge sits on the bob, which survives, yet it is destroyed with the anchor. The raw
    // pointer dangles then, while the handle reads as null.
    Ref<HingeJoint2D> handle(hinge);
    Destroy(anchor->gameObject());
    Step();
    EXPECT_EQ(handle.get(), nullptr);
}

TEST_F(JointTest, CopyConnectsToTheCopiedBody) {
    Rigidbody2D* frame = Ball("Frame", {0.0f, 0.0f});
    frame->SetBodyType(RigidbodyType2D::Static);
    GameObject* arm = Make("Arm", {1.0f, 0.0f});
    // Being a child of the frame, the arm is copied along with it, so the hinge's reference can be
    // redirected inside the copy.
    arm->transform()->SetParent(frame->transform());
    arm->AddComponent<Rigidbody2D>();
    arm->AddComponent<CircleCollider2D>()->SetRadius(0.2f);
    auto* hinge = arm->AddComponent<HingeJoint2D>();
    hinge->SetConnectedBody(frame);

    GameObject* copy = Instantiate(frame->gameObject(), Vector3(10.0f, 0.0f, 0.0f));
    auto* copiedHinge = copy->transform()->GetChild(0)->gameObject()->GetComponent<HingeJoint2D>();
    ASSERT_NE(copiedHinge, nullptr);
    EXPECT_EQ(copiedHinge->connectedBody(), copy->GetComponent<Rigidbody2D>());
    EXPECT_TRUE(copiedHinge->IsInWorld());
    Step(50);
    Vector2 armPosition = copiedHinge->GetComponent<Rigidbody2D>()->position();
    // The arm is pinned at its own centre, one unit from the copied frame. Without a working hinge
    // it would fall almost five units.
    EXPECT_NEAR((armPosition - Vector2(10.0f, 0.0f)).magnitude(), 1.0f, 0.01f);
}

} // namespace
} // namespace physics_test
