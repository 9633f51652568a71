/*
 * Puts a ball against static lines, grounds and platforms in the physics world, runs the
 * classification system in fixed steps and checks which collision tags it leaves on the ball's
 * entity. A probe registered after the system takes a snapshot in each step, and the tests compare
 * those snapshots, mostly the last one, with expected tag lists. A test builds the ball first,
 * then its surroundings, then starts the systems and runs steps, because the probe reads whichever
 * entity the ball was converted to. Angle and skid cases run under both gravity directions, so the
 * tags are checked relative to gravity and not to the world's y axis.
 */
#include <array>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "Engine/Physics/EdgeCollider2D.h"
#include "Engine/Physics/PhysicsMaterial2D.h"
#include "Engine/Physics/PlatformEffector2D.h"
#include "Game/Authoring/CollisionDetectionAuthoring.h"
#include "Game/Components/AnyCollision.h"
#include "Game/Components/AnyOppositeCollision.h"
#include "Game/Components/AnyOppositeSideCollision.h"
#include "Game/Components/BottomBounceCollision.h"
#include "Game/Components/BottomCollision.h"
#include "Game/Components/BottomLeftSideCollision.h"
#include "Game/Components/BottomRightSideCollision.h"
#include "Game/Components/BottomSidesCollision.h"
#include "Game/Components/BottomSolvedCollision.h"
#include "Game/Components/BottomWideCollision.h"
#include "Game/Components/BottomWideSavedCollision.h"
#include "Game/Components/LeftCollision.h"
#include "Game/Components/MostStableCollision.h"
#include "Game/Components/RightCollision.h"
#include "Game/Components/TopCollision.h"
#include "Game/Components/TopLeftCollision.h"
#include "Game/Components/TopRightCollision.h"
#include "Game/Systems/FixedUpdate/CollisionsPhysicsSystem.h"
#include "SensingSupport.h"

namespace {

using engine::Vector2;
using Game::Physics2DCollision;

constexpr float Radius = 0.5f;

// Every flag but None.
constexpr Physics2DCollision Everything = static_cast<Physics2DCollision>(0xFFFE);

// What the physics-step list had for the body right after classification.
struct Seen {
    std::string sides; // the side tags present, in a fixed order
    // Tags that need more than one contact or the step before: solved and saved bottoms, both
    // lower sides, opposite contacts. They use the same joined format as `sides`.
    std::string derived;
    bool any = false;
    bool mostStable = false;
    // Holds the system's values only when `mostStable` is true. The flag is separate because a
    // zero direction is also a real result, for example for an airborne ball.
    Game::MostStableCollision stable;
    // Both stay null when the tag is absent and also when the partner has no entity, so a null
    // alone does not tell the two apart.
    ecs::Entity bottomOther, bottomBounceOther;
    bool bottomBounce = false;
};

// Shared setup for the classification tests: one classified ball, any number of surfaces, and one
// snapshot of the ball per fixed step.
class Classification : public sensing_test::SensingTest {
protected:
    void StartClassifying() {
        AddFixed<Game::CollisionsPhysicsSystem>();
        // Registered after the system, so it sees this step's tags before the one-frame ones are
        // removed. The lambda captures `this`, so `body` is looked up when the step runs, not when
        // the probe is added.
        AddProbe().onRun = [this] { seen.push_back(Read(body)); };
        // BottomCollision, BottomWideCollision and BottomBounceCollision are left out of this list
        // on purpose of the tests: they outlive the step, and the system itself has to take them
        // off when the contact ends.
        fixed->OneFrame<Game::TopCollision>()
            .OneFrame<Game::LeftCollision>()
            .OneFrame<Game::RightCollision>()
            .OneFrame<Game::TopLeftCollision>()
            .OneFrame<Game::TopRightCollision>()
            .OneFrame<Game::BottomSolvedCollision>()
            .OneFrame<Game::BottomWideSavedCollision>()
            .OneFrame<Game::BottomLeftSideCollision>()
            .OneFrame<Game::BottomRightSideCollision>()
            .OneFrame<Game::BottomSidesCollision>()
            .OneFrame<Game::AnyOppositeSideCollision>()
            .OneFrame<Game::AnyOppositeCollision>()
            .OneFrame<Game::AnyCollision>()
            .OneFrame<Game::MostStableCollision>();
        Start();
    }

    // The classified ball, floating (no gravity of its own) unless told otherwise.
    engine::GameObject* ClassifiedBall(Vector2 position, Physics2DCollision flags = Everything, bool floating = true) {
        engine::GameObject* object = Ball(position, Radius, "Classified");
        object->GetComponent<engine::Rigidbody2D>()->SetGravityScale(floating ? 0.0f : 1.0f);
        WithBody(object);
        // The flags have to be set before Convert, which builds the entity from the authoring
        // component as it is at that moment.
        object->AddComponent<Game::CollisionDetectionAuthoring>()->Set(flags);
        body = Convert(object);
        return object;
    }

    // A static line without a body, touching the ball centred at `centre` from the side that
    // `normal` (from the line toward the ball) points away from.
    engine::GameObject* Surface(Vector2 centre, Vector2 normal, const std::string& name = "Surface") {
        // For centre (0, 0) and normal (0, 1) the tangent is (1, 0) and the foot is (0, -0.5), so
        // the line runs from (-2, -0.5) to (2, -0.5) and touches the ball at its lowest point. A
        // zero normal has no direction to build a line from, so callers must not pass one.
        const Vector2 n = normal.normalized();
        const Vector2 tangent(n.y, -n.x);
        const Vector2 foot = centre - n * Radius;
        engine::GameObject* object = engine::GameObject::Create(name);
        const std::array<Vector2, 2> points{foot - tangent * 2.0f, foot + tangent * 2.0f};
        object->AddComponent<engine::EdgeCollider2D>()->SetPoints(points);
        return object;
    }

    // Turns the tags on the entity into strings, so that one comparison checks both the tags that
    // must be there and those that must not. The order of the calls below is the order the
    // expected strings have to use.
    Seen Read(ecs::Entity entity) {
        ecs::World& world = World();
        Seen s;
        // Adds a space only between names, so no tags at all gives an empty string and the result
        // can be compared directly.
        const auto note = [](std::string& into, bool present, const char* name) {
            if (!present) return;
            if (!into.empty()) into += ' ';
            into += name;
        };
        note(s.sides, world.Has<Game::TopCollision>(entity), "Top");
        note(s.sides, world.Has<Game::BottomCollision>(entity), "Bottom");
        note(s.sides, world.Has<Game::LeftCollision>(entity), "Left");
        note(s.sides, world.Has<Game::RightCollision>(entity), "Right");
        note(s.sides, world.Has<Game::TopLeftCollision>(entity), "TopLeft");
        note(s.sides, world.Has<Game::TopRightCollision>(entity), "TopRight");
        note(s.sides, world.Has<Game::BottomWideCollision>(entity), "BottomWide");
        note(s.sides, world.Has<Game::BottomLeftSideCollision>(entity), "BottomLeftSide");
        note(s.sides, world.Has<Game::BottomRightSideCollision>(entity), "BottomRightSide");
        note(s.derived, world.Has<Game::BottomSolvedCollision>(entity), "BottomSolved");
        note(s.derived, world.Has<Game::BottomWideSavedCollision>(entity), "BottomWideSaved");
        note(s.derived, world.Has<Game::BottomSidesCollision>(entity), "BottomSides");
        note(s.derived, world.Has<Game::AnyOppositeSideCollision>(entity), "AnyOppositeSide");
        note(s.derived, world.Has<Game::AnyOppositeCollision>(entity), "AnyOpposite");
        s.any = world.Has<Game::AnyCollision>(entity);
        if (const auto* stable = world.Get<Game::MostStableCollision>(entity)) {
            s.mostStable = true;
            s.stable = *stable;
        }
        if (const auto* bottom = world.Get<Game::BottomCollision>(entity)) s.bottomOther = bottom->OtherEntity;
        if (const auto* bounce = world.Get<Game::BottomBounceCollision>(entity)) {
            s.bottomBounce = true;
            s.bottomBounceOther = bounce->OtherEntity;
        }
        return s;
    }

    // Gravity belongs to the whole physics world, not to one body, so a test calls this before it
    // starts stepping.
    static void FlipGravity() { engine::Physics2D::SetGravity({0.0f, 9.81f}); }

    // Set by ClassifiedBall; the probe reads it in every step, so the ball must exist before steps
    // run.
    ecs::Entity body;
    // One entry per fixed step, oldest first: seen[0] is step 1. Calling back() needs at least one
    // step to have run.
    std::vector<Seen> seen;
};

// ---- The angle table, under both gravity directions ----

struct AngleCase {
    // Also becomes part of the generated test name, so it may hold only letters, digits and
    // underscores and must be unique.
    const char* name;
    // The surface normal toward the ball as it would be under downward gravity; (0, 0) for none.
    Vector2 normal;
    // Listed in the order Read writes them. The same string serves both gravity directions: top
    // and bottom turn with gravity, while left and right stay those of the world.
    const char* sides;
    // The most stable direction under downward gravity; under upward gravity its x is negated.
    Vector2 positiveDirection;
};

void PrintTo(const AngleCase& c, std::ostream* os) { *os << c.name; }

// About 0.7071, each component of a unit vector at 45 degrees. Both constants must stay above the
// table: they are computed at run time, and within one source file such variables are initialised
// in the order they are defined.
const float S = std::sqrt(0.5f);
const float Sin60 = std::sqrt(3.0f) / 2.0f;

// The rows walk from floor to ceiling. At 60 degrees Bottom has already given way to Left, while
// the wide bottom still holds; at 90 degrees the bottom tags are gone and the stable direction is
// zero from there on.
const AngleCase AngleCases[] = {
    {"Airborne", {0, 0}, "", {0, 0}},
    {"Floor", {0, 1}, "Bottom BottomWide", {0, 1}},
    {"RightSlopeAt45", {-1, 1}, "Bottom BottomWide BottomRightSide", {-S, S}},
    {"LeftSlopeAt45", {1, 1}, "Bottom BottomWide BottomLeftSide", {S, S}},
    {"LeftSlopeAt60", {Sin60, 0.5f}, "Left TopLeft BottomWide BottomLeftSide", {Sin60, 0.5f}},
    {"LeftWall", {1, 0}, "Left TopLeft", {0, 0}},
    {"RightWall", {-1, 0}, "Right TopRight", {0, 0}},
    {"RightOverhangAt135", {-1, -1}, "Top TopRight", {0, 0}},
    {"LeftOverhangAt135", {1, -1}, "Top TopLeft", {0, 0}},
    {"Ceiling", {0, -1}, "Top", {0, 0}},
};

class AngleTable : public Classification, public testing::WithParamInterface<std::tuple<AngleCase, bool>> {};

// The stable direction is given in a frame turned with gravity. LeftSlopeAt45 under upward gravity
// has the world normal (S, -S); half a turn makes it (-S, S), which is the expected value with its
// x negated and its y kept.
TEST_P(AngleTable, SideTagsAndMostStableDirectionFollowTheContactAngleAgainstGravity) {
    const auto& [c, gravityUp] = GetParam();
    if (gravityUp) FlipGravity();
    // Under upward gravity the same situation is the world mirrored top to bottom.
    const Vector2 normal = gravityUp ? Vector2(c.normal.x, -c.normal.y) : c.normal;
    ClassifiedBall({0, 0});
    if (normal != Vector2(0, 0)) Surface({0, 0}, normal);
    StartClassifying();
    RunSteps(3);

    const Seen& last = seen.back();
    EXPECT_EQ(last.sides, c.sides);
    EXPECT_EQ(last.any, normal != Vector2(0, 0)) << "AnyCollision needs a contact";
    // Holds for the airborne case too: the component is present with a zero direction even without
    // a contact.
    ASSERT_TRUE(last.mostStable);
    const Vector2 expected = gravityUp ? Vector2(-c.positiveDirection.x, c.positiveDirection.y) : c.positiveDirection;
    EXPECT_NEAR(last.stable.PositiveDirection.x, expected.x, 1e-4f);
    EXPECT_NEAR(last.stable.PositiveDirection.y, expected.y, 1e-4f);
    EXPECT_TRUE(last.bottomOther.IsNull()) << "a collider without a body has no entity";
    EXPECT_FALSE(last.bottomBounce) << "bounces need a partner entity";
}

// Ten rows times two gravity directions give twenty tests, named for example Floor_GravityDown.
INSTANTIATE_TEST_SUITE_P(, AngleTable, testing::Combine(testing::ValuesIn(AngleCases), testing::Bool()),
                         [](const testing::TestParamInfo<AngleTable::ParamType>& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "_GravityUp" : "_GravityDown");
                         });

// A contact straight against gravity gives 0, one on the left -90 and one on the right 90,
// whichever way gravity points. Only the overhead case changes sign with gravity: -180 when it
// points down, 180 when it points up. A zero normal gives 0, the same as a floor.
TEST(ContactAngle, IsSignedByTheSideOfTheBodyUnderEitherGravity) {
    struct Row {
        Vector2 normal, down;
        float angle;
    };
    const Row rows[] = {
        {{0, 1}, {0, -1}, 0},     {{0, -1}, {0, 1}, 0},   {{1, 0}, {0, -1}, -90},
        {{1, 0}, {0, 1}, -90},    {{-1, 0}, {0, -1}, 90}, {{-1, 0}, {0, 1}, 90},
        {{0, -1}, {0, -1}, -180}, {{0, 1}, {0, 1}, 180},  {{0, 0}, {0, -1}, 0},
    };
    for (const Row& row : rows)
        EXPECT_NEAR(Game::CollisionsPhysicsSystem::ContactAngle(row.normal, row.down, row.down.y), row.angle, 1e-4f)
            << "normal (" << row.normal.x << ", " << row.normal.y << "), down y " << row.down.y;
}

// ---- Tags that span two steps ----

TEST_F(Classification, BottomIsSolvedOnTheSecondStepAndTheWideBottomIsRememberedOneStep) {
    // The ball's centre is at 0.5 and the ground's top at 0, so they touch from the start and
    // gravity keeps the contact.
    engine::GameObject* ball = ClassifiedBall({0, Radius}, Everything, false);
    Ground({0, -0.5f}, {6, 1});
    StartClassifying();
    RunSteps(3);
    ball->GetComponent<engine::Rigidbody2D>()->SetPosition({0, 5});
    RunSteps(3);

    // Step 1 runs before any simulation. The ball is lifted after the third simulation, so the
    // fourth step still reads the contacts that simulation left.
    struct Row {
        const char* sides;
        const char* derived;
    };
    // Bottom first shows in step 2, so BottomSolved, which needs it in the step before as well,
    // waits until step 3. In step 5 the contact is gone but step 4 had the wide bottom, so
    // BottomWideSaved remains for that one step.
    const Row expected[] = {
        {"", ""},
        {"Bottom BottomWide", ""},
        {"Bottom BottomWide", "BottomSolved BottomWideSaved"},
        {"Bottom BottomWide", "BottomSolved BottomWideSaved"},
        {"", "BottomWideSaved"},
        {"", ""},
    };
    // Must stop the test on a mismatch, because the loop indexes both sequences with the same
    // counter.
    ASSERT_EQ(seen.size(), std::size(expected));
    for (std::size_t step = 0; step < seen.size(); ++step) {
        EXPECT_EQ(seen[step].sides, expected[step].sides) << "step " << step + 1;
        EXPECT_EQ(seen[step].derived, expected[step].derived) << "step " << step + 1;
    }
}

// Four steps are enough for BottomSolved and BottomWideSaved to appear when every flag is set.
// Here only the two plain flags are set, so the derived list has to stay empty.
TEST_F(Classification, SavedStatesNeedTheirOwnFlags) {
    ClassifiedBall({0, Radius}, Physics2DCollision::Bottom | Physics2DCollision::BottomWide, false);
    Ground({0, -0.5f}, {6, 1});
    StartClassifying();
    RunSteps(4);
    EXPECT_EQ(seen.back().sides, "Bottom BottomWide");
    EXPECT_EQ(seen.back().derived, "");
}

// ---- Partners and disabled contacts ----

TEST_F(Classification, APartnerWithAnEntityIsNamedAndCanBeBouncedOn) {
    ClassifiedBall({0, Radius}, Everything, false);
    engine::GameObject* box = Ground({0, -0.5f}, {6, 1}, 0.0f, "Box");
    // The static body keeps the box in place and, once converted, gives the ground an entity that
    // the contact can name.
    box->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Static);
    WithBody(box);
    const ecs::Entity boxEntity = Convert(box);
    StartClassifying();
    RunSteps(3);
    EXPECT_EQ(seen.back().bottomOther, boxEntity);
    EXPECT_TRUE(seen.back().bottomBounce);
    EXPECT_EQ(seen.back().bottomBounceOther, boxEntity);
}

TEST_F(Classification, OnlyDisabledContactsGiveAnyCollisionAndAZeroMostStableOnly) {
    // The ball sits inside a one-way platform from below: the contact is switched off while it lasts.
    engine::GameObject* ball = ClassifiedBall({0, -0.2f});
    // The platform spans y -0.25 to 0.25 and the ball y -0.7 to 0.3, so they overlap from the
    // first simulation on. The ball floats, so it does not fall out.
    engine::GameObject* platform = Ground({0, 0}, {4, 0.5f}, 0.0f, "Platform");
    platform->AddComponent<engine::PlatformEffector2D>();
    StartClassifying();
    RunSteps(3);

    std::array<engine::ContactPoint2D, 8> contacts;
    const int count = ball->GetComponent<engine::Rigidbody2D>()->GetContacts(contacts);
    // Proves that the case is really met: contacts exist and every one of them is disabled.
    // Without contacts the checks below would be about an airborne ball.
    ASSERT_GT(count, 0);
    for (int i = 0; i < count; ++i) ASSERT_FALSE(contacts[static_cast<std::size_t>(i)].enabled);
    const Seen& last = seen.back();
    EXPECT_TRUE(last.any);
    EXPECT_EQ(last.sides, "");
    EXPECT_EQ(last.derived, "");
    ASSERT_TRUE(last.mostStable);
    EXPECT_EQ(last.stable.PositiveDirection, Vector2(0, 0));
    EXPECT_EQ(last.stable.LandedFrictionVelocity, Vector2(0, 0));
}

// ---- Derived tags ----

TEST_F(Classification, AGrooveGivesBothLowerSidesAndOppositeSides) {
    // Two 45-degree lines cross below the ball and touch it near (0.354, -0.354) and (-0.354,
    // -0.354). Neither gives Left or Right, so the lower sides alone are enough for
    // AnyOppositeSide.
    ClassifiedBall({0, 0});
    Surface({0, 0}, {-1, 1});
    Surface({0, 0}, {1, 1});
    StartClassifying();
    RunSteps(3);
    EXPECT_EQ(seen.back().sides, "Bottom BottomWide BottomLeftSide BottomRightSide");
    EXPECT_EQ(seen.back().derived, "BottomSolved BottomWideSaved BottomSides AnyOppositeSide AnyOpposite");
}

TEST_F(Classification, FloorAndCeilingTogetherAreOppositeButNotOppositeSides) {
    ClassifiedBall({0, 0});
    Surface({0, 0}, {0, 1});
    Surface({0, 0}, {0, -1});
    StartClassifying();
    RunSteps(3);
    EXPECT_EQ(seen.back().sides, "Top Bottom BottomWide");
    EXPECT_EQ(seen.back().derived, "BottomSolved BottomWideSaved AnyOpposite");
}

TEST_F(Classification, ABodyFlaggedNoneIsLeftAlone) {
    // The None bit wins over all the others set with it. Without it the wall would give Left and
    // TopLeft, and the bottom tag added by hand would be removed for lack of a floor contact.
    ClassifiedBall({0, 0}, Everything | Physics2DCollision::None);
    Surface({0, 0}, {1, 0});
    World().Replace<Game::BottomCollision>(body, Game::BottomCollision{});
    StartClassifying();
    RunSteps(2);
    EXPECT_EQ(seen.back().sides, "Bottom") << "the persisting tag stays, nothing is added";
    EXPECT_FALSE(seen.back().any);
    EXPECT_FALSE(seen.back().mostStable);
}

// ---- The most stable contact's skid ----

class MostStable : public Classification, public testing::WithParamInterface<bool> {
protected:
    // Starts the ball at 3 units per second on a ground it already touches, below it or, under
    // upward gravity, above it. With `frozen` it slides without turning; otherwise it rolls. The
    // ground is 200 wide, so the ball stays on it for the few steps run.
    engine::Rigidbody2D* RollingBall(bool frozen) {
        const bool gravityUp = GetParam();
        if (gravityUp) FlipGravity();
        const float side = gravityUp ? 1.0f : -1.0f;
        engine::GameObject* ball = ClassifiedBall({0, 0}, Physics2DCollision::MostStable, false);
        // Frictionless, so the frozen ball keeps skidding at one speed.
        auto material = std::make_shared<engine::PhysicsMaterial2D>();
        // Ball and ground share this material, so neither brings a friction of its own into the
        // pair.
        material->SetFriction(frozen ? 0.0f : 1.0f);
        engine::GameObject* ground = Ground({0, side * (Radius + 0.5f)}, {200, 1});
        ground->GetComponent<engine::BoxCollider2D>()->SetSharedMaterial(material);
        auto* rigidbody = ball->GetComponent<engine::Rigidbody2D>();
        rigidbody->SetSharedMaterial(material);
        rigidbody->SetFreezeRotation(frozen);
        // For downward gravity the spin set below is -6 radians per second. At the contact, 0.5
        // under the centre, it adds -3 to the ball's 3, which leaves that point at rest.
        rigidbody->SetVelocity({3, 0});
        // Rolling without skidding: the contact point is at rest. Under upward gravity the ground is above.
        if (!frozen) rigidbody->SetAngularVelocity(side * 3.0f / Radius * engine::Mathf::Rad2Deg);
        return rigidbody;
    }
};

TEST_P(MostStable, ARollingBallHasNoSkid) {
    engine::Rigidbody2D* rigidbody = RollingBall(false);
    StartClassifying();
    RunSteps(5);
    // A ball that had stopped would have no skid either, so the check below means something only
    // while the ball moves.
    ASSERT_GT(rigidbody->velocity().x, 2.5f) << "the ball should still be rolling";
    EXPECT_EQ(seen.back().stable.PositiveDirection, Vector2(0, 1));
    EXPECT_NEAR(seen.back().stable.LandedFrictionVelocity.magnitude(), 0.0f, 0.05f);
}

TEST_P(MostStable, ASkiddingBallWithFrozenRotationHasMinusItsVelocity) {
    engine::Rigidbody2D* rigidbody = RollingBall(true);
    StartClassifying();
    RunSteps(5);
    EXPECT_EQ(seen.back().stable.PositiveDirection, Vector2(0, 1));
    // Without spin the contact point moves with the ball, so the skid is about -3 for a velocity
    // of 3. The last check confirms that no friction slowed the ball in the meantime.
    EXPECT_NEAR(seen.back().stable.LandedFrictionVelocity.x, -rigidbody->velocity().x, 1e-3f);
    EXPECT_NEAR(seen.back().stable.LandedFrictionVelocity.y, 0.0f, 1e-3f);
    EXPECT_NEAR(rigidbody->velocity().x, 3.0f, 1e-3f);
}

// Runs each skid test once per gravity direction. The expected direction is (0, 1) in both,
// because it is measured against gravity.
INSTANTIATE_TEST_SUITE_P(, MostStable, testing::Bool(), [](const testing::TestParamInfo<bool>& info) {
    return std::string(info.param ? "GravityUp" : "GravityDown");
});

} // namespace
