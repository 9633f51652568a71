/*
 * Checks the systems that act on a rolling ball: choice of friction material, rotation freeze,
 * spin in free flight, the kick out of a groove and ground torque. Each test sends a table of
 * cases through one system. A case builds a fresh ball, adds contact components, sets gravity sign
 * and input where they matter, runs a fixed step, compares the body and deletes the entity.
 * Physics settings are given before AddFixed and Start, while gravity and input change between
 * steps.
 */
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "Engine/Math/Mathf.h"
#include "Engine/Objects/ObjectSystem.h"
#include "Engine/Physics/PhysicsMaterial2D.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Game/Components/AnyCollision.h"
#include "Game/Components/AnyOppositeSideCollision.h"
#include "Game/Components/BottomCollision.h"
#include "Game/Components/BottomSidesCollision.h"
#include "Game/Components/BottomWideCollision.h"
#include "Game/Components/BottomWideSavedCollision.h"
#include "Game/Components/FreezeRotationEffect.h"
#include "Game/Components/FrictionEffect.h"
#include "Game/Components/JumpCooldown.h"
#include "Game/Components/MostStableCollision.h"
#include "Game/Components/PlayerStuckHelpEffect.h"
#include "Game/Components/PlayerStuckHelpEffectCooldown.h"
#include "Game/Components/PushCooldown.h"
#include "Game/Components/RaycastBottomCollision.h"
#include "Game/Components/RaycastLeftCollision.h"
#include "Game/Components/RaycastRightCollision.h"
#include "Game/Components/Trap.h"
#include "Game/Systems/FixedUpdate/FreezeRotationEffectPhysicsSystem.h"
#include "Game/Systems/FixedUpdate/FrictionEffectPhysicsSystem.h"
#include "Game/Systems/FixedUpdate/PlayerAngularVelocityEffectPhysicsSystem.h"
#include "Game/Systems/FixedUpdate/PlayerRotationPhysicsSystem.h"
#include "Game/Systems/FixedUpdate/PlayerStuckHelpEffectSystem.h"
#include "PlayerBallFixture.h"

namespace {

using engine::Vector2;
using system_test::Tag;
using system_test::Tagger;
// Ground normal of a slope of the given angle, as the collision classification reports it.
Vector2 SlopeNormal(float degrees) {
    // The angle is measured from straight up: 0 gives (0, 1) and 45 gives (0.707, 0.707), a slope
    // falling to the right.
    return {std::sin(degrees * engine::Mathf::Deg2Rad), std::cos(degrees * engine::Mathf::Deg2Rad)};
}

class Rolling : public system_test::PlayerBallTest {
protected:
    // A player ball that only the systems move.
    ecs::Entity Player(float radius = 0.5f) {
        const ecs::Entity player = PlayerBall({0, 0}, radius);
        Body(player).SetGravityScale(0.0f);
        return player;
    }
};

// The values index the `expected` array in FrictionMaterialTable, so Own = 0, Climb = 1, Less30 =
// 2 and More30 = 3 must keep the same order there.
enum class Expect { Own, Climb, Less30, More30 };

struct MaterialCase {
    const char* name;
    bool player;
    int gravitySign;
    std::vector<Tagger> tags;
    Expect expected;
};

// Standing on a slope between 21.8 and 30 degrees gives the lighter stop material, past 30 the
// stronger one; skidding up, at exactly 21.8 degrees or before the contact is held two steps keeps
// the body's own; in the air, after a jump or while pushed the climb material wins.
TEST_F(Rolling, FrictionMaterialTable) {
    Physics(R"({ "stopClimbPhysicsMaterial2D": { "friction": 0.1, "bounciness": 0 },
                 "stopMoveLess30PhysicsMaterial2D": { "friction": 2, "bounciness": 0 },
                 "stopMoveMore30PhysicsMaterial2D": { "friction": 5, "bounciness": 0 } })");
    const Tagger wide = Tag<Game::BottomWideCollision>(), held = Tag<Game::BottomWideSavedCollision>(),
                 ray = Tag<Game::RaycastBottomCollision>();
    // The gravity sign decides what skidY means: multiplied by it, a positive result is a skid up
    // the slope. Under normal gravity -0.02 * -1 = 0.02 is upwards; under reversed gravity the
    // same -0.02 stays negative and counts as resting.
    auto stable = [](float degrees, float skidY = 0.0f) {
        return Tag(Game::MostStableCollision{SlopeNormal(degrees), {0.0f, skidY}});
    };
    // The normal (0.3713907, 0.9284748) has the tangent 0.4, which is 21.8 degrees, and still
    // keeps the body's own material, so that limit is exclusive. A skid of 0.005 up the slope is
    // tolerated, one of 0.02 is not. The rows without a player show that being in the air matters
    // for players only, while a push or a steep slope counts for other bodies too.
    const MaterialCase cases[] = {
        {"resting on 25 degrees", true, -1, {wide, held, ray, stable(25)}, Expect::Less30},
        {"resting on 35 degrees", true, -1, {wide, held, ray, stable(35)}, Expect::More30},
        {"exactly 21.8 degrees",
         true,
         -1,
         {wide, held, ray, Tag(Game::MostStableCollision{{0.3713907f, 0.9284748f}, {}})},
         Expect::Own},
        {"flat", true, -1, {wide, held, ray, stable(0)}, Expect::Own},
        {"skidding up 25 degrees", true, -1, {wide, held, ray, stable(25, -0.02f)}, Expect::Own},
        {"skidding up 35 degrees", true, -1, {wide, held, ray, stable(35, -0.02f)}, Expect::Own},
        {"creeping up within the tolerance", true, -1, {wide, held, ray, stable(25, -0.005f)}, Expect::Less30},
        {"sliding down 35 degrees", true, -1, {wide, held, ray, stable(35, 0.5f)}, Expect::More30},
        {"reversed gravity, resting", true, 1, {wide, held, ray, stable(25, -0.02f)}, Expect::Less30},
        {"reversed gravity, skidding up", true, 1, {wide, held, ray, stable(25, 0.02f)}, Expect::Own},
        {"first step on the slope", true, -1, {wide, ray, stable(25)}, Expect::Own},
        {"no ground under the ray", true, -1, {wide, held, stable(25)}, Expect::Own},
        {"in the air", true, -1, {}, Expect::Climb},
        {"jump cooldown on the slope",
         true,
         -1,
         {wide, held, ray, stable(25), Tag(Game::JumpCooldown{0.2f})},
         Expect::Climb},
        {"pushed on the slope", true, -1, {wide, held, ray, stable(25), Tag<Game::PushCooldown>()}, Expect::Climb},
        {"not a player, in the air", false, -1, {}, Expect::Own},
        {"not a player, pushed", false, -1, {wide, Tag<Game::PushCooldown>()}, Expect::Climb},
        {"not a player, on 35 degrees", false, -1, {wide, held, ray, stable(35)}, Expect::More30},
    };
    AddFixed<Game::FrictionEffectPhysicsSystem>();
    Start();
    const auto own = engine::PhysicsMaterial2D::Create("Own", 0.4f, 0.0f);
    // These are compared as pointers, so the body must hold the very same material object; equal
    // friction would not be enough.
    const std::shared_ptr<engine::PhysicsMaterial2D> expected[] = {own, root->physics.StopClimbPhysicsMaterial2D(),
                                                                   root->physics.StopMoveLess30PhysicsMaterial2D(),
                                                                   root->physics.StopMoveMore30PhysicsMaterial2D()};
    for (const MaterialCase& c : cases) {
        root->gravity.SetSign(static_cast<float>(c.gravitySign));
        engine::GameObject* object = Ball({0, 0}, 0.5f, c.name);
        auto* body = object->GetComponent<engine::Rigidbody2D>();
        // The own material has to be on the body before the conversion. It is replaced by null
        // further down, so the system can only restore it from what was recorded earlier.
        body->SetSharedMaterial(own);
        object->AddComponent<Game::Rigidbody2DAuthoring>()->SetRigidbody2D(body);
        const ecs::Entity entity = Convert(object);
        if (c.player) World().Replace<Game::Player>(entity, {});
        World().Replace<Game::FrictionEffect>(entity, {});
        for (const Tagger& tag : c.tags) tag(World(), entity);
        body->SetSharedMaterial(nullptr); // the system must choose, not leave it
        RunFixedOnce();
        EXPECT_EQ(body->sharedMaterial(), expected[static_cast<int>(c.expected)]) << c.name;
        World().DelEntity(entity);
    }
}

// `h` is the horizontal input, `wide` the ground contact, and the ray flags stand for a wall on
// either side. Frozen means grounded with either no input or a wall on the side the input points
// to: h = -0.3 freezes with rayLeft but not with rayRight.
struct FreezeCase {
    const char* name;
    bool wide;
    float h;
    bool rayLeft;
    bool rayRight;
    bool frozen;
};

TEST_F(Rolling, RotationIsFrozenOnlyWhileRestingOrPushingIntoAWall) {
    // Input is told from no input by exact zero, without a dead zone, so 1e-30 already leaves the
    // ball free to turn.
    const FreezeCase cases[] = {
        {"resting, no input", true, 0.0f, false, false, true},
        {"resting, no input, a wall beside", true, 0.0f, true, true, true},
        {"right, nothing on the right", true, 1.0f, true, false, false},
        {"right into a wall", true, 1.0f, false, true, true},
        {"left into a wall", true, -0.3f, true, false, true},
        {"left, the wall on the right", true, -0.3f, false, true, false},
        {"a tiny input is still input", true, 1e-30f, false, false, false},
        {"in the air, no input", false, 0.0f, false, false, false},
        {"in the air, into a wall", false, 1.0f, false, true, false},
    };
    AddFixed<Game::FreezeRotationEffectPhysicsSystem>();
    Start();
    for (const FreezeCase& c : cases) {
        const ecs::Entity entity = Player();
        World().Replace<Game::FreezeRotationEffect>(entity, {});
        if (c.wide) World().Replace<Game::BottomWideCollision>(entity, {});
        if (c.rayLeft) World().Replace<Game::RaycastLeftCollision>(entity, {});
        if (c.rayRight) World().Replace<Game::RaycastRightCollision>(entity, {});
        // Starts in the opposite state, so a step that does nothing fails every case, whether the
        // flag has to be set or cleared.
        Body(entity).SetFreezeRotation(!c.frozen);
        SetInput(c.h);
        RunFixedOnce();
        EXPECT_EQ(Body(entity).freezeRotation(), c.frozen) << c.name;
        World().DelEntity(entity);
    }
}

TEST_F(Rolling, SpinStopsInFreeFlightOnly) {
    struct Case {
        const char* name;
        std::vector<Tagger> tags;
        bool zeroed;
    };
    // The conditions are tried one at a time, since each of them alone must be enough to keep the
    // spin.
    const Case cases[] = {
        {"free flight", {}, true},
        {"any contact", {Tag<Game::AnyCollision>()}, false},
        {"ground under the ray", {Tag<Game::RaycastBottomCollision>()}, false},
        {"held by a trap", {Tag<Game::Trap>()}, false},
    };
    AddFixed<Game::PlayerAngularVelocityEffectPhysicsSystem>();
    Start();
    for (const Case& c : cases) {
        const ecs::Entity entity = Player();
        for (const Tagger& tag : c.tags) tag(World(), entity);
        Body(entity).SetAngularVelocity(90.0f);
        RunFixedOnce();
        EXPECT_FLOAT_EQ(Body(entity).angularVelocity(), c.zeroed ? 0.0f : 90.0f) << c.name;
        World().DelEntity(entity);
    }
}

// `stable` adds a most stable contact with a 45 degree normal; without it there is no kick even in
// a groove. The ball starts at rest, so its velocity after the step is the expected change.
struct StuckCase {
    const char* name;
    int gravitySign;
    float h;
    float radius;
    std::vector<Tagger> tags;
    bool stable;
    Vector2 expected; // change of velocity
};

// Wedged in a groove whose most stable normal is 45 degrees off, the ball is kicked 45 degrees up
// and forward with max(r / 0.667, 1) * |h| * (1 - cos 45) * m * Velocity.
TEST_F(Rolling, StuckHelpKicksOutOfAGrooveThenWaits) {
    // Comes to 0.2929 * 3 * 0.7071 = 0.6213. The 3 is the velocity given to PlayerStuckHelpEffect
    // below and must change with it; the last factor splits the 45 degree kick into equal x and y
    // parts.
    const float k = (1.0f - 0.70710677f) * 3.0f * 0.70710677f; // per unit of |h| and radius factor
    const Tagger sides = Tag<Game::BottomSidesCollision>();
    // Radius 0.5 gives a factor of 0.75, raised to 1; radius 1 expects 1.5, so the divisor is two
    // thirds. Half left gives -0.3107 in x and 0.3107 in y. The normal is the same throughout, so
    // the side of the kick comes from the input and its vertical sense from gravity. A groove is
    // either both bottom sides, or wide contact plus opposite sides without a plain bottom
    // contact.
    const StuckCase cases[] = {
        {"both bottom sides, full right", -1, 1.0f, 0.5f, {sides}, true, {k, k}},
        {"wide contact against opposite sides",
         -1,
         1.0f,
         0.5f,
         {Tag<Game::BottomWideCollision>(), Tag<Game::AnyOppositeSideCollision>()},
         true,
         {k, k}},
        {"half left", -1, -0.5f, 0.5f, {sides}, true, {-0.5f * k, 0.5f * k}},
        {"larger ball", -1, 1.0f, 1.0f, {sides}, true, {1.5f * k, 1.5f * k}},
        {"reversed gravity", 1, 1.0f, 0.5f, {sides}, true, {k, -k}},
        {"standing on a bottom contact is not stuck",
         -1,
         1.0f,
         0.5f,
         {Tag<Game::BottomWideCollision>(), Tag<Game::BottomCollision>(), Tag<Game::AnyOppositeSideCollision>()},
         true,
         {}},
        {"wide contact alone", -1, 1.0f, 0.5f, {Tag<Game::BottomWideCollision>()}, true, {}},
        {"no stable contact", -1, 1.0f, 0.5f, {sides}, false, {}},
        {"no input", -1, 0.0f, 0.5f, {sides}, true, {}},
    };
    AddFixed<Game::PlayerStuckHelpEffectSystem>();
    Start();
    for (const StuckCase& c : cases) {
        root->gravity.SetSign(static_cast<float>(c.gravitySign));
        const ecs::Entity entity = Player(c.radius);
        // The impulse contains the mass, so it cancels out of the velocity; without that factor a
        // mass of 2 would halve the result.
        Body(entity).SetMass(2.0f);
        World().Replace<Game::PlayerStuckHelpEffect>(entity, Game::PlayerStuckHelpEffect{3.0f, 0.8f});
        for (const Tagger& tag : c.tags) tag(World(), entity);
        if (c.stable)
            World().Replace<Game::MostStableCollision>(entity, Game::MostStableCollision{SlopeNormal(45), {}});
        SetInput(c.h);
        RunFixedOnce();
        const Vector2 v = Body(entity).velocity();
        EXPECT_NEAR(v.x, c.expected.x, 1e-5f) << c.name;
        EXPECT_NEAR(v.y, c.expected.y, 1e-5f) << c.name;
        // A zero `expected` marks a row without a kick, and such a row must not start a cooldown
        // either.
        const bool kicked = c.expected != Vector2(0, 0);
        const auto* cooldown = World().Get<Game::PlayerStuckHelpEffectCooldown>(entity);
        EXPECT_EQ(cooldown != nullptr, kicked) << c.name;
        if (kicked) {
            EXPECT_FLOAT_EQ(cooldown->Cooldown, 0.8f) << c.name;
            // Contacts and input are unchanged, so the cooldown is what has to hold back a second
            // kick.
            RunFixedOnce();
            EXPECT_EQ(Body(entity).velocity(), v) << c.name << ": the next kick waits for the cooldown";
        }
        World().DelEntity(entity);
    }
}

// `scale` resizes a ball of radius 0.5. Where a torque is expected, its sign is that of
// gravitySign * h: the stick to the right under normal gravity gives -1 * 1 = -1, clockwise.
struct TorqueCase {
    const char* name;
    int gravitySign;
    float h;
    float spin; // degrees per second before the step
    float scale;
    bool grounded;
    float sign; // of the expected torque, 0 for none
};

// accelerationMaxVelocity 5 over maxRotationDuration 0.5: torque r * 10 * h * S * m, until the spin
// reaches 90 % of rolling at 5 (515.66 degrees per second for r = 0.5).
TEST_F(Rolling, GroundTorqueFollowsStickAndGravityUpToTheSpinLimit) {
    Physics(R"({ "accelerationMaxVelocity": 5, "maxRotationDuration": 0.5 })");
    // The limit is 0.9 * 5 / r radians per second. At r = 0.5 that is 9, or 515.66 degrees,
    // between the rows with 510 and 520; at r = 1 it is 257.83 degrees, between 250 and 300. It
    // holds only in the direction of the drive, so a spin of +520 still gets the clockwise torque.
    const TorqueCase cases[] = {
        {"right, normal gravity: clockwise", -1, 1.0f, 0, 1, true, -1},
        {"left, normal gravity", -1, -1.0f, 0, 1, true, 1},
        {"right, reversed gravity: counter-clockwise", 1, 1.0f, 0, 1, true, 1},
        {"left, reversed gravity", 1, -1.0f, 0, 1, true, -1},
        {"right, already spinning past the limit", -1, 1.0f, -520, 1, true, 0},
        {"right, just under the limit", -1, 1.0f, -510, 1, true, -1},
        {"right, spinning the other way fast", -1, 1.0f, 520, 1, true, -1},
        {"twice the size: limit at half the spin", -1, 1.0f, -300, 2, true, 0},
        {"twice the size, under its limit", -1, 1.0f, -250, 2, true, -1},
        {"no input", -1, 0.0f, 0, 1, true, 0},
        {"not on the ground", -1, 1.0f, 0, 1, false, 0},
    };
    AddFixed<Game::PlayerRotationPhysicsSystem>();
    Start();
    const float dt = 0.02f;
    for (const TorqueCase& c : cases) {
        root->gravity.SetSign(static_cast<float>(c.gravitySign));
        const ecs::Entity entity = Player();
        auto& body = Body(entity);
        body.transform()->SetLocalScale({c.scale, c.scale, 1});
        body.SetAngularDrag(0.0f);
        engine::PhysicsWorld::Get().Step(); // the scaled collider is built
        // Spin and velocity are set after the step above, so that step cannot alter the starting
        // values.
        body.SetAngularVelocity(c.spin);
        body.SetVelocity({0, 0});
        // Present in every row, so the ray contact alone decides whether the ball counts as
        // grounded.
        World().Replace<Game::BottomWideCollision>(entity, {});
        if (c.grounded) World().Replace<Game::RaycastBottomCollision>(entity, {});
        SetInput(c.h);
        RunFixedOnce();
        // A torque changes the spin only when the physics world steps, whereas the impulse in the
        // stuck test can be read from the velocity at once.
        engine::PhysicsWorld::Get().Step();
        const float r = 0.5f * c.scale;
        // |h| is left out, which works because every row that expects a torque has h = 1 or -1; a
        // row with 0.5 would need the factor here.
        const float torque = c.sign * r * 10.0f * body.mass();
        // For a uniform disc of radius 0.5 the inertia is m / 8, so the gain is 5m / (m / 8) *
        // 0.02 = 0.8 radians per second, about 45.8 degrees, whatever the mass. `dt` must equal
        // the length of one physics step.
        const float expected = c.spin + torque / body.inertia() * dt * engine::Mathf::Rad2Deg;
        EXPECT_NEAR(body.angularVelocity(), expected, 0.05f) << c.name;
        World().DelEntity(entity);
        engine::Destroy(body.gameObject()); // the next case's ball takes its place
        // The flush carries out the destruction now. A ball left at (0, 0) would overlap the next
        // one during the physics steps and could disturb its spin. `body` refers to the destroyed
        // object from here on and must not be used.
        engine::ObjectSystem::Get().FlushDestroys();
    }
}

} // namespace
