/*
 * Steps the enemy vision system, and the timer systems it feeds, over small physics scenes and
 * checks which timers and states come out. The table tests run one fixed step on hand-set
 * components: the scene decides sight, then state and sight together decide which timer is
 * written. The EnemyAlert tests run real frames, where lasting sight turns Default into
 * PlayerVisible, lost sight leads to PlayerLost and a cooldown returns the enemy to Default.
 * Enemies face left unless told otherwise, so a player at x = -3 is ahead and one at 3 is behind.
 */
#include <string>

#include "EnemySupport.h"
#include "Game/Components/CanMove.h"
#include "Game/Components/EnemyActivateVisionTimer.h"
#include "Game/Components/EnemyFlagsRef.h"
#include "Game/Components/EnemyBorderContact.h"
#include "Game/Components/EnemyIdleCooldown.h"
#include "Game/Components/EnemyLostVisionTimer.h"
#include "Game/Components/EnemyMovementBorder.h"
#include "Game/Components/EnemyPlayerLostTimer.h"
#include "Game/Components/TransparentForEnemy.h"
#include "Game/Systems/FixedUpdate/EnemyVisionAreaSystem.h"
#include "Game/Systems/Update/EnemyActivateVisionTimerSystem.h"
#include "Game/Systems/Update/EnemyLostVisionTimerSystem.h"
#include "Game/Systems/Update/EnemyPlayerLostCooldownSystem.h"

namespace {

using enemy_test::EnemyTest;
using enemy_test::Made;
using Game::EnemyState;

class EnemyVision : public EnemyTest {
protected:
    // The activation timer is the sign of sight. This works for an enemy that is not chasing yet;
    // one already in PlayerVisible gets no such timer even when it sees the player, as the
    // ChasingAndSeen row expects.
    bool Sees(const Made& enemy) { return World().Has<Game::EnemyActivateVisionTimer>(enemy.entity); }
    engine::GameObject* Wall(float x) { return Ground({x, 0.0f}, {0.2f, 4.0f}, 0.0f, "Wall"); }
    // A border is a wall whose collider becomes a trigger before conversion, so physics queries
    // meet it only while trigger hits are switched on. The type goes on the converted entity.
    void Border(float x, Game::EnemyMovementBorderType type) {
        engine::GameObject* zone = Wall(x);
        zone->GetComponent<engine::BoxCollider2D>()->SetIsTrigger(true);
        const ecs::Entity entity = Convert(zone);
        World().Replace<Game::EnemyMovementBorder>(entity, Game::EnemyMovementBorder{type});
    }
};

enum class Obstacle { None, Wall, SeeThroughWall, SoftBorder, HardBorder, JumpBorder };

struct SightCase {
    const char* name;
    float playerX;
    Game::Direction facing;
    Obstacle between;
    bool seen;
};
// Names the case in failure output and in the listing, so ctest names stay stable.
void PrintTo(const SightCase& c, std::ostream* os) { *os << c.name; }

class EnemySight : public EnemyVision, public testing::WithParamInterface<SightCase> {};

TEST_P(EnemySight, SightNeedsTheCircleAClearRayAndTheMirroredPolygon) {
    const SightCase& c = GetParam();
    AddFixed<Game::EnemyVisionAreaSystem>();
    const Made enemy = Enemy({0.0f, 0.0f}, c.facing);
    const Made player = Player({c.playerX, 0.0f});
    switch (c.between) {
        case Obstacle::None:
            break;
        case Obstacle::Wall:
            Convert(Wall(-1.5f));
            break;
        case Obstacle::SeeThroughWall:
            World().Replace<Game::TransparentForEnemy>(Convert(Wall(-1.5f)), Game::TransparentForEnemy{true});
            break;
        case Obstacle::SoftBorder:
            Border(-1.5f, Game::EnemyMovementBorderType::Soft);
            break;
        case Obstacle::HardBorder:
            Border(-1.5f, Game::EnemyMovementBorderType::Hard);
            break;
        case Obstacle::JumpBorder:
            Border(-1.5f, Game::EnemyMovementBorderType::Jump);
            break;
    }
    // Switched off on purpose. Hard and Jump borders are triggers and must still block sight, so
    // the system has to turn trigger hits on for its own queries and then put this value back.
    engine::Physics2D::SetQueryHitsTriggers(false);
    Start();
    RunFixedOnce();
    EXPECT_EQ(Sees(enemy), c.seen);
    if (c.seen) {
        EXPECT_EQ(World().Get<Game::EnemyActivateVisionTimer>(enemy.entity)->Transform.get(),
                  player.object->transform());
    }
    EXPECT_FALSE(engine::Physics2D::QueryHitsTriggers()) << "the triggers switch is restored";
    EXPECT_EQ(State(enemy), EnemyState::Default) << "seeing only starts the timer";
}

const SightCase kSightCases[] = {
    {"Ahead", -3.0f, Game::Direction::Left, Obstacle::None, true},
    {"BehindOutsideEveryPolygon", 3.0f, Game::Direction::Left, Obstacle::None, false},
    {"BehindARightFacingEnemyIsAheadOfIt", 3.0f, Game::Direction::Right, Obstacle::None, true},
    // The player's surface, 4.9 from the centre, is inside the query circle and the rays' reach.
    {"AtTheEdgeOfTheArea", -5.4f, Game::Direction::Left, Obstacle::None, true},
    {"JustBeyondTheArea", -5.6f, Game::Direction::Left, Obstacle::None, false},
    {"BehindAWall", -3.0f, Game::Direction::Left, Obstacle::Wall, false},
    {"BehindASeeThroughWall", -3.0f, Game::Direction::Left, Obstacle::SeeThroughWall, true},
    {"BehindASoftBorder", -3.0f, Game::Direction::Left, Obstacle::SoftBorder, true},
    {"BehindAHardBorder", -3.0f, Game::Direction::Left, Obstacle::HardBorder, false},
    {"BehindAJumpBorder", -3.0f, Game::Direction::Left, Obstacle::JumpBorder, false},
};
INSTANTIATE_TEST_SUITE_P(Cases, EnemySight, testing::ValuesIn(kSightCases),
                         [](const testing::TestParamInfo<SightCase>& info) { return std::string(info.param.name); });

// One vision step from each state, with the player seen or not.
struct OutcomeCase {
    const char* name;
    EnemyState state;
    bool seen;
    bool lostTimerBefore;
    bool hardBorderAhead;
    bool expectActivate;
    bool expectLost;
    float expectLostTimer;
};
void PrintTo(const OutcomeCase& c, std::ostream* os) { *os << c.name; }

class EnemyVisionOutcome : public EnemyVision, public testing::WithParamInterface<OutcomeCase> {};

TEST_P(EnemyVisionOutcome, OneStepWritesTheTimersOfTheTable) {
    const OutcomeCase& c = GetParam();
    AddFixed<Game::EnemyVisionAreaSystem>();
    const Made enemy = Enemy({0.0f, 0.0f});
    const Made player = Player({c.seen ? -3.0f : 3.0f, 0.0f});
    World().Get<Game::Enemy>(enemy.entity)->State = c.state;
    auto& area = *World().Get<Game::EnemyVisionArea>(enemy.entity);
    // A fresh lost timer must start from 0.7, while 0.3 marks one that was already running, so the
    // result tells a restart from a timer left alone. With a hard border ahead even the running
    // 0.3 must drop to 0.
    area.TimeToLostVision = 0.7f;
    // A chasing enemy needs a target here. With an empty PlayerTransform the step would send it
    // back to Default and write no timer, as the test after this table shows.
    if (c.state == EnemyState::PlayerVisible) area.PlayerTransform = player.object->transform();
    if (c.lostTimerBefore) World().Replace<Game::EnemyLostVisionTimer>(enemy.entity, Game::EnemyLostVisionTimer{0.3f});
    if (c.hardBorderAhead)
        World().Replace<Game::EnemyBorderContact>(enemy.entity,
                                                  Game::EnemyBorderContact{Game::EnemyMovementBorderType::Hard,
                                                                           Game::Direction::Left});
    Start();
    RunFixedOnce();
    EXPECT_EQ(World().Has<Game::EnemyActivateVisionTimer>(enemy.entity), c.expectActivate);
    const auto* lost = World().Get<Game::EnemyLostVisionTimer>(enemy.entity);
    ASSERT_EQ(lost != nullptr, c.expectLost);
    if (lost) {
        EXPECT_FLOAT_EQ(lost->Timer, c.expectLostTimer);
    }
    EXPECT_EQ(State(enemy), c.state);
}

const OutcomeCase kOutcomeCases[] = {
    {"ChasingAndSeen", EnemyState::PlayerVisible, true, true, false, false, false, 0},
    {"ChasingUnseenStartsTheLostTimer", EnemyState::PlayerVisible, false, false, false, false, true, 0.7f},
    {"ChasingUnseenKeepsARunningTimer", EnemyState::PlayerVisible, false, true, false, false, true, 0.3f},
    {"ChasingUnseenAtAHardBorderLosesAtOnce", EnemyState::PlayerVisible, false, true, true, false, true, 0.0f},
    {"PatrollingAndSeen", EnemyState::Default, true, true, false, true, false, 0},
    {"LookingAndSeen", EnemyState::PlayerLost, true, false, false, true, false, 0},
    {"PatrollingUnseen", EnemyState::Default, false, false, false, false, false, 0},
};
INSTANTIATE_TEST_SUITE_P(Cases, EnemyVisionOutcome, testing::ValuesIn(kOutcomeCases),
                         [](const testing::TestParamInfo<OutcomeCase>& info) { return std::string(info.param.name); });

// PlayerTransform is left empty, so the enemy chases a target that no longer exists. A player does
// stand in plain view at -3, yet the step must reset the state and stop there, without starting an
// activation timer.
TEST_F(EnemyVision, AChasedPlayerThatIsGoneSendsTheEnemyBackToPatrol) {
    AddFixed<Game::EnemyVisionAreaSystem>();
    const Made enemy = Enemy({0.0f, 0.0f});
    Player({-3.0f, 0.0f});
    World().Get<Game::Enemy>(enemy.entity)->State = EnemyState::PlayerVisible;
    Start();
    RunFixedOnce();
    EXPECT_EQ(State(enemy), EnemyState::Default);
    EXPECT_FALSE(World().Has<Game::EnemyActivateVisionTimer>(enemy.entity)) << "nothing else is done that step";
}

// The timers through the real loop: 1/60 s frames.
class EnemyAlert : public EnemyVision {
protected:
    void SetUp() override {
        EnemyVision::SetUp();
        AddFixed<Game::EnemyVisionAreaSystem>();
        AddFrame<Game::EnemyActivateVisionTimerSystem>();
        AddFrame<Game::EnemyLostVisionTimerSystem>();
        AddFrame<Game::EnemyPlayerLostCooldownSystem>();
        enemy = Enemy({0.0f, 0.0f});
        player = Player({-3.0f, 0.0f});
        // The 5 s pause is far longer than the test, so if it is gone after 12 frames the alert
        // removed it and it did not run out.
        World().Replace<Game::EnemyIdleCooldown>(enemy.entity, Game::EnemyIdleCooldown{{}, 5.0f});
    }
    // Same distance as Show but behind the enemy, so sight ends because of the side and not the
    // range.
    void Hide() { player.body()->SetPosition({3.0f, 0.0f}); }
    void Show() { player.body()->SetPosition({-3.0f, 0.0f}); }
    Made enemy;
    Made player;
};

// At 1/60 s a frame, 3 frames are 0.05 s and 12 are 0.2 s. The checks place the activation time
// between these two, and likewise the time from Hide to PlayerLost. The search must then outlast 6
// more frames and be over after 18.
TEST_F(EnemyAlert, SeenLongEnoughAlertsThenUnseenLosesAndTheCooldownEndsTheSearch) {
    Start();
    RunFrames(3);
    EXPECT_EQ(State(enemy), EnemyState::Default) << "0.05 s of sight is not enough";
    RunFrames(9);
    ASSERT_EQ(State(enemy), EnemyState::PlayerVisible);
    EXPECT_EQ(World().Get<Game::EnemyVisionArea>(enemy.entity)->PlayerTransform.get(), player.object->transform());
    EXPECT_FALSE(World().Has<Game::EnemyIdleCooldown>(enemy.entity)) << "the alert ends a pause";

    Hide();
    RunFrames(3);
    EXPECT_EQ(State(enemy), EnemyState::PlayerVisible);
    RunFrames(9);
    ASSERT_EQ(State(enemy), EnemyState::PlayerLost);
    EXPECT_FALSE(World().Get<Game::EnemyVisionArea>(enemy.entity)->PlayerTransform);
    EXPECT_TRUE(World().Has<Game::EnemyPlayerLostTimer>(enemy.entity));
    RunFrames(6);
    EXPECT_EQ(State(enemy), EnemyState::PlayerLost);
    RunFrames(12);
    EXPECT_EQ(State(enemy), EnemyState::Default);
    EXPECT_FALSE(World().Has<Game::EnemyPlayerLostTimer>(enemy.entity));
}

// Six rounds add up to 18 frames in view, 0.3 s, which is more than the 0.2 s that suffices
// without a break. The state must stay Default, so a broken glimpse may not pass its progress to
// the next.
TEST_F(EnemyAlert, GlimpsesShorterThanTheActivationTimeNeverAlert) {
    Start();
    for (int i = 0; i < 6; ++i) {
        Show();
        RunFrames(3);
        Hide();
        RunFrames(1);
    }
    EXPECT_EQ(State(enemy), EnemyState::Default);
}

TEST_F(EnemyAlert, ASleepingEnemyWakesOnAlertUnlessStatic) {
    const Game::EnemyFlags flags[] = {Game::EnemyFlags::Sleep,
                                      static_cast<Game::EnemyFlags>(static_cast<int>(Game::EnemyFlags::Sleep) |
                                                                    static_cast<int>(Game::EnemyFlags::Static))};
    World().Replace<Game::EnemyFlagsRef>(enemy.entity, Game::EnemyFlagsRef{flags[0]});
    const Made other = Enemy({0.0f, 3.0f});
    World().Replace<Game::EnemyFlagsRef>(other.entity, Game::EnemyFlagsRef{flags[1]});
    // A player level with the second enemy gives it a target of its own. Both enemies are then
    // alerted, and the flags alone decide which one gets CanMove.
    Player({-3.0f, 3.0f});
    Start();
    RunFrames(15);
    ASSERT_EQ(State(enemy), EnemyState::PlayerVisible);
    ASSERT_EQ(State(other), EnemyState::PlayerVisible);
    EXPECT_TRUE(World().Has<Game::CanMove>(enemy.entity));
    EXPECT_FALSE(World().Has<Game::CanMove>(other.entity));
}

} // namespace
