/*
 * Checks how a rigid body turns settings, forces and transform writes into motion, and how its
 * pose travels between physics and the transform. Most tests start from a weightless ball, change
 * one thing, advance the world by fixed steps of 0.02 s and compare with a value worked out by
 * hand. Transform writes reach the body at the sync of the next step, and the step's result is
 * then written back to the transform. Reads made before and after a step therefore differ, and
 * many expectations depend on that order.
 */
#include <array>
#include <cmath>
#include <functional>

#include "PhysicsTestSupport.h"

namespace physics_test {
namespace {

class BodyTest : public PhysicsTest {
protected:
    // A weightless ball, away from everything.
    Rigidbody2D* Floating(float mass = 1.0f) {
        Rigidbody2D* body = Ball("Ball", {0.0f, 10.0f});
        body->SetGravityScale(0.0f);
        // With no angular drag a spin stays as it was set, so a test can multiply it by the
        // elapsed time.
        body->SetAngularDrag(0.0f);
        body->SetMass(mass);
        return body;
    }
};

TEST_F(BodyTest, MassIsExplicitAndInertiaScalesWithIt) {
    Rigidbody2D* body = Floating(2.0f);
    EXPECT_FLOAT_EQ(body->mass(), 2.0f);
    EXPECT_NEAR(body->inertia(), 2.0f * 0.25f / 2.0f, 1e-5f); // m r^2 / 2

    // More shapes move the centre, not the mass.
    auto* box = body->gameObject()->AddComponent<BoxCollider2D>();
    box->SetOffset({2.0f, 0.0f});
    EXPECT_FLOAT_EQ(body->mass(), 2.0f);
    // The shapes share the fixed mass of 2. A centre beyond x = 1, the midpoint between ball and
    // box, means the box takes the larger share.
    EXPECT_GT(body->centerOfMass().x, 1.0f);
    box->SetEnabled(false);
    EXPECT_NEAR(body->centerOfMass().x, 0.0f, 1e-6f);

    // Type and freeze changes make Box2D recompute the mass from densities; it must come back.
    body->SetBodyType(RigidbodyType2D::Kinematic);
    body->SetBodyType(RigidbodyType2D::Dynamic);
    body->SetFreezeRotation(true);
    body->SetFreezeRotation(false);
    EXPECT_FLOAT_EQ(body->mass(), 2.0f);
    EXPECT_NEAR(body->inertia(), 0.25f, 1e-5f);

    body->SetCenterOfMass({0.0f, 0.25f});
    // The local centre (0, 0.25) is added to the body's height of 10.
    EXPECT_NEAR(body->worldCenterOfMass().y, 10.25f, 1e-5f);
    EXPECT_FLOAT_EQ(body->mass(), 2.0f);
}

TEST_F(BodyTest, MassAtOrBelowZeroBecomesTiny) {
    Rigidbody2D* body = Floating();
    LogCapture log;
    body->SetMass(0.0f);
    // Zero is replaced by a tiny mass with a warning, whereas an infinite mass is rejected with an
    // error and the old mass stays.
    EXPECT_FLOAT_EQ(body->mass(), 0.0001f);
    EXPECT_TRUE(log.Contains("mass", LogLevel::Warning));
}

TEST_F(BodyTest, DragDividesVelocityEachStep) {
    Rigidbody2D* body = Floating();
    body->SetDrag(2.0f);
    body->SetAngularDrag(5.0f);
    body->SetVelocity({10.0f, 0.0f});
    body->SetAngularVelocity(100.0f);
    Step();
    // Drag divides by 1 + step * drag: 10 / 1.04 is about 9.615, and the spin becomes 100 / 1.1,
    // about 90.909.
    EXPECT_NEAR(body->velocity().x, 10.0f / (1.0f + 0.02f * 2.0f), 1e-4f);
    EXPECT_NEAR(body->angularVelocity(), 100.0f / (1.0f + 0.02f * 5.0f), 1e-3f);
}

TEST_F(BodyTest, ForcesActInTheNextStepImpulsesAtOnce) {
    Rigidbody2D* body = Floating(2.0f);
    body->AddForce({10.0f, 0.0f});
    EXPECT_FLOAT_EQ(body->velocity().x, 0.0f);
    Step();
    // Force over mass times the step: 10 / 2 * 0.02 = 0.1. The second step must leave it there,
    // since an uncleared force would make it 0.2.
    EXPECT_NEAR(body->velocity().x, 10.0f / 2.0f * 0.02f, 1e-6f);
    Step(); // cleared after the step it acted in
    EXPECT_NEAR(body->velocity().x, 0.1f, 1e-6f);

    body->SetVelocity({1.0f, 0.0f});
    body->AddForce({2.0f, 0.0f}, ForceMode2D::Impulse);
    // An impulse skips the step time: 1 + 2 / 2 = 2, readable without stepping.
    EXPECT_NEAR(body->velocity().x, 2.0f, 1e-6f);

    // An angular impulse of 5 deg * inertia turns the spin by 5 deg/s.
    body->AddTorque(5.0f * Mathf::Deg2Rad * body->inertia(), ForceMode2D::Impulse);
    EXPECT_NEAR(body->angularVelocity(), 5.0f, 1e-4f);
}

TEST_F(BodyTest, KinematicIgnoresForcesStaticIgnoresVelocity) {
    Rigidbody2D* body = Floating();
    body->SetVelocity({3.0f, 0.0f});
    body->SetBodyType(RigidbodyType2D::Kinematic);
    EXPECT_FLOAT_EQ(body->velocity().x, 3.0f); // kept
    body->AddForce({100.0f, 0.0f}, ForceMode2D::Impulse);
    EXPECT_FLOAT_EQ(body->velocity().x, 3.0f);
    body->SetBodyType(RigidbodyType2D::Static);
    EXPECT_FLOAT_EQ(body->velocity().x, 0.0f); // zeroed
    body->SetVelocity({1.0f, 0.0f});
    EXPECT_FLOAT_EQ(body->velocity().x, 0.0f);
}

TEST_F(BodyTest, AnglesAreDegreesAndUnbounded) {
    Rigidbody2D* body = Floating();
    body->SetRotation(370.0f);
    EXPECT_NEAR(body->rotation(), 370.0f, 1e-3f);
    body->SetAngularVelocity(90.0f);
    Step(50); // one second
    // 370 + 90 * 1 s = 460 on the body, while the transform shows the same orientation without the
    // full turn, as 100.
    EXPECT_NEAR(body->rotation(), 460.0f, 0.01f);
    EXPECT_NEAR(body->angularVelocity(), 90.0f, 1e-3f);
    // The transform carries the same orientation as a rotation about z.
    EXPECT_NEAR(body->transform()->eulerAngles().z, 100.0f, 0.01f);
    // A transform showing the same orientation keeps the accumulated turns.
    body->transform()->SetPosition(Vector3(1.0f, 10.0f, 0.0f));
    body->SetAngularVelocity(0.0f);
    Step();
    EXPECT_NEAR(body->rotation(), 460.0f, 0.01f);
    // The position half of the transform write was taken over even though the accumulated angle
    // was kept.
    EXPECT_NEAR(body->position().x, 1.0f, 1e-5f);
}

TEST_F(BodyTest, TransformWriteTeleportsAtTheNextSyncAndWriteBackDoesNot) {
    Ground("Floor", {0.0f, -0.5f}, {10.0f, 1.0f});
    Rigidbody2D* body = Ball("Ball", {0.0f, 0.5f});
    // Physics works in x and y only. The depth of 7 is set here to show that pose write-backs
    // preserve the transform's z.
    body->transform()->SetPosition(Vector3(0.0f, 0.5f, 7.0f));
    Step(120);
    // Resting long enough to sleep; pose write-backs must not wake it as a teleport would.
    ASSERT_TRUE(body->IsSleeping());
    Step(10);
    EXPECT_TRUE(body->IsSleeping());
    EXPECT_FLOAT_EQ(body->transform()->position().z, 7.0f);

    body->transform()->SetPosition(Vector3(3.0f, 4.0f, 7.0f));
    EXPECT_NEAR(body->position().y, 0.5f, 0.01f); // not before the sync
    Step();
    EXPECT_TRUE(body->IsAwake());
    EXPECT_NEAR(body->position().x, 3.0f, 1e-4f);
    EXPECT_LT(body->position().y, 4.0f); // and it fell during that step
}

TEST_F(BodyTest, ParentWriteMovesTheBodyToo) {
    GameObject* holder = Make("Holder", {0.0f, 0.0f});
    Rigidbody2D* body = Floating();
    body->transform()->SetParent(holder->transform());
    Step();
    holder->transform()->SetPosition(Vector3(5.0f, 0.0f, 0.0f));
    Step();
    // The body had no write of its own; moving the holder by 5 changes the child's world
    // placement, and the sync has to notice that.
    EXPECT_NEAR(body->position().x, 5.0f, 1e-4f);
    EXPECT_NEAR(body->transform()->position().x, 5.0f, 1e-4f);
}

TEST_F(BodyTest, BodyUnderAMovingBodyKeepsItsOwnPlace) {
    // The child's body is made first, so a plain pass would write it before its parent.
    Rigidbody2D* child = Floating();
    GameObject* carrier = Make("Carrier", {0.0f, 0.0f});
    auto* carrierBody = carrier->AddComponent<Rigidbody2D>();
    carrierBody->SetBodyType(RigidbodyType2D::Kinematic);
    child->transform()->SetParent(carrier->transform());
    Step();
    carrierBody->SetVelocity({5.0f, 0.0f});
    // Ten steps of 0.02 s at 5 units per second take the carrier to x = 1, which would drag the
    // child along if its pose simply followed the hierarchy.
    Step(10);
    // The parent's own pose writes are not writes to the child: it stays where physics put it.
    EXPECT_NEAR(carrierBody->position().x, 1.0f, 1e-4f);
    EXPECT_NEAR(child->position().x, 0.0f, 1e-4f);
    EXPECT_NEAR(child->transform()->position().x, 0.0f, 1e-4f);
    EXPECT_NEAR(child->transform()->position().y, 10.0f, 1e-4f);
}

TEST_F(BodyTest, MovePositionArrivesExactlyAndGivesBackTheVelocity) {
    GameObject* platform = Make("Platform", {0.0f, 0.0f});
    auto* body = platform->AddComponent<Rigidbody2D>();
    body->SetBodyType(RigidbodyType2D::Kinematic);
    platform->AddComponent<BoxCollider2D>()->SetSize({4.0f, 0.5f});
    GameObject* riderObject = Make("Rider", {0.0f, 0.75f});
    auto* rider = riderObject->AddComponent<Rigidbody2D>();
    riderObject->AddComponent<BoxCollider2D>()->SetSize({0.5f, 0.5f});
    // The rider's underside starts at y = 0.5 and the platform's top is at 0.25, so it needs these
    // steps to drop and settle before the platform moves.
    Step(30);

    for (int i = 1; i <= 100; ++i) {
        float x = 0.01f * static_cast<float>(i);
        body->MovePosition({x - 1.0f, 0.0f}); // overwritten: the last request before the step wins
        body->MovePosition({x, 0.0f});
        Step();
        ASSERT_NEAR(body->position().x, x, 1e-5f);
        // The speed needed to reach the target exists only inside the step; afterwards the body's
        // own velocity, zero here, is back.
        ASSERT_EQ(body->velocity(), Vector2::zero);
    }
    // Friction carried the box along; it moves with the platform, as its contact says.
    EXPECT_NEAR(rider->position().x, 1.0f, 0.05f);
    std::array<ContactPoint2D, 4> contacts;
    ASSERT_EQ(rider->GetContacts(contacts), 2);
    // The platform travels 0.01 per step, or 0.5 units per second. If the contact used the zero
    // that velocity() reports, the difference to the carried rider would be near 0.5.
    EXPECT_NEAR(contacts[0].relativeVelocity.x, 0.0f, 0.02f);

    body->MoveRotation(30.0f);
    Step();
    EXPECT_NEAR(body->rotation(), 30.0f, 1e-4f);
    EXPECT_FLOAT_EQ(body->angularVelocity(), 0.0f);
}

TEST_F(BodyTest, NonFiniteValuesAreLoggedAndIgnored) {
    const float nan = std::nanf("");
    const float inf = Mathf::Infinity;
    // Pairs a bad write with the word its error message has to contain, so the log check also
    // proves that the right value was named.
    struct Case {
        const char* what;
        std::function<void(Rigidbody2D&)> write;
    };
    const Case cases[] = {
        {"velocity",
         [&](Rigidbody2D& b) {
             b.SetVelocity({nan, 0.0f});
         }},
        {"angular velocity", [&](Rigidbody2D& b) { b.SetAngularVelocity(inf); }},
        {"position",
         [&](Rigidbody2D& b) {
             b.SetPosition({0.0f, inf});
         }},
        {"rotation", [&](Rigidbody2D& b) { b.SetRotation(nan); }},
        {"force",
         [&](Rigidbody2D& b) {
             b.AddForce({nan, nan});
         }},
        {"impulse",
         [&](Rigidbody2D& b) {
             b.AddForce({inf, 0.0f}, ForceMode2D::Impulse);
         }},
        {"torque", [&](Rigidbody2D& b) { b.AddTorque(nan); }},
        {"move target",
         [&](Rigidbody2D& b) {
             b.MovePosition({nan, 0.0f});
         }},
        {"mass", [&](Rigidbody2D& b) { b.SetMass(inf); }},
    };
    for (const Case& c : cases) {
        // Each case gets a new world, so an earlier bad write cannot influence a later one.
        Reset();
        Rigidbody2D* body = Floating();
        body->SetVelocity({1.0f, 2.0f});
        LogCapture log;
        c.write(*body);
        Step();
        EXPECT_TRUE(log.Contains(c.what, LogLevel::Error)) << c.what;
        EXPECT_EQ(body->velocity(), Vector2(1.0f, 2.0f)) << c.what;
        // Only finiteness is checked, because the kept velocity of (1, 2) still moves the body by
        // (0.02, 0.04) in this step.
        EXPECT_TRUE(std::isfinite(body->position().x) && std::isfinite(body->position().y)) << c.what;
        EXPECT_FLOAT_EQ(body->mass(), 1.0f) << c.what;
    }
}

TEST_F(BodyTest, FreezingAgainKeepsTheSpin) {
    Rigidbody2D* body = Floating();
    body->SetAngularVelocity(90.0f);
    // Rotation is already free, so this call must change nothing. Only the real change to frozen,
    // below, clears the spin.
    body->SetFreezeRotation(false);
    EXPECT_NEAR(body->angularVelocity(), 90.0f, 1e-4f);
    body->SetFreezeRotation(true);
    EXPECT_FLOAT_EQ(body->angularVelocity(), 0.0f);
}

TEST_F(BodyTest, ReactivatedBodyStartsWhereTheTransformIsNow) {
    Rigidbody2D* body = Floating();
    body->SetVelocity({1.0f, 0.0f});
    Step();
    body->gameObject()->SetActive(false);
    body->transform()->SetPosition(Vector3(-4.0f, 2.0f, 0.0f));
    // These steps run without the body, so neither its old pose nor its velocity may touch the
    // transform written above.
    Step(5);
    body->gameObject()->SetActive(true);
    EXPECT_NEAR(body->position().x, -4.0f, 1e-5f);
    Step();
    // The velocity of 1 survived the inactive time and moves the body by 1 * 0.02 from its new
    // place.
    EXPECT_NEAR(body->position().x, -4.0f + 0.02f, 1e-4f);
}

TEST_F(BodyTest, CopyTakesTheSettingsButNotTheMotion) {
    Rigidbody2D* body = Floating(3.0f);
    body->SetDrag(0.5f);
    body->SetBodyType(RigidbodyType2D::Kinematic);
    body->SetVelocity({2.0f, 0.0f});
    // The copy is placed by the argument, so it starts at (5, 0) and not at the source's (0, 10).
    auto* copy = Instantiate(body, Vector3(5.0f, 0.0f, 0.0f));
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, body);
    EXPECT_EQ(copy->bodyType(), RigidbodyType2D::Kinematic);
    EXPECT_FLOAT_EQ(copy->mass(), 3.0f);
    EXPECT_FLOAT_EQ(copy->drag(), 0.5f);
    EXPECT_EQ(copy->velocity(), Vector2::zero);
    EXPECT_EQ(copy->position(), Vector2(5.0f, 0.0f));
    // The ball's collider is copied along and belongs to the new body.
    EXPECT_EQ(copy->GetAttachedColliders().size(), 1u);
}

} // namespace
} // namespace physics_test

namespace physics_test {
namespace {

// A kinematic body moved and destroyed in the same step is forgotten by the next sync.
TEST_F(BodyTest, BodyDestroyedInTheStepItWasMovedIsForgotten) {
    GameObject* object = Make("Mover", {0.0f, 0.0f});
    auto* body = object->AddComponent<Rigidbody2D>();
    body->SetBodyType(RigidbodyType2D::Kinematic);
    object->AddComponent<BoxCollider2D>();
    Step();
    body->MoveRotation(30.0f);
    body->MovePosition({1.0f, 0.0f});
    Step();
    // This leaves a move request pending on a body that is destroyed before any step can serve it.
    // The following steps must drop the request and release the object, so that the object count
    // reaches zero.
    body->MoveRotation(60.0f);
    Destroy(object);
    Step(3);
    EXPECT_EQ(ObjectSystem::Get().ObjectCount(), 0u);
}

} // namespace
} // namespace physics_test
