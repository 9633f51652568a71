/*
 * Pins down what the contact records of a body say and how long they stay valid. GetContacts fills
 * the caller's buffer and returns how many records it wrote. A record is seen from the body that
 * was asked: collider and rigidbody are the partner, otherCollider and otherRigidbody its own
 * side, and the normal points at it. The records describe the last step, so writes made after that
 * step leave them alone and the next step replaces them.
 */
#include <array>
#include <functional>

#include "PhysicsTestSupport.h"

namespace physics_test {
namespace {

using ContactTest = PhysicsTest;

TEST_F(ContactTest, BallRestingOnFloorReportsOnePointFacingTheBall) {
    // The floor's top is at y = 0, so a ball of radius 0.5 at y = 0.5 touches it from the start.
    // The other scenes here reuse this layout.
    BoxCollider2D* floor = Ground("Floor", {0.0f, -0.5f}, {10.0f, 1.0f});
    Rigidbody2D* ball = Ball("Ball", {0.0f, 0.5f});
    Step(100);

    std::array<ContactPoint2D, 8> contacts;
    // An assertion, since the fields of contacts[0] mean nothing if no record was written.
    ASSERT_EQ(ball->GetContacts(contacts), 1);
    const ContactPoint2D& c = contacts[0];
    EXPECT_NEAR(c.normal.x, 0.0f, 1e-4f);
    EXPECT_NEAR(c.normal.y, 1.0f, 1e-4f);
    EXPECT_NEAR(c.point.x, 0.0f, 1e-3f);
    EXPECT_NEAR(c.point.y, 0.0f, 0.02f);
    // Resting: the floor carries the weight, m * g * dt per step.
    EXPECT_NEAR(c.normalImpulse, 1.0f * 9.81f * 0.02f, 0.01f);
    EXPECT_NEAR(c.relativeVelocity.magnitude(), 0.0f, 1e-3f);
    // Zero or slightly negative, as resting shapes touch or overlap a little.
    EXPECT_LE(c.separation, 0.0f);
    EXPECT_TRUE(c.enabled);
    EXPECT_EQ(c.collider, floor);
    EXPECT_EQ(c.rigidbody.get(), nullptr); // the floor has no body
    EXPECT_EQ(c.otherCollider.get(), ball->gameObject()->GetComponent<Collider2D>());
    EXPECT_EQ(c.otherRigidbody, ball);
}

TEST_F(ContactTest, BothBodiesSeeTheNormalPointingAtThemselves) {
    Ground("Floor", {0.0f, -0.5f}, {10.0f, 1.0f});
    Rigidbody2D* lower = Ball("Lower", {0.0f, 0.5f});
    Rigidbody2D* upper = Ball("Upper", {0.0f, 1.5f});
    Step(100);

    std::array<ContactPoint2D, 8> contacts;
    int count = upper->GetContacts(contacts);
    ASSERT_EQ(count, 1);
    EXPECT_NEAR(contacts[0].normal.y, 1.0f, 1e-3f);
    EXPECT_EQ(contacts[0].rigidbody, lower);
    // The lower ball carries the upper ball's weight: two contacts, one from above, one from below.
    count = lower->GetContacts(contacts);
    ASSERT_EQ(count, 2);
    float up = 0.0f;
    float down = 0.0f;
    // Sums upward and downward normals apart, so the check doesn't depend on record order. One of
    // each gives 1 and -1, while two upward ones would give 2 and 0.
    for (int i = 0; i < count; ++i) (contacts[i].normal.y > 0.0f ? up : down) += contacts[i].normal.y;
    EXPECT_NEAR(up, 1.0f, 1e-3f);
    EXPECT_NEAR(down, -1.0f, 1e-3f);
}

TEST_F(ContactTest, BoxGivesTwoPointsAndTheBufferBoundsTheCount) {
    Ground("Floor", {0.0f, -0.5f}, {10.0f, 1.0f});
    GameObject* box = Make("Box", {0.0f, 0.5f});
    auto* body = box->AddComponent<Rigidbody2D>();
    box->AddComponent<BoxCollider2D>();
    Step(60);

    std::array<ContactPoint2D, 8> contacts;
    ASSERT_EQ(body->GetContacts(contacts), 2);
    // Only the sum is fixed by the weight, 9.81 * 0.02 = 0.196. How the two points share it is
    // left open.
    EXPECT_NEAR(contacts[0].normalImpulse + contacts[1].normalImpulse, 9.81f * 0.02f, 0.01f);
    EXPECT_NE(contacts[0].point.x, contacts[1].point.x);
    std::array<ContactPoint2D, 1> one;
    // The result is the number written, not the number available, so a full buffer can mean that
    // there were more.
    EXPECT_EQ(body->GetContacts(one), 1);
    EXPECT_EQ(body->GetContacts({}), 0);
}

TEST_F(ContactTest, RecordsStayAsTheStepLeftThemWhateverIsWrittenBeforeTheRead) {
    struct Case {
        const char* name;
        // Runs between the last step and the read, where a record computed on demand would pick up
        // the new state.
        std::function<void(Rigidbody2D& ball, BoxCollider2D& floor)> write;
    };
    const Case cases[] = {
        {"velocity",
         [](Rigidbody2D& b, BoxCollider2D&) {
             b.SetVelocity({3.0f, 4.0f});
         }},
        {"impulse",
         [](Rigidbody2D& b, BoxCollider2D&) {
             b.AddForce({0.0f, 50.0f}, ForceMode2D::Impulse);
         }},
        {"position",
         [](Rigidbody2D& b, BoxCollider2D&) {
             b.SetPosition({0.0f, 5.0f});
         }},
        {"body type", [](Rigidbody2D& b, BoxCollider2D&) { b.SetBodyType(RigidbodyType2D::Static); }},
        {"mass", [](Rigidbody2D& b, BoxCollider2D&) { b.SetMass(5.0f); }},
        {"floor disabled", [](Rigidbody2D&, BoxCollider2D& f) { f.SetEnabled(false); }},
        {"floor reshaped",
         [](Rigidbody2D&, BoxCollider2D& f) {
             f.SetSize({10.0f, 0.2f});
         }},
        {"ball not simulated, then simulated",
         [](Rigidbody2D& b, BoxCollider2D&) {
             // While it is off the body reports no contacts. Switching it back on before the next
             // step has to bring back the records of the last one.
             b.SetSimulated(false);
             b.SetSimulated(true);
         }},
    };
    // The same scene twice: read at once for the reference, then read after the write.
    auto run = [this](BoxCollider2D*& floor, Rigidbody2D*& ball) {
        Reset();
        floor = Ground("Floor", {0.0f, -0.5f}, {10.0f, 1.0f});
        ball = Ball("Ball", {0.0f, 0.5f});
        Step(30);
        // Gives the contact a sliding velocity, so relativeVelocity is not simply zero and a value
        // recomputed after the write would differ.
        ball->SetVelocity({1.0f, 0.0f});
        Step();
    };
    for (const Case& c : cases) {
        BoxCollider2D* floor = nullptr;
        Rigidbody2D* ball = nullptr;
        run(floor, ball);
        std::array<ContactPoint2D, 8> expected;
        ASSERT_EQ(ball->GetContacts(expected), 1) << c.name;

        // The reference was copied out before this call resets the scene. Its object handles
        // belong to the first scene, which is why the collider is compared with the new floor
        // below.
        run(floor, ball);
        c.write(*ball, *floor);
        std::array<ContactPoint2D, 8> got;
        ASSERT_EQ(ball->GetContacts(got), 1) << c.name;
        // Exact equality relies on both runs of the scene simulating identically.
        EXPECT_EQ(got[0].point, expected[0].point) << c.name;
        EXPECT_EQ(got[0].relativeVelocity, expected[0].relativeVelocity) << c.name;
        EXPECT_FLOAT_EQ(got[0].normalImpulse, expected[0].normalImpulse) << c.name;
        EXPECT_EQ(got[0].collider, floor) << c.name;
    }
}

TEST_F(ContactTest, RecordsOfTheStepAreGoneAfterTheNext) {
    Ground("Floor", {0.0f, -0.5f}, {10.0f, 1.0f});
    Rigidbody2D* ball = Ball("Ball", {0.0f, 0.5f});
    Step(30);
    ball->SetPosition({0.0f, 5.0f});
    std::array<ContactPoint2D, 8> contacts;
    // The ball is already five units up, but no step has run since, so the old contact still
    // stands.
    EXPECT_EQ(ball->GetContacts(contacts), 1);
    Step();
    EXPECT_EQ(ball->GetContacts(contacts), 0);
}

TEST_F(ContactTest, PartnerDestroyedBeforeTheReadReadsAsNull) {
    BoxCollider2D* floor = Ground("Floor", {0.0f, -0.5f}, {10.0f, 1.0f});
    Rigidbody2D* ball = Ball("Ball", {0.0f, 0.5f});
    Step(30);
    Destroy(floor->gameObject());
    // Completes the removal without a step, since a step would replace the very record under test.
    ObjectSystem::Get().FlushDestroys();
    std::array<ContactPoint2D, 8> contacts;
    ASSERT_EQ(ball->GetContacts(contacts), 1);
    // The record outlives its partner: the handle reads as null while the asking body's side stays
    // usable.
    EXPECT_EQ(contacts[0].collider.get(), nullptr);
    EXPECT_EQ(contacts[0].otherRigidbody, ball);
}

TEST_F(ContactTest, RelativeVelocityIncludesSpinAtThePoint) {
    // On static ground it is minus the skid: zero when rolling, minus the speed when sliding.
    for (bool rolling : {true, false}) {
        Reset();
        Ground("Floor", {0.0f, -0.5f}, {50.0f, 1.0f});
        Rigidbody2D* ball = Ball("Ball", {0.0f, 0.5f});
        ball->SetFreezeRotation(!rolling);
        Step(30);
        ball->SetVelocity({2.0f, 0.0f});
        // Rolling to the right is clockwise, hence negative: -2 / 0.5 = -4 radians per second,
        // about -229 degrees. At the lowest point the spin adds -2 to the ball's 2, which leaves
        // zero.
        if (rolling) ball->SetAngularVelocity(-2.0f / 0.5f * Mathf::Rad2Deg);
        Step();
        std::array<ContactPoint2D, 8> contacts;
        ASSERT_EQ(ball->GetContacts(contacts), 1);
        // The velocity is the partner's minus the ball's own, 0 - 2 when sliding. The tolerance
        // leaves room for one step of friction, about 0.4 * 9.81 * 0.02 = 0.08.
        EXPECT_NEAR(contacts[0].relativeVelocity.x, rolling ? 0.0f : -2.0f, 0.1f) << rolling;
        EXPECT_NEAR(contacts[0].relativeVelocity.y, 0.0f, 0.05f) << rolling;
    }
}

TEST_F(ContactTest, BodyThatIsNotSimulatedReportsNone) {
    Ground("Floor", {0.0f, -0.5f}, {10.0f, 1.0f});
    Rigidbody2D* ball = Ball("Ball", {0.0f, 0.5f});
    Step(30);
    ball->SetSimulated(false);
    std::array<ContactPoint2D, 8> contacts;
    // No step has run since the switch, so the records of the last step are withheld at once.
    EXPECT_EQ(ball->GetContacts(contacts), 0);
}

TEST_F(ContactTest, ContactOrderIsOldestFirst) {
    Ground("Floor", {0.0f, -0.5f}, {20.0f, 1.0f});
    GameObject* plank = Make("Plank", {0.0f, 0.25f});
    auto* body = plank->AddComponent<Rigidbody2D>();
    plank->AddComponent<BoxCollider2D>()->SetSize({6.0f, 0.5f});
    Step(30);
    // Balls land on the plank one after another; the plank reads the floor first, then them in order.
    Ball("A", {-2.0f, 1.5f});
    // A falls half a unit onto the plank's top at 0.5, which takes about 16 steps, so it has
    // landed before B exists.
    Step(20);
    Ball("B", {2.0f, 1.5f});
    Step(40);

    std::array<ContactPoint2D, 8> contacts;
    int count = body->GetContacts(contacts);
    // Two points under the plank and one for each ball.
    ASSERT_EQ(count, 4);
    EXPECT_EQ(contacts[0].collider->gameObject()->name(), "Floor");
    EXPECT_EQ(contacts[1].collider->gameObject()->name(), "Floor");
    EXPECT_EQ(contacts[2].collider->gameObject()->name(), "A");
    EXPECT_EQ(contacts[3].collider->gameObject()->name(), "B");
}

} // namespace
} // namespace physics_test
