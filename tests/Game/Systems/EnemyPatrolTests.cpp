/*
 * Steps the enemy movement, border and visual-direction systems by hand and checks the components
 * and transforms they leave behind. Walker builds the common subject, an enemy heading left, and
 * its numbers are the source of the distances and cooldowns expected further down. A test
 * registers its system, arranges components, calls Start, runs a fixed step or a frame list, then
 * reads the world back. Timers, border contacts and trigger events are put on entities directly,
 * so a test can begin in the middle of a patrol without playing up to that point.
 */
#include <string>

#include "EnemySupport.h"
#include "Game/Components/BottomCollision.h"
#include "Game/Components/Bullet.h"
#include "Game/Components/CanMove.h"
#include "Game/Components/EnemyBorderContact.h"
#include "Game/Components/EnemyFlagsRef.h"
#include "Game/Components/EnemyIdleCooldown.h"
#include "Game/Components/EnemyMovement.h"
#include "Game/Components/EnemyMovementBorder.h"
#include "Game/Components/TriggerEnter2DEvent.h"
#include "Game/Components/TriggerExit2DEvent.h"
#include "Game/Components/WaypointCooldown.h"
#include "Game/Systems/FixedUpdate/EnemyMovementBorderSystem.h"
#include "Game/Systems/FixedUpdate/EnemyMovementSystem.h"
#include "Game/Systems/Update/PatrolVisualsDirectionSystem.h"
#include "Engine/Animation/SkeletonAnimation.h"
#include "Game/Components/SkeletonAnimationRef.h"

namespace {

using enemy_test::EnemyTest;
using enemy_test::Made;

class EnemyPatrol : public EnemyTest {
protected:
    // A grounded enemy that may move, walking left, with the conversion's probe distances.
    Made Walker(engine::Vector2 position) {
        // Enemy already supplies the floating body, the vision area and a FacingDirection of Left;
        // the components below are laid over that.
        Made made = Enemy(position);
        Game::EnemyMovement movement;
        movement.Speed = 2.0f;
        movement.MaxAcceleration = 10.0f;
        movement.AccelerationCurve = engine::AnimationCurve{{0.0f, 1.0f}, {1.0f, 0.0f}};
        // MoveCooldown 3 plus IdleCooldown 1 matches the 4.0 that the tests expect in a freshly
        // set WaypointCooldown, so changing either one means changing those expectations.
        movement.MoveCooldown = 3.0f;
        movement.IdleCooldown = 1.0f;
        // The two ranges differ on purpose: an object 2.5 away is out of reach as a wall (2.0) but
        // within reach as an enemy (3.0).
        movement.CheckDistance = 2.0f;
        movement.CheckDistanceEnemy = 3.0f;
        // With every layer in the mask, the bullet case cannot pass through layer filtering; the
        // bullet has to be ignored for another reason.
        movement.LayerMask.value = engine::Physics2D::AllLayers;
        movement.FallVelocity = -1.0f;
        movement.InitialFacingDirection = Game::Direction::Left;
        // Has to agree with the facing set above: this vector is the heading the tests compare,
        // and -x is left.
        movement.Direction = {-1.0f, 0.0f};
        World().Replace<Game::EnemyMovement>(made.entity, movement);
        World().Replace<Game::BottomCollision>(made.entity, Game::BottomCollision{});
        World().Replace<Game::CanMove>(made.entity, Game::CanMove{});
        return made;
    }
    // Dereferences without a check, so the enemy must come from Walker or otherwise carry
    // EnemyMovement. Returns a copy, which later steps do not change.
    engine::Vector2 Heading(const Made& enemy) { return World().Get<Game::EnemyMovement>(enemy.entity)->Direction; }
};

// Near means inside both check distances; Between means past CheckDistance but inside
// CheckDistanceEnemy.
enum class Ahead { Nothing, WallNear, WallBetween, EnemyBetween, BulletNear };

struct WalkCase {
    const char* name;
    Ahead ahead;
    // When true, the test expects an obstacle pause and a renewed WaypointCooldown as well as the
    // reversed heading.
    bool turns;
};
// Names the case in failure output and in the listing, so ctest names stay stable.
void PrintTo(const WalkCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface adds GetParam to a fixture that is already a gtest test class, so Walker and
// Heading stay usable in TEST_P.
class EnemyPatrolWalk : public EnemyPatrol, public testing::WithParamInterface<WalkCase> {};

// A walking enemy (its pause over, its walk running) meets what lies ahead.
TEST_P(EnemyPatrolWalk, TheProbeTurnsTheWalkerOnlyAtRealObstacles) {
    const WalkCase& c = GetParam();
    AddFixed<Game::EnemyMovementSystem>();
    const Made enemy = Walker({0.0f, 0.0f});
    // A running walk timer avoids the idle pause that a first step without timers starts. Its 2.0
    // also differs from the 4.0 expected after a turn, so a renewed timer shows.
    World().Replace<Game::WaypointCooldown>(enemy.entity, Game::WaypointCooldown{2.0f});
    // The probe measures to the hit point: a box face 1.5 or 2.5 from the enemy's centre.
    switch (c.ahead) {
        case Ahead::Nothing:
            break;
        case Ahead::WallNear:
            // The near face is at -1.6 + 0.2 / 2 = -1.5, inside the 2.0 range.
            Ground({-1.6f, 0.0f}, {0.2f, 2.0f});
            break;
        case Ahead::WallBetween:
            // The near face is at -2.6 + 0.1 = -2.5, beyond 2.0 yet still under the 3.0 that
            // applies to enemies.
            Ground({-2.6f, 0.0f}, {0.2f, 2.0f});
            break;
        case Ahead::EnemyBetween:
            // With radius 0.5 its near edge is at -2.5, the same distance as the far wall, so what
            // kind of object it is decides the outcome.
            Enemy({-3.0f, 0.0f});
            break;
        case Ahead::BulletNear: {
            // Its near edge is at -1.5, exactly where the near wall's face is, yet no turn is
            // expected.
            const Made bullet = Body({-2.0f, 0.0f}, 0.5f, "Bullet");
            World().Replace<Game::Bullet>(bullet.entity, Game::Bullet{});
            break;
        }
    }
    Start();
    RunFixedOnce();
    if (c.turns) {
        EXPECT_EQ(Heading(enemy), engine::Vector2(1.0f, 0.0f));
        const auto* pause = World().Get<Game::EnemyIdleCooldown>(enemy.entity);
        // Stops the test here on a missing pause, before the pointer is read below.
        ASSERT_NE(pause, nullptr);
        EXPECT_EQ(pause->State, Game::EnemyAnimationState::Obstacle);
        EXPECT_FLOAT_EQ(World().Get<Game::WaypointCooldown>(enemy.entity)->Cooldown, 4.0f);
    } else {
        EXPECT_EQ(Heading(enemy), engine::Vector2(-1.0f, 0.0f));
        EXPECT_FALSE(World().Has<Game::EnemyIdleCooldown>(enemy.entity));
        EXPECT_EQ(World().Get<Game::FacingDirection>(enemy.entity)->Direction, Game::Direction::Left);
    }
}

const WalkCase kWalkCases[] = {
    {"NothingAhead", Ahead::Nothing, false},
    {"WallWithinCheckDistance", Ahead::WallNear, true},
    {"WallBeyondCheckDistance", Ahead::WallBetween, false},
    {"EnemyWithinCheckDistanceEnemy", Ahead::EnemyBetween, true},
    {"BulletAhead", Ahead::BulletNear, false},
};
// gtest builds the test names from these strings, so each must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, EnemyPatrolWalk, testing::ValuesIn(kWalkCases),
                         [](const testing::TestParamInfo<WalkCase>& info) { return std::string(info.param.name); });

TEST_F(EnemyPatrol, TheFirstStepWithoutTimersStartsAnIdlePauseAndTheWalk) {
    AddFixed<Game::EnemyMovementSystem>();
    // Walker adds neither a pause nor a walk timer, which is the starting condition under test.
    const Made enemy = Walker({0.0f, 0.0f});
    Start();
    RunFixedOnce();
    const auto* pause = World().Get<Game::EnemyIdleCooldown>(enemy.entity);
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(pause->State, Game::EnemyAnimationState::Idle);
    EXPECT_FLOAT_EQ(pause->Cooldown, 1.0f);
    EXPECT_FLOAT_EQ(World().Get<Game::WaypointCooldown>(enemy.entity)->Cooldown, 4.0f);
}

TEST_F(EnemyPatrol, AStaticEnemyWithARandomStartKeepsAZeroHeadingAndFacesLeft) {
    AddFixed<Game::EnemyMovementSystem>();
    const Made enemy = Walker({0.0f, 0.0f});
    auto& movement = *World().Get<Game::EnemyMovement>(enemy.entity);
    movement.InitialFacingDirection = Game::Direction::Random;
    movement.Direction = {};
    World().Replace<Game::EnemyFlagsRef>(enemy.entity, Game::EnemyFlagsRef{Game::EnemyFlags::Static});
    // Starts at Right so that the Left expected below must have been written by the system.
    World().Get<Game::FacingDirection>(enemy.entity)->Direction = Game::Direction::Right;
    Start();
    RunFixedOnce();
    EXPECT_EQ(Heading(enemy), engine::Vector2());
    EXPECT_EQ(World().Get<Game::FacingDirection>(enemy.entity)->Direction, Game::Direction::Left);
    EXPECT_FALSE(World().Has<Game::WaypointCooldown>(enemy.entity));
}

TEST_F(EnemyPatrol, ABorderZoneTellsTheEnemyItsSideUntilItLeaves) {
    AddFixed<Game::EnemyMovementBorderSystem>();
    const Made enemy = Walker({0.0f, 0.0f});
    // The zone's right face is at -2.0 + 0.25 = -1.75 and the enemy's edge at -0.5, so they do not
    // touch; the trigger events are therefore added by hand.
    engine::GameObject* zoneObject = Ground({-2.0f, 0.0f}, {0.5f, 2.0f}, 0.0f, "Border");
    zoneObject->GetComponent<engine::BoxCollider2D>()->SetIsTrigger(true);
    const ecs::Entity zone = Convert(zoneObject);
    World().Replace<Game::EnemyMovementBorder>(
        zone, Game::EnemyMovementBorder{Game::EnemyMovementBorderType::Jump, false, {}, 6.0f, 60.0f, true});
    Start();
    World().GetOrAdd<Game::TriggerEnter2DEvent>(zone)->Other.Add(enemy.entity);
    RunFixedOnce();
    const auto* contact = World().Get<Game::EnemyBorderContact>(enemy.entity);
    ASSERT_NE(contact, nullptr);
    EXPECT_EQ(contact->Direction, Game::Direction::Left);
    // The zone holds 60 degrees; mirrored to the other side this is 180 - 60 = 120.
    EXPECT_FLOAT_EQ(contact->JumpAngle, 120.0f) << "mirrored for a zone on the left";
    EXPECT_FLOAT_EQ(contact->JumpImpulse, 6.0f);
    // The enter event is taken away by hand so that the second step sees just the exit.
    World().Del<Game::TriggerEnter2DEvent>(zone);
    World().GetOrAdd<Game::TriggerExit2DEvent>(zone)->Other.Add(enemy.entity);
    RunFixedOnce();
    EXPECT_FALSE(World().Has<Game::EnemyBorderContact>(enemy.entity));
}

TEST_F(EnemyPatrol, ABorderAheadEndsThePatrolWalkWithAnObstaclePauseAndTurnsTheEnemy) {
    AddFixed<Game::EnemyMovementSystem>();
    const Made enemy = Walker({0.0f, 0.0f});
    // Shows the difference from a probe turn: there the timer is renewed to 4.0, here it is
    // expected to be gone.
    World().Replace<Game::WaypointCooldown>(enemy.entity, Game::WaypointCooldown{2.0f});
    World().Replace<Game::EnemyBorderContact>(enemy.entity,
                                              Game::EnemyBorderContact{Game::EnemyMovementBorderType::Soft,
                                                                       Game::Direction::Left});
    // Both components are nonzero, so the check can tell clearing x from clearing the whole
    // velocity.
    enemy.body()->SetVelocity({-2.0f, 0.5f});
    Start();
    RunFixedOnce();
    EXPECT_EQ(Heading(enemy), engine::Vector2(1.0f, 0.0f));
    EXPECT_EQ(World().Get<Game::FacingDirection>(enemy.entity)->Direction, Game::Direction::Right);
    EXPECT_EQ(World().Get<Game::EnemyIdleCooldown>(enemy.entity)->State, Game::EnemyAnimationState::Obstacle);
    EXPECT_FALSE(World().Has<Game::WaypointCooldown>(enemy.entity)) << "an idle pause follows";
    EXPECT_EQ(enemy.body()->velocity(), engine::Vector2(0.0f, 0.5f)) << "the walk stops, the vertical speed stays";
}

} // namespace

namespace {

TEST_F(EnemyPatrol, TheVisualsMirrorBySkeletonScaleToTheFacing) {
    AddFrame<Game::PatrolVisualsDirectionSystem>();
    const Made enemy = Walker({0.0f, 0.0f});
    engine::GameObject* graphics = engine::GameObject::Create("Graphics");
    graphics->transform()->SetParent(enemy.object->transform());
    // Three different sizes reveal a swapped axis or a lost scale; only the sign of x may change.
    graphics->transform()->SetLocalScale({1.0f, 2.0f, 3.0f});
    auto* skeleton = graphics->AddComponent<engine::SkeletonAnimation>();
    World().Replace<Game::SkeletonAnimationRef>(enemy.entity, Game::SkeletonAnimationRef{skeleton, {}});
    Start();
    // Left comes after Right so that x has to return from -1 to 1, and Up after Left so that it
    // has to mirror again. A scale that was multiplied each frame without regard to its current
    // sign would not follow this sequence.
    const std::pair<Game::Direction, float> cases[] = {{Game::Direction::Right, -1.0f},
                                                       {Game::Direction::Left, 1.0f},
                                                       {Game::Direction::Up, -1.0f}};
    for (const auto& [facing, x] : cases) {
        World().Get<Game::FacingDirection>(enemy.entity)->Direction = facing;
        RunFrameListOnce();
        EXPECT_EQ(graphics->transform()->localScale(), engine::Vector3(x, 2.0f, 3.0f));
    }
}

} // namespace
