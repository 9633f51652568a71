/*
 * Checks how colliders find their body, turn their outlines into shapes, report bounds and pass
 * surface materials on to the solver. A test builds a small scene through Make, Ground or Ball,
 * advances it with Step and reads the outcome back from positions, bounds or contact records. The
 * physics world outlives a single scene, so the tests that loop over a table call Reset at the top
 * of each case. Many expected values follow from a step of 0.02 s and gravity of 9.81.
 */
#include <array>
#include <cmath>
#include <functional>

#include "Engine/Physics/EdgeCollider2D.h"
#include "Engine/Physics/PhysicsMaterial2D.h"
#include "Engine/Physics/PlatformEffector2D.h"
#include "Engine/Physics/PolygonCollider2D.h"
#include "PhysicsTestSupport.h"

namespace physics_test {
namespace {

using ::testing::ElementsAre;
using ColliderTest = PhysicsTest;

TEST_F(ColliderTest, AttachesToTheNearestLiveBodyUpTheParents) {
    GameObject* root = Make("Root", {0.0f, 0.0f});
    auto* rootBody = root->AddComponent<Rigidbody2D>();
    GameObject* middle = Make("Middle", {1.0f, 0.0f});
    middle->transform()->SetParent(root->transform());
    GameObject* leaf = Make("Leaf", {2.0f, 0.0f});
    leaf->transform()->SetParent(middle->transform());
    auto* collider = leaf->AddComponent<CircleCollider2D>();
    // Neither Leaf nor Middle has a body here, so the search has to climb two levels.
    EXPECT_EQ(collider->attachedRigidbody(), rootBody);

    // A body added in between takes the collider; removing it gives it back.
    auto* middleBody = middle->AddComponent<Rigidbody2D>();
    EXPECT_EQ(collider->attachedRigidbody(), middleBody);
    EXPECT_THAT(middleBody->GetAttachedColliders(), ElementsAre(collider));
    // Destroy only queues the removal. FlushDestroys carries it out, so the collider has to be
    // back on the root's body without a step in between.
    Destroy(middleBody);
    ObjectSystem::Get().FlushDestroys();
    EXPECT_EQ(collider->attachedRigidbody(), rootBody);

    // Without any body it sits on the shared static body.
    leaf->transform()->SetParent(nullptr);
    Step();
    EXPECT_EQ(collider->attachedRigidbody(), nullptr);
    EXPECT_TRUE(collider->IsInWorld());
    // Leaf was made at x = 2 before it was parented, and unparenting keeps that world position. A
    // shape rebuilt from a stale local position would show up elsewhere.
    EXPECT_NEAR(collider->bounds().center.x, 2.0f, 1e-5f);
}

TEST_F(ColliderTest, ColliderBeforeItsBodyInTheComponentListStillJoinsIt) {
    GameObject* object = Make("Object", {0.0f, 0.0f});
    auto* collider = object->AddComponent<BoxCollider2D>();
    auto* body = object->AddComponent<Rigidbody2D>();
    EXPECT_EQ(collider->attachedRigidbody(), body);
    // The inertia comes from the attached shape, so (1 + 1) / 12 = 1/6 proves that the box adds
    // its mass to the body, beyond the pointer being right.
    EXPECT_NEAR(body->inertia(), 1.0f / 6.0f, 1e-5f); // unit box: m (w^2 + h^2) / 12
}

TEST_F(ColliderTest, BoundsAreTightAndFollowTheWorldScale) {
    BoxCollider2D* box = Ground("Box", {3.0f, 4.0f}, {2.0f, 1.0f});
    Bounds b = box->bounds();
    EXPECT_EQ(b.center, Vector3(3.0f, 4.0f, 0.0f));
    // Extents are half the size, and exact equality leaves no room for a margin around the shape.
    EXPECT_EQ(b.extents, Vector3(1.0f, 0.5f, 0.0f));

    // Size times scale, halved: 2 * 2 / 2 = 2 and 1 * 3 / 2 = 1.5.
    box->transform()->SetLocalScale(Vector3(2.0f, 3.0f, 1.0f));
    Step();
    EXPECT_EQ(box->bounds().extents, Vector3(2.0f, 1.5f, 0.0f));

    Rigidbody2D* ball = Ball("Ball", {0.0f, 10.0f}, 0.5f);
    // Without gravity the ball stays at (0, 10), where the overlap check at the end looks for it.
    ball->SetGravityScale(0.0f);
    // A circle can't be stretched, so one axis decides: |-3| beats 2 and the radius becomes 0.5 *
    // 3 = 1.5. The negative sign must not make it shrink or vanish.
    ball->transform()->SetLocalScale(Vector3(2.0f, -3.0f, 1.0f));
    Step();
    auto* circle = ball->GetComponent<CircleCollider2D>();
    EXPECT_FLOAT_EQ(circle->radius(), 0.5f);              // as configured
    EXPECT_NEAR(circle->bounds().extents.x, 1.5f, 1e-5f); // times the larger axis

    circle->SetEnabled(false);
    // A disabled collider has no shape in the world: its bounds are empty and even its own centre
    // is not hit.
    EXPECT_EQ(circle->bounds().extents, Vector3::zero);
    EXPECT_FALSE(circle->OverlapPoint({0.0f, 10.0f}));
}

TEST_F(ColliderTest, ConcavePolygonIsSplitIntoConvexPieces) {
    auto* polygon = Make("L", {0.0f, 0.0f})->AddComponent<PolygonCollider2D>();
    // An L, clockwise, with its notch at the top right.
    const std::array<Vector2, 6> outline{Vector2(0, 0), Vector2(0, 2), Vector2(1, 2),
                                         Vector2(1, 1), Vector2(2, 1), Vector2(2, 0)};
    polygon->SetPoints(outline);
    // One point in each arm of the L, then one in the notch, which is within the bounding box but
    // outside the outline.
    EXPECT_TRUE(polygon->OverlapPoint({0.5f, 1.5f}));
    EXPECT_TRUE(polygon->OverlapPoint({1.5f, 0.5f}));
    EXPECT_FALSE(polygon->OverlapPoint({1.5f, 1.5f}));
    EXPECT_EQ(polygon->bounds().extents, Vector3(1.0f, 1.0f, 0.0f));

    // A body on it: the shapes' centre is the L's centroid, (5/6, 5/6).
    auto* body = polygon->gameObject()->AddComponent<Rigidbody2D>();
    // The 2 x 1 foot has its centre at x = 1 and the 1 x 1 top at x = 0.5, so x = (2 * 1 + 1 *
    // 0.5) / 3 = 5/6. Pieces that overlapped or left a gap would shift this.
    EXPECT_NEAR(body->centerOfMass().x, 5.0f / 6.0f, 1e-4f);
    EXPECT_NEAR(body->centerOfMass().y, 5.0f / 6.0f, 1e-4f);
}

TEST_F(ColliderTest, CrossingOutlineIsLoggedAndLeftOut) {
    auto* polygon = Make("Bow", {0.0f, 0.0f})->AddComponent<PolygonCollider2D>();
    // The capture has to exist before SetPoints, which logs the error while it builds the shapes.
    LogCapture log;
    // The edges (0, 0)-(1, 1) and (1, 0)-(0, 1) cross at (0.5, 0.5).
    const std::array<Vector2, 4> bowTie{Vector2(0, 0), Vector2(1, 1), Vector2(1, 0), Vector2(0, 1)};
    polygon->SetPoints(bowTie);
    EXPECT_TRUE(log.Contains("'Bow'", LogLevel::Error));
    EXPECT_TRUE(log.Contains("crosses itself", LogLevel::Error));
    // This point is inside the unit square that the four corners span, so a convex hull used as a
    // fallback would be caught here.
    EXPECT_FALSE(polygon->OverlapPoint({0.5f, 0.2f}));
}

TEST_F(ColliderTest, EdgeIsSmoothAcrossSeamsAndSolidFromBothSides) {
    std::vector<Vector2> points;
    // 41 points from -10 to 10, half a unit apart, give 40 segments with 39 seams between them.
    for (int i = 0; i <= 40; ++i) points.emplace_back(-10.0f + 0.5f * static_cast<float>(i), 0.0f);
    auto* edge = Make("Edge", {0.0f, 0.0f})->AddComponent<EdgeCollider2D>();
    edge->SetPoints(points);

    Rigidbody2D* ball = Ball("Ball", {-8.0f, 0.5f});
    ball->SetFreezeRotation(true); // sliding, so every seam is crossed with the full speed
    ball->gameObject()->GetComponent<Collider2D>()->SetSharedMaterial(PhysicsMaterial2D::Create("Ice", 0.0f, 0.0f));
    // Settles the ball first, so that the vertical speed measured below comes from the seams and
    // not from landing.
    Step(10);
    ball->SetVelocity({6.0f, 0.0f});
    float highest = 0.0f;
    for (int i = 0; i < 100; ++i) {
        Step();
        // A ball that catches on a seam is kicked up or down, so the largest vertical speed over
        // the whole slide is kept.
        highest = std::max(highest, std::fabs(ball->velocity().y));
    }
    // 100 steps at 6 units per second cover 12 units, from -8 to about 4. Passing 2 shows that no
    // seam held the ball back.
    EXPECT_GT(ball->position().x, 2.0f);
    EXPECT_LT(highest, 0.05f);

    // From below it stops a ball as well.
    Rigidbody2D* rising = Ball("Rising", {5.0f, -3.0f});
    rising->SetGravityScale(0.0f);
    rising->SetVelocity({0.0f, 5.0f});
    Step(50);
    // Unhindered it would climb 5 units in these 50 steps and end at y = 2.
    EXPECT_LT(rising->position().y, 0.0f);
}

// One way to make the sliding pair frictionless. Friction is mixed as the root of the product, so
// a zero on either side is enough.
struct MaterialCase {
    const char* name;
    std::function<void(BoxCollider2D& floor, Rigidbody2D& box, PhysicsMaterial2D& floorMaterial)> change;
};

TEST_F(ColliderTest, MaterialChangeReachesContactsThatAlreadyTouch) {
    const MaterialCase cases[] = {
        {"material value", [](BoxCollider2D&, Rigidbody2D&, PhysicsMaterial2D& m) { m.SetFriction(0.0f); }},
        {"collider material",
         [](BoxCollider2D& floor, Rigidbody2D&, PhysicsMaterial2D&) {
             floor.SetSharedMaterial(PhysicsMaterial2D::Create("Ice", 0.0f, 0.0f));
         }},
        {"body material",
         [](BoxCollider2D&, Rigidbody2D& box, PhysicsMaterial2D&) {
             box.SetSharedMaterial(PhysicsMaterial2D::Create("Ice", 0.0f, 0.0f));
         }},
    };
    for (const MaterialCase& c : cases) {
        Reset();
        auto floorMaterial = PhysicsMaterial2D::Create("Rough", 0.5f, 0.0f);
        BoxCollider2D* floor = Ground("Floor", {0.0f, -0.5f}, {100.0f, 1.0f});
        floor->SetSharedMaterial(floorMaterial);
        GameObject* boxObject = Make("Box", {0.0f, 0.5f});
        auto* box = boxObject->AddComponent<Rigidbody2D>();
        boxObject->AddComponent<BoxCollider2D>();
        Step(20);
        box->SetVelocity({5.0f, 0.0f});
        Step(5);
        float slowing = box->velocity().x;
        // Guards the check below: mixed friction of about 0.45 takes some 0.44 off the speed in
        // five steps. Had the box slid freely from the start, the second half would prove nothing.
        ASSERT_LT(slowing, 4.9f) << c.name;

        c.change(*floor, *box, *floorMaterial);
        // The change gets one step to reach the contact before the reference speed is read. With
        // the old friction the ten steps after it would cost almost 0.9.
        Step();
        float before = box->velocity().x;
        Step(10);
        EXPECT_NEAR(box->velocity().x, before, 1e-3f) << c.name;
    }
}

// One way of losing grip on the slope. The sleeping cases matter because a body at rest isn't
// simulated, so the change itself has to wake it.
struct SlopeMaterialCase {
    const char* name;
    bool asleep; // left resting long enough to fall asleep
    std::function<void(Rigidbody2D& box, PhysicsMaterial2D& grip)> change;
};

// A box held by friction on a 20 degree slope slides off as soon as its grip is lowered, the
// contact it already has included, awake or asleep, and stays on the ground while it does.
TEST_F(ColliderTest, LoweredFrictionReleasesABoxRestingOnASlope) {
    const SlopeMaterialCase cases[] = {
        {"body material swapped", false,
         [](Rigidbody2D& box, PhysicsMaterial2D&) { box.SetSharedMaterial(PhysicsMaterial2D::Create("Ice", 0, 0)); }},
        {"body material swapped while asleep", true,
         [](Rigidbody2D& box, PhysicsMaterial2D&) { box.SetSharedMaterial(PhysicsMaterial2D::Create("Ice", 0, 0)); }},
        {"material's friction lowered while asleep", true,
         [](Rigidbody2D&, PhysicsMaterial2D& grip) { grip.SetFriction(0.0f); }},
    };
    const float angle = 20.0f;
    const Vector2 normal(-std::sin(angle * Mathf::Deg2Rad), std::cos(angle * Mathf::Deg2Rad));
    // The normal turned a quarter turn to the left: with (-0.34, 0.94) it gives (-0.94, -0.34).
    // The positive angle raises the right end, so downhill is left.
    const Vector2 downhill(-normal.y, normal.x);
    for (const SlopeMaterialCase& c : cases) {
        Reset();
        // The slab is 1 thick and centred on the origin, so its surface lies 0.5 along the normal.
        // Half the box adds another 0.5, which puts its centre at normal * 1.0, already touching.
        Make("Slope", {0.0f, 0.0f}, angle)->AddComponent<BoxCollider2D>()->SetSize({40.0f, 1.0f});
        GameObject* boxObject = Make("Box", normal * 1.0f, angle);
        auto* box = boxObject->AddComponent<Rigidbody2D>();
        boxObject->AddComponent<BoxCollider2D>();
        // The box's 1.0 and the default 0.4 mix to sqrt(0.4) = 0.63, while tan 20 is 0.36, so the
        // box holds.
        auto grip = PhysicsMaterial2D::Create("Grip", 1.0f, 0.0f); // mixed with the ground: 0.63 > tan 20
        box->SetSharedMaterial(grip);
        Step(c.asleep ? 150 : 20);
        const Vector2 rest = box->position();
        ASSERT_LT(box->velocity().magnitude(), 0.05f) << c.name;
        ASSERT_EQ(box->IsSleeping(), c.asleep) << c.name;

        box->SetSharedMaterial(grip); // the material it already has: not even a wake-up
        Step(5);
        ASSERT_EQ(box->IsSleeping(), c.asleep) << c.name;
        ASSERT_LT(Vector2::Distance(box->position(), rest), 0.01f) << c.name;

        c.change(*box, *grip);
        std::array<ContactPoint2D, 4> contacts;
        for (int i = 0; i < 25; ++i) {
            Step();
            // Checked after every step, so a contact dropped by the change is noticed even if it
            // returns later, and the speed below comes from sliding rather than falling.
            ASSERT_GT(box->GetContacts(contacts), 0) << c.name << ": left the ground at step " << i;
        }
        // Frictionless: g sin 20 = 3.36 per second squared, about 1.7 after half a second.
        EXPECT_GT(Vector2::Dot(box->velocity(), downhill), 1.4f) << c.name;
    }
}

TEST_F(ColliderTest, OneWaySurfaceLetsBodiesUpAndHoldsThemFromAbove) {
    // The top of the platform is at y = -0.25 + 0.25 = 0.
    BoxCollider2D* platform = Ground("Platform", {0.0f, -0.25f}, {4.0f, 0.5f});
    platform->gameObject()->AddComponent<PlatformEffector2D>();

    Rigidbody2D* rising = Ball("Rising", {0.0f, -1.5f}, 0.4f);
    rising->SetVelocity({0.0f, 8.0f});
    bool sawDisabled = false;
    std::array<ContactPoint2D, 4> contacts;
    // In these 20 steps the ball rises from -1.5 to about 0.9, through the whole platform. The
    // contact is still reported while it passes, but marked as not enabled.
    for (int i = 0; i < 20; ++i) {
        Step();
        int count = rising->GetContacts(contacts);
        for (int k = 0; k < count; ++k) sawDisabled = sawDisabled || !contacts[k].enabled;
    }
    EXPECT_TRUE(sawDisabled);
    // It went through and, falling back, now rests on top.
    Step(100);
    EXPECT_NEAR(rising->position().y, 0.4f, 0.02f);
    // The same pair now has an enabled contact, so the effector decides by the direction of
    // approach and not once for good.
    ASSERT_EQ(rising->GetContacts(contacts), 1);
    EXPECT_TRUE(contacts[0].enabled);
}

TEST_F(ColliderTest, DebugShapesAreInWorldSpace) {
    Ground("Floor", {0.0f, -0.5f}, {4.0f, 1.0f});
    Ball("Ball", {1.0f, 0.5f});
    auto* edge = Make("Edge", {0.0f, 5.0f})->AddComponent<EdgeCollider2D>();
    const std::array<Vector2, 3> line{Vector2(0, 0), Vector2(1, 0), Vector2(2, 1)};
    edge->SetPoints(line);
    // Contacts are found by stepping, and the ball must be resting for its contact to be drawn.
    Step(30);

    std::vector<DebugShape> shapes;
    Physics2D::CollectDebugShapes(shapes);
    auto count = [&](DebugShape::Kind kind) {
        return std::count_if(shapes.begin(), shapes.end(), [&](const DebugShape& s) { return s.kind == kind; });
    };
    EXPECT_EQ(count(DebugShape::Kind::Polygon), 1);
    EXPECT_EQ(count(DebugShape::Kind::Circle), 1);
    EXPECT_EQ(count(DebugShape::Kind::Polyline), 1); // the edge once, not once per side
    for (const DebugShape& s : shapes) {
        if (s.kind == DebugShape::Kind::Circle) {
            EXPECT_NEAR(s.points[0].x, 1.0f, 1e-3f);
            EXPECT_FLOAT_EQ(s.radius, 0.5f);
        }
        if (s.kind == DebugShape::Kind::Polyline) {
            // The last local point (2, 1) plus the object's position (0, 5).
            EXPECT_EQ(s.points.back(), Vector2(2.0f, 6.0f));
        }
        if (s.kind == DebugShape::Kind::Polygon) {
            EXPECT_EQ(s.points.size(), 4u);
        }
    }
    // The resting ball's contact: a point and its normal.
    EXPECT_GE(count(DebugShape::Kind::Point), 2);
    EXPECT_GE(count(DebugShape::Kind::Segment), 1);
}

} // namespace
} // namespace physics_test
