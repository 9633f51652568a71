/*
 * Checks the 2D physics helpers: explosion pushes, contact normals, nearness and layer masks. The
 * fixture builds real bodies in a headless engine, and most tests only read back a returned vector
 * or the body's velocity, without stepping the world. The world is stepped where contacts must
 * form or a velocity must turn into movement. GetExplosionForce computes a push and
 * AddExplosionForce adds one to the velocity, so the same numbers appear in the tests of both. The
 * mask tests rely on the project's named layers and collision matrix.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Physics/BoxCollider2D.h"
#include "Engine/Reflection/Enum.h"
#include "Engine/Physics/CircleCollider2D.h"
#include "Engine/Physics/Physics2D.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Game/Utils/Extensions/Physics.h"
#include "Game/Utils/LayerMaskUtil.h"
#include "Game/Utils/NullReferenceError.h"
#include "Support/EngineTest.h"

namespace {

using engine::Ease;
using engine::RigidbodyType2D;
using engine::Vector2;
using namespace Game::Extensions;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

class PhysicsExtensionsTest : public testing_support::EngineTest {
protected:
    void TearDown() override { EngineTest::TearDown(); }

    // Gravity is switched off so that velocities change only through the pushes under test; a test
    // that needs falling turns it back on.
    static engine::Rigidbody2D* Body(Vector2 position, RigidbodyType2D type = RigidbodyType2D::Dynamic,
                                     float mass = 1.0f) {
        engine::GameObject* object = engine::GameObject::Create("Body");
        object->transform()->SetPosition(engine::Vector3(position.x, position.y, 0.0f));
        auto* body = object->AddComponent<engine::Rigidbody2D>();
        object->AddComponent<engine::CircleCollider2D>()->SetRadius(0.5f);
        body->SetBodyType(type);
        body->SetMass(mass);
        body->SetGravityScale(0.0f);
        return body;
    }
};

// Compares each component with a small tolerance, since directions are normalised and pick up
// rounding.
void ExpectVector(Vector2 expected, Vector2 actual) {
    EXPECT_NEAR(expected.x, actual.x, 1e-5f);
    EXPECT_NEAR(expected.y, actual.y, 1e-5f);
}

// ---- Explosion pushes ----

TEST_F(PhysicsExtensionsTest, LinearFalloffIsUnclampedAndScalesWithMassWhenAsked) {
    // The push is F * (1 - d / R) along the direction away from the centre. At d = 2.5 that is 4 *
    // 0.5 = 2; at d = 7.5 it is 4 * -0.5 = -2, a pull.
    struct Case {
        const char* name;
        Vector2 bodyOffset;
        float mass;
        // True leaves the mass out; false multiplies the push by it.
        bool massIgnore;
        Vector2 push;
    };
    // F = 4, R = 5, centre (10, -3).
    const Case cases[] = {
        {"half the radius to the right", {2.5f, 0.0f}, 1.0f, true, {2.0f, 0.0f}},
        {"beyond the radius is pulled in", {7.5f, 0.0f}, 1.0f, true, {-2.0f, 0.0f}},
        {"on the radius", {0.0f, -5.0f}, 1.0f, true, {0.0f, 0.0f}},
        {"diagonal", {3.0f, 4.0f}, 1.0f, true, {0.0f, 0.0f}},
        {"diagonal inside", {-0.6f, 0.8f}, 1.0f, true, {-0.6f * 3.2f, 0.8f * 3.2f}},
        {"at the centre", {0.0f, 0.0f}, 1.0f, true, {0.0f, 0.0f}},
        {"within the normalisation threshold", {0.000005f, 0.0f}, 1.0f, true, {0.0f, 0.0f}},
        {"mass ignored by default", {2.5f, 0.0f}, 2.0f, true, {2.0f, 0.0f}},
        {"mass multiplies", {2.5f, 0.0f}, 2.0f, false, {4.0f, 0.0f}},
        {"mass multiplies the pull too", {7.5f, 0.0f}, 2.0f, false, {-4.0f, 0.0f}},
    };
    // Away from the origin, so a push computed from the absolute position would be caught.
    const Vector2 centre(10.0f, -3.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Rigidbody2D* body = Body(centre + c.bodyOffset, RigidbodyType2D::Dynamic, c.mass);
        ExpectVector(c.push, GetExplosionForce(body, 4.0f, centre, 5.0f, c.massIgnore));
        // Ease::Linear must match the plain overload, including the pull beyond the radius, where
        // the other eases tested here give zero.
        ExpectVector(c.push, GetExplosionForce(body, 4.0f, centre, 5.0f, Ease::Linear, c.massIgnore));
    }
}

TEST_F(PhysicsExtensionsTest, EasedFalloffFollowsTheEaseAndStopsAtTheRadius) {
    struct Case {
        Ease ease;
        float distance;
        float push; // along +x, F = 4, R = 5
    };
    // The push is F * (1 - ease(d / R)). Halfway out InQuad gives 0.25 and so a push of 3, OutQuad
    // gives 0.75 and so a push of 1. From the radius outwards it is zero, even for eases that
    // overshoot.
    const Case cases[] = {
        {Ease::InQuad, 2.5f, 4.0f * (1.0f - 0.25f)},
        {Ease::OutQuad, 2.5f, 4.0f * (1.0f - 0.75f)},
        {Ease::InCubic, 0.0f, 0.0f}, // at the centre there is no direction
        {Ease::InQuad, 5.0f, 0.0f},
        {Ease::InQuad, 7.5f, 0.0f},
        {Ease::OutBounce, 5.0f, 0.0f},
        {Ease::InElastic, 6.0f, 0.0f},
        {Ease::InBack, 9.0f, 0.0f},
        {Ease::OutExpo, 100.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.ease));
        SCOPED_TRACE(c.distance);
        engine::Rigidbody2D* body = Body({c.distance, 0.0f}, RigidbodyType2D::Dynamic, 3.0f);
        ExpectVector({c.push, 0.0f}, GetExplosionForce(body, 4.0f, Vector2::zero, 5.0f, c.ease));
        // The body has mass 3, so turning massIgnore off triples the push, while the call above
        // leaves it unchanged.
        ExpectVector({c.push * 3.0f, 0.0f}, GetExplosionForce(body, 4.0f, Vector2::zero, 5.0f, c.ease, false));
    }
}

TEST_F(PhysicsExtensionsTest, StaticBodiesAreNeverPushed) {
    engine::Rigidbody2D* body = Body({2.5f, 0.0f}, RigidbodyType2D::Static);
    ExpectVector(Vector2::zero, GetExplosionForce(body, 4.0f, Vector2::zero, 5.0f));
    ExpectVector(Vector2::zero, GetExplosionForce(body, 4.0f, Vector2::zero, 5.0f, Ease::InQuad));
    // Asking for the mass to be used makes no difference: the body type decides.
    ExpectVector(Vector2::zero, GetExplosionForce(body, 4.0f, Vector2::zero, 5.0f, Ease::Linear, false));
}

TEST_F(PhysicsExtensionsTest, AddExplosionForceChangesTheVelocityDirectly) {
    engine::Rigidbody2D* dynamic = Body({2.5f, 0.0f}, RigidbodyType2D::Dynamic, 2.0f);
    dynamic->SetVelocity({1.0f, 1.0f});
    // Mass is ignored by default, so the push is 4 * 0.5 = 2 and x goes from 1 to 3. The y
    // component is kept, because the push is added and does not replace the velocity.
    AddExplosionForce(dynamic, 4.0f, Vector2::zero, 5.0f);
    ExpectVector({3.0f, 1.0f}, dynamic->velocity());
    // The mass of 2 now counts: 2 * 2 = 4, from 3 to 7.
    AddExplosionForce(dynamic, 4.0f, Vector2::zero, 5.0f, false);
    ExpectVector({7.0f, 1.0f}, dynamic->velocity());
    // InQuad pushes with 4 * 0.75 = 3, from 7 to 10.
    AddExplosionForce(dynamic, 4.0f, Vector2::zero, 5.0f, Ease::InQuad);
    ExpectVector({10.0f, 1.0f}, dynamic->velocity());

    // Kinematic bodies take velocities, so they are pushed too.
    engine::Rigidbody2D* kinematic = Body({0.0f, -2.5f}, RigidbodyType2D::Kinematic);
    AddExplosionForce(kinematic, 4.0f, Vector2::zero, 5.0f, Ease::Linear);
    ExpectVector({0.0f, -2.0f}, kinematic->velocity());

    // The push is a velocity, not a force: one step moves the body by v * dt.
    dynamic->SetVelocity(Vector2::zero);
    AddExplosionForce(dynamic, 4.0f, Vector2::zero, 5.0f);
    const Vector2 before = dynamic->position();
    engine::PhysicsWorld::Get().Step();
    EXPECT_GT(dynamic->position().x, before.x);
    // The step itself leaves the velocity alone, as this body has no gravity and touches nothing
    // that would slow it.
    ExpectVector({2.0f, 0.0f}, dynamic->velocity());
}

TEST_F(PhysicsExtensionsTest, UpwardsVariantAddsTheLiftAfterTheRadialPush) {
    engine::Rigidbody2D* body = Body({2.5f, 0.0f});
    body->SetVelocity({0.0f, -1.0f});
    // The type of the fifth argument picks the overload: bool for the mass flag, Ease for the
    // falloff, float for the lift. The lift is 4 * (1 - 2.5 / 5) = 2, so a larger value lifts
    // less.
    AddExplosionForce(body, 4.0f, Vector2::zero, 5.0f, 2.5f);
    ExpectVector({2.0f, -1.0f + 2.0f}, body->velocity());

    // The lift does not depend on where the body is, and the mass multiplies both parts.
    engine::Rigidbody2D* heavy = Body({7.5f, 0.0f}, RigidbodyType2D::Dynamic, 2.0f);
    // A value of 0 gives the full lift: 4 * 2 = 8 with the mass. The radial part is 4 * (1 - 1.5)
    // * 2 = -4. The literal has to stay a float to reach this overload.
    AddExplosionForce(heavy, 4.0f, Vector2::zero, 5.0f, 0.0f, false);
    ExpectVector({-4.0f, 8.0f}, heavy->velocity());

    engine::Rigidbody2D* still = Body({2.5f, 0.0f}, RigidbodyType2D::Static);
    AddExplosionForce(still, 4.0f, Vector2::zero, 5.0f, 2.5f);
    ExpectVector(Vector2::zero, still->velocity());
}

TEST_F(PhysicsExtensionsTest, ARadiusThatIsNotPositivePushesNothingInsteadOfGivingInfiniteVelocities) {
    // NaN compares false with everything, so a test for radius <= 0 would let it through; it has
    // to fail a test for being positive.
    for (float radius : {0.0f, -0.0f, -5.0f, kNaN}) {
        SCOPED_TRACE(radius);
        // The two offsets cover both bad divisions by zero: 0 / 0 gives NaN at the centre, 2 / 0
        // gives infinity away from it.
        for (Vector2 offset : {Vector2(0.0f, 0.0f), Vector2(2.0f, 0.0f)}) {
            engine::Rigidbody2D* body = Body(offset);
            body->SetVelocity({1.0f, 2.0f});
            ExpectVector(Vector2::zero, GetExplosionForce(body, 4.0f, Vector2::zero, radius));
            ExpectVector(Vector2::zero, GetExplosionForce(body, 4.0f, Vector2::zero, radius, Ease::Linear));
            ExpectVector(Vector2::zero, GetExplosionForce(body, 4.0f, Vector2::zero, radius, Ease::OutQuad));
            AddExplosionForce(body, 4.0f, Vector2::zero, radius);
            AddExplosionForce(body, 4.0f, Vector2::zero, radius, Ease::Linear);
            AddExplosionForce(body, 4.0f, Vector2::zero, radius, Ease::InSine);
            // The lift does not depend on the distance, but it is dropped as well when the radius
            // is not positive.
            AddExplosionForce(body, 4.0f, Vector2::zero, radius, 1.0f);
            ExpectVector({1.0f, 2.0f}, body->velocity());
        }
    }
    // A very small radius is still a radius: large but finite.
    const Vector2 push = GetExplosionForce(Body({1.0f, 0.0f}), 4.0f, Vector2::zero, 1e-3f);
    EXPECT_TRUE(std::isfinite(push.x));
    // The push is 4 * (1 - 1 / 0.001) = -3996, a strong pull because the body is far outside the
    // radius.
    EXPECT_LT(push.x, 0.0f);
}

TEST_F(PhysicsExtensionsTest, NullBodiesThrow) {
    EXPECT_THROW(GetExplosionForce(nullptr, 4.0f, Vector2::zero, 5.0f), Game::NullReferenceError);
    EXPECT_THROW(GetExplosionForce(nullptr, 4.0f, Vector2::zero, 5.0f, Ease::InQuad), Game::NullReferenceError);
    EXPECT_THROW(AddExplosionForce(nullptr, 4.0f, Vector2::zero, 5.0f), Game::NullReferenceError);
    // The radius of 0 would push nothing, yet the null body must still throw, so it cannot be
    // hidden by that early way out.
    EXPECT_THROW(AddExplosionForce(nullptr, 4.0f, Vector2::zero, 0.0f, 1.0f), Game::NullReferenceError);
    EXPECT_THROW(CloseTo(nullptr, Vector2::zero), Game::NullReferenceError);
}

// ---- Contacts ----

TEST_F(PhysicsExtensionsTest, AdjustedNormalPointsTowardTheBodyWhoseContactsAreRead) {
    engine::GameObject* floorObject = engine::GameObject::Create("Floor");
    auto* floor = floorObject->AddComponent<engine::Rigidbody2D>();
    // Kinematic, so the floor stays in place under the ball while the world steps.
    floor->SetBodyType(RigidbodyType2D::Kinematic);
    floorObject->AddComponent<engine::BoxCollider2D>()->SetSize({10.0f, 1.0f});
    // The floor's top is at 0.5 and the ball's radius is 0.5, so touching would be at 1.0.
    // Starting at 0.99 overlaps a little and makes a contact certain to form.
    engine::Rigidbody2D* ball = Body({0.0f, 0.99f});
    ball->SetGravityScale(1.0f);
    // Contacts come from stepping the world, so there are none to read before this.
    for (int i = 0; i < 5; ++i) engine::PhysicsWorld::Get().Step();

    std::array<engine::ContactPoint2D, 8> contacts;
    // Fatal on failure, because contacts[0] below means nothing when no contact was written.
    ASSERT_GT(ball->GetContacts(contacts), 0);
    ExpectVector({0.0f, 1.0f}, AdjustedContactNormal(contacts[0]));

    // The same touch read from the floor's side must give the opposite direction.
    ASSERT_GT(floor->GetContacts(contacts), 0);
    ExpectVector({0.0f, -1.0f}, AdjustedContactNormal(contacts[0]));
}

TEST_F(PhysicsExtensionsTest, AdjustedNormalFlipsANormalThatPointsAway) {
    // The contacts below are at the origin, so the direction toward this body is straight up.
    engine::Rigidbody2D* reader = Body({0.0f, 2.0f});
    struct Case {
        const char* name;
        Vector2 normal;
        Vector2 adjusted;
    };
    // The normal is kept when its dot product with the direction to the body is positive,
    // otherwise negated. The slanted one gives -0.8 * 2 = -1.6 and flips; the one across gives
    // exactly 0 and flips too.
    const Case cases[] = {
        {"toward the body", {0.0f, 1.0f}, {0.0f, 1.0f}},
        {"away from the body", {0.0f, -1.0f}, {0.0f, 1.0f}},
        {"slanted away", {0.6f, -0.8f}, {-0.6f, 0.8f}},
        {"across the line is negated", {1.0f, 0.0f}, {-1.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::ContactPoint2D contact;
        contact.point = Vector2::zero;
        contact.normal = c.normal;
        contact.otherRigidbody = reader;
        ExpectVector(c.adjusted, AdjustedContactNormal(contact));
    }

    // No body is set here, so there is nothing to point toward and the call throws.
    engine::ContactPoint2D bodiless;
    bodiless.normal = Vector2::up;
    EXPECT_THROW(AdjustedContactNormal(bodiless), Game::NullReferenceError);
}

TEST_F(PhysicsExtensionsTest, CloseToIsStrictlyNearer) {
    engine::Rigidbody2D* body = Body(Vector2::zero);
    // The default distance is 0.1 and the comparison is strict, so exactly 0.1 is not close but
    // 0.0999 is.
    EXPECT_FALSE(CloseTo(body, {0.1f, 0.0f}));
    EXPECT_FALSE(CloseTo(body, {0.0f, -0.1f}));
    EXPECT_TRUE(CloseTo(body, {0.0999f, 0.0f}));
    EXPECT_TRUE(CloseTo(body, Vector2::zero));
    // Nothing is strictly nearer than 0, not even the body's own position.
    EXPECT_FALSE(CloseTo(body, Vector2::zero, 0.0f));
    EXPECT_TRUE(CloseTo(body, {3.0f, 4.0f}, 5.01f));
    // A 3-4-5 triangle: the distance is exactly 5.
    EXPECT_FALSE(CloseTo(body, {3.0f, 4.0f}, 5.0f));
    // A comparison with NaN is false, so the answer is no.
    EXPECT_FALSE(CloseTo(body, {3.0f, 4.0f}, kNaN));
    EXPECT_TRUE(CloseTo(body, {1e6f, 0.0f}, kInf));
}

// ---- Layer masks ----

TEST_F(PhysicsExtensionsTest, MatrixLayerMaskFollowsTheCollisionMatrix) {
    // A mask has one bit per layer number, so layer 8 is bit 8 and layer 17 is bit 17.
    const int player = 1 << 8;
    const int ground = 1 << 17;
    struct Case {
        const char* layer;
        int mask;
    };
    const Case cases[] = {
        {"WithNothing", 0},           {"OnlyWithPlayer", player},
        {"JustWithGround", ground},   {"OnlyWithEachOther", 1 << 11},
        {"OnlyWithSpecial", 1 << 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layer);
        EXPECT_EQ(c.mask, GetMatrixLayerMask(std::string(c.layer)).value);
        // The overload that takes a layer number must agree with the one that takes a name.
        EXPECT_EQ(c.mask, GetMatrixLayerMask(engine::LayerMask::NameToLayer(c.layer)).value);
    }
    const engine::LayerMask notWithPlayer = GetMatrixLayerMask("JustNotWithPlayer");
    EXPECT_EQ(0, notWithPlayer & player);
    EXPECT_NE(0, notWithPlayer & ground);
    // Bit 31 is the sign bit of the int, so a mask that has it is negative; test it for being
    // non-zero, not for being greater than zero.
    EXPECT_NE(0, notWithPlayer & (1 << 31));

    // Every bit agrees with the engine's own pairwise answer, high layers and the sign bit included.
    for (int a = 0; a < 32; ++a)
        for (int b = 0; b < 32; ++b)
            EXPECT_EQ(!engine::Physics2D::GetIgnoreLayerCollision(a, b),
                      ((static_cast<unsigned>(GetMatrixLayerMask(a).value) >> b) & 1u) != 0)
                << a << " with " << b;
}

TEST_F(PhysicsExtensionsTest, MatrixLayerMaskOfNoLayerIsEmpty) {
    engine::LogCapture log;
    // An unknown name is logged as an error and gives an empty mask, so the caller does not have
    // to catch anything.
    EXPECT_EQ(0, GetMatrixLayerMask("NoSuchLayer").value);
    EXPECT_TRUE(log.Contains("NoSuchLayer", engine::LogLevel::Error));
    // The numbers just outside 0 to 31 are refused, since shifting a 32-bit int by them would be
    // undefined.
    EXPECT_EQ(0, GetMatrixLayerMask(-1).value);
    EXPECT_EQ(0, GetMatrixLayerMask(32).value);
}

using LayerMaskUtilTest = testing_support::EngineTest;

TEST_F(LayerMaskUtilTest, GroundIsOnlyTheGroundLayer) {
    EXPECT_EQ(1 << engine::LayerMask::NameToLayer("Ground"), Game::LayerMaskUtil::Ground().value);
    // Pins the layer number itself, so renumbering the layer fails here even though the name
    // lookup above would still agree.
    EXPECT_EQ(1 << 17, Game::LayerMaskUtil::Ground().value);
}

TEST(ToIntBinaryStringTest, WritesAll32BitsMostSignificantFirst) {
    struct Case {
        int mask;
        std::string text;
    };
    // Bit n is written at position 31 - n. For 1 << 17 that is position 14, so 14 zeros, the one,
    // then 17 zeros. Leading zeros are kept, and the sign bit is written as a plain 1 in front,
    // not as a minus.
    const Case cases[] = {
        {0, std::string(32, '0')},
        {1, std::string(31, '0') + "1"},
        {0b1010, std::string(28, '0') + "1010"},
        {1 << 17, std::string(14, '0') + "1" + std::string(17, '0')},
        {static_cast<int>(0x80000000u), "1" + std::string(31, '0')},
        {-1, std::string(32, '1')},
    };
    for (const Case& c : cases) EXPECT_EQ(c.text, ToIntBinaryString(engine::LayerMask(c.mask))) << c.mask;
}

} // namespace
