/*
 * Checks how enemies react to being bumped, how they die and which animation they show, with one
 * fixture per subject built on a shared converted ball that has a graphics child. Components such
 * as collisions, Destroy and cooldowns are placed by hand, a step or frame is run, and the
 * resulting components, bodies, analytics and animation tracks are compared. The table tests call
 * TearDown and SetUp for each row, so systems must be registered and entities created again inside
 * the loop. Fixture members outlive those rebuilds, which is why the setup helpers refill or clear
 * them.
 */
#include <optional>
#include <string>
#include <vector>

#include "Arvix/Analytics/IArAnalyticsService.h"
#include "Arvix/ECS/ArEntityMappingService.h"
#include "Arvix/ECS/TransformRef.h"
#include "Arvix/Generated/ArTags.h"
#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Animation/SkeletonData.h"
#include "Engine/Loop/Time.h"
#include "Engine/Objects/Transform.h"
#include "Game/Components/AnimationsRef.h"
#include "Game/Components/AttackDelay.h"
#include "Game/Components/CanActivate.h"
#include "Game/Components/CanDestroy.h"
#include "Game/Components/CanMove.h"
#include "Game/Components/CircleCollider2DRef.h"
#include "Game/Components/CollisionStay2DEvent.h"
#include "Game/Components/Destroy.h"
#include "Game/Components/Enemy.h"
#include "Game/Components/EnemyActivateVisionTimer.h"
#include "Game/Components/EnemyFall.h"
#include "Game/Components/EnemyIdleCooldown.h"
#include "Game/Components/EnemyShock.h"
#include "Game/Components/EnemyShockCooldown.h"
#include "Game/Components/ExplosionEffect.h"
#include "Game/Components/FacingDirection.h"
#include "Game/Components/JumpCooldown.h"
#include "Game/Components/Liquid.h"
#include "Game/Components/Player.h"
#include "Game/Components/Rigidbody2DPrevVelocity.h"
#include "Game/Components/Rigidbody2DRef.h"
#include "Game/Components/SoundEventContainer.h"
#include "Game/Components/StartAttack.h"
#include "Game/Components/WaypointCooldown.h"
#include "Engine/Scenes/Assets.h"
#include "Game/Systems/FixedUpdate/EnemyAnimationSystem.h"
#include "Game/Systems/FixedUpdate/EnemyShockSystem.h"
#include "Game/Systems/Update/EnemyDeathSystem.h"
#include "Game/Systems/Update/EnemyShockCooldownSystem.h"
#include "SystemFixture.h"
#include "Support/ContentTest.h"

namespace {

using Game::EnemyAnimationState;
using Game::EnemyShockState;

// Keeps the name and the integer parameters of each event sent, in order, so a test can inspect
// them after the frames have run.
class RecordingAnalytics final : public Arvix::Analytics::IArAnalyticsService {
public:
    void RegisterProvider(Arvix::Analytics::IArAnalyticsProvider*) override {}
    void Connect(const std::string&) override {}
    void SendCustomAnalyticsEvent(const Arvix::Analytics::ArCustomAnalyticsEvent& event) override {
        std::vector<std::int64_t> values;
        for (const auto& parameter : event.AnalyticsParameters()) {
            const auto& value = parameter.ParameterValue();
            // 32-bit values are widened to 64 bits and other types are dropped. An index into the
            // recorded list therefore counts integer parameters alone and can differ from the
            // position in the event.
            if (const auto* l = std::get_if<std::int64_t>(&value)) values.push_back(*l);
            else if (const auto* i = std::get_if<std::int32_t>(&value)) values.push_back(*i);
        }
        sent.push_back({event.Name(), values});
    }
    // Grows until a test clears it; nothing in this class resets it.
    std::vector<std::pair<std::string, std::vector<std::int64_t>>> sent;
};

class EnemyFixture : public system_test::SystemTest {
protected:
    // A converted ball with its body reference and a graphics child.
    ecs::Entity Body(engine::Vector2 at, engine::GameObject** object = nullptr) {
        engine::GameObject* ball = Ball(at);
        // Must stay the ball's first child, since the tests reach it with GetChild(0).
        engine::GameObject* graphics = engine::GameObject::Create("Graphics");
        graphics->transform()->SetParent(ball->transform(), false);
        const ecs::Entity entity = Convert(ball);
        World().Replace<Game::Rigidbody2DRef>(entity, Game::Rigidbody2DRef{ball->GetComponent<engine::Rigidbody2D>()});
        // The object is handed out only when the caller passes a place for it.
        if (object) *object = ball;
        return entity;
    }
};

// ---- Shock ----

class EnemyShock : public EnemyFixture {
protected:
    // Place fills these four. The table test calls it again after each SetUp so that they refer to
    // the current world.
    ecs::Entity enemy{};
    ecs::Entity player{};
    engine::GameObject* enemyObject = nullptr;
    engine::GameObject* playerObject = nullptr;

    void Place(engine::Vector2 playerAt, engine::Vector2 playerVelocity) {
        // Registered on each call, because the table test rebuilds the fixture before it places
        // the next pair.
        AddFixed<Game::EnemyShockSystem>();
        enemy = Body({0, 0}, &enemyObject);
        // Without gravity, a velocity found on the enemy after the step comes from the shock and
        // not from falling.
        enemyObject->GetComponent<engine::Rigidbody2D>()->SetGravityScale(0);
        player = Body(playerAt, &playerObject);
        playerObject->GetComponent<engine::Rigidbody2D>()->SetGravityScale(0);
        World().Replace<Game::Player>(player, Game::Player{});
        // The approach speed is given through this component; the player's rigid body itself is
        // not set in motion.
        World().Replace<Game::Rigidbody2DPrevVelocity>(player, Game::Rigidbody2DPrevVelocity{playerVelocity});
        World().Replace<Game::Enemy>(enemy, Game::Enemy{});
        // The 9.0 and 0.6 return in the checks as the throw speed and the cooldown length.
        World().Replace<Game::EnemyShock>(enemy, Game::EnemyShock{9.0f, 0.6f, {}});
        World().Replace<Game::FacingDirection>(enemy, Game::FacingDirection{Game::Direction::Left});
        // The contact is declared by hand, so it exists wherever the player is placed, and the
        // position only supplies its direction.
        World().GetOrAdd<Game::CollisionStay2DEvent>(enemy)->Other.Add(player);
        Start();
    }
};

TEST_F(EnemyShock, BumpsFromBelowThrowAndFastSideBumpsStunAsTheRulesSay) {
    struct Case {
        const char* name;
        engine::Vector2 playerAt;
        engine::Vector2 velocity;
        // Empty means that no cooldown may appear and the enemy must stay at rest.
        std::optional<EnemyShockState> expected;
    };
    // Measured from straight down, (-0.8, -1) lies at atan(0.8 / 1), about 39 degrees, and is
    // inside the 55 degree cone; (-1, -0.5) lies at about 63 degrees and is outside. The sign of
    // the velocity along the line to the enemy separates approaching from leaving: (-2, 0) from
    // the right side closes in, (-3, 0) from the left side departs.
    const Case cases[] = {
        {"resting straight below throws", {0, -1}, {0, 0}, EnemyShockState::Jump},
        {"below within 55 degrees throws however slow", {-0.8f, -1}, {0.1f, 0.1f}, EnemyShockState::Jump},
        {"below beyond 55 degrees and slow does nothing", {-1.0f, -0.5f}, {0.2f, 0.1f}, std::nullopt},
        {"beside and fast stuns", {1, 0}, {-2, 0}, EnemyShockState::Push},
        {"beside and resting does nothing", {1, 0}, {-0.4f, 0}, std::nullopt},
        {"below but moving away does nothing", {0, -1}, {0, -5}, std::nullopt},
        {"beside, fast, moving away does nothing", {-1, 0}, {-3, 0}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Place(c.playerAt, c.velocity);
        RunFixedOnce();
        const auto* cooldown = World().Get<Game::EnemyShockCooldown>(enemy);
        // Has to be an ASSERT: the cooldown pointer is read below whenever a state is expected. A
        // failure here also ends the remaining rows.
        ASSERT_EQ(cooldown != nullptr, c.expected.has_value());
        const engine::Vector2 velocity = enemyObject->GetComponent<engine::Rigidbody2D>()->velocity();
        if (!c.expected) {
            EXPECT_EQ(velocity, engine::Vector2(0, 0));
            continue;
        }
        EXPECT_EQ(cooldown->ShockState, *c.expected);
        EXPECT_FLOAT_EQ(cooldown->Cooldown, 0.6f);
        // The enemy is at the origin, so the negated player position points from player to enemy.
        // For (-0.8, -1) this gives about (0.62, 0.78), and at speed 9 a throw of about (5.62,
        // 7.03).
        const engine::Vector2 n = (-c.playerAt).normalized();
        if (*c.expected == EnemyShockState::Jump) {
            EXPECT_NEAR(velocity.x, n.x * 9.0f, 1e-4f);
            EXPECT_NEAR(velocity.y, n.y * 9.0f, 1e-4f);
        } else {
            EXPECT_EQ(velocity, engine::Vector2(0, 0)) << "a side bump does not move the enemy";
        }
        // The enemy and its graphics turn towards the player.
        const bool left = n.x < 0.0f;
        // A player straight below gives n.x of zero, which is not negative, so Right and 180
        // degrees are expected there although the enemy started out facing Left.
        EXPECT_EQ(World().Get<Game::FacingDirection>(enemy)->Direction,
                  left ? Game::Direction::Left : Game::Direction::Right);
        EXPECT_NEAR(enemyObject->transform()->GetChild(0)->localEulerAngles().y, left ? 0.0f : 180.0f, 1e-3f);
    }
}

TEST_F(EnemyShock, ThrowQueuesItsSoundAndTheStunEndsAfterItsCooldown) {
    AddFrame<Game::EnemyShockCooldownSystem>();
    Place({0, -1}, {0, 0});
    // Place left the sound reference empty, so it is filled in here, before the step that performs
    // the throw.
    World().Get<Game::EnemyShock>(enemy)->ThrowUpSoundEvent =
        *engine::EventReference::Parse("0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0");
    RunFixedOnce();
    const auto* sounds = World().Get<Game::SoundEventContainer>(enemy);
    // Checks pointer and size together, because the next line indexes the first element.
    ASSERT_TRUE(sounds && sounds->SoundEvents.size() == 1);
    EXPECT_EQ(sounds->SoundEvents[0].SoundType, Game::SoundType::OneShot);

    // Ends the contact, so the frames that follow measure the first cooldown without another bump.
    World().Del<Game::CollisionStay2DEvent>(enemy);
    RunFrames(30); // 0.5 s of 1/60 s frames
    EXPECT_TRUE(World().Has<Game::EnemyShockCooldown>(enemy));
    // 38 frames in total are about 0.63 s, just past the 0.6 s cooldown, while the 0.5 s above was
    // still short of it.
    RunFrames(8);
    EXPECT_FALSE(World().Has<Game::EnemyShockCooldown>(enemy));
}

// ---- Death ----

class EnemyDeath : public EnemyFixture {
protected:
    // Belongs to the fixture object and is not rebuilt by SetUp, so Kill has to empty it before
    // each row.
    RecordingAnalytics analytics;
    ecs::Entity enemy{};
    ecs::Entity coins{};
    engine::GameObject* enemyObject = nullptr;

    // Builds one enemy that is about to die. The tag is the cause of death, and the flag adds an
    // ExplosionEffect next to it.
    void Kill(Arvix::Tags::ArTag tag, bool explosion) {
        analytics.sent.clear();
        AddFrame<Game::EnemyDeathSystem>();
        Offer<Arvix::Analytics::IArAnalyticsService>(analytics);
        // The fractions are there for the report check: 2.7 must become 2, and -3.2 must become
        // -3, where rounding down would give -4.
        enemy = Body({2.7f, -3.2f}, &enemyObject);
        engine::GameObject* burst = engine::GameObject::Create("Coin Burst");
        // The burst is an entity of its own; the enemy refers to its object, and the test looks
        // for CanActivate on this handle.
        coins = Convert(burst);
        World().Replace<Game::CircleCollider2DRef>(enemy, Game::CircleCollider2DRef{
                                                              enemyObject->GetComponent<engine::CircleCollider2D>()});
        World().Replace<Game::Enemy>(enemy, Game::Enemy{Game::EnemyState::Default, burst, {}});
        if (explosion) World().Replace<Game::ExplosionEffect>(enemy, Game::ExplosionEffect{});
        Start();
        // Added after Start, so the enemy is whole when the systems start and marked for death
        // before the first frame.
        World().Replace<Game::Destroy>(enemy, Game::Destroy{1.0f, tag});
    }
};

TEST_F(EnemyDeath, FreezesOrLetsGoByCauseOnceReportsAndReleasesItsCoins) {
    struct Case {
        const char* name;
        Arvix::Tags::ArTag tag;
        bool explosion;
        // True expects CanDestroy and a body that is not static; false expects the reverse, a
        // frozen body left in place.
        bool destroyAtOnce;
    };
    // The first two rows share a tag, so the explosion alone makes their difference; in the third
    // the tag does it without an explosion.
    const Case cases[] = {
        {"a hit freezes it for its death animation", Arvix::Generated::ArTags::Enemy_x_Boss, false, false},
        {"an explosion lets it go at once", Arvix::Generated::ArTags::Enemy_x_Boss, true, true},
        {"the abyss lets it go at once", Arvix::Generated::ArTags::Objects_x_Abyss, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Kill(c.tag, c.explosion);
        RunFrameListOnce();
        // The second frame shows that a death still marked with Destroy is neither reported nor
        // handled again.
        RunFrameListOnce();
        auto* body = enemyObject->GetComponent<engine::Rigidbody2D>();
        EXPECT_FALSE(enemyObject->GetComponent<engine::CircleCollider2D>()->enabled());
        EXPECT_EQ(World().Has<Game::CanDestroy>(enemy), c.destroyAtOnce);
        EXPECT_EQ(body->bodyType() == engine::RigidbodyType2D::Static, !c.destroyAtOnce);
        EXPECT_TRUE(World().Has<Game::CanActivate>(coins));
        ASSERT_EQ(analytics.sent.size(), 1u) << "handled once";
        EXPECT_EQ(analytics.sent[0].first, "enemy_kill");
        // The coordinates are read at 1 and 2 of the integers kept by the recorder, so at least
        // three must be there.
        ASSERT_GE(analytics.sent[0].second.size(), 3u);
        EXPECT_EQ(analytics.sent[0].second[1], 2) << "x truncated";
        EXPECT_EQ(analytics.sent[0].second[2], -3) << "y truncated towards zero";
    }
}

TEST_F(EnemyDeath, FrameRateIsZeroBeforeTheFirstFrameAndTruncatedAfterIt) {
    // No frame yet: the smoothed frame time is 0 and its inverse must not reach an integer.
    EXPECT_EQ(Game::EnemyDeathSystem::FrameRate(), 0);
    // Frames have to pass before the smoothed frame time rises above zero.
    RunFrames(3);
    const float delta = engine::Time::SmoothedFrameDelta();
    // Guards the division in the next check.
    ASSERT_GT(delta, 0.0f);
    // Compares with the same expression instead of a literal rate: an inverse that comes out
    // slightly under 60 would truncate to 59.
    EXPECT_EQ(Game::EnemyDeathSystem::FrameRate(), static_cast<std::int32_t>(1.0f / delta));
}

// ---- Animation ----

class EnemyAnimation : public testing_support::ContentTestOf<EnemyFixture> {
protected:
    // An enemy whose every state plays its own animation.
    ecs::Entity Enemy(engine::SkeletonAnimation*& skeleton, bool leads = false) {
        engine::GameObject* object = nullptr;
        const ecs::Entity entity = Body({0, 0}, &object);
        skeleton = object->transform()->GetChild(0)->gameObject()->AddComponent<engine::SkeletonAnimation>();
        skeleton->skeletonData.id = "b6f2a7c4-3d1e-4f8a-9c5b-2e7d1a0f4c31"; // the enemy's skeleton
        using S = EnemyAnimationState;
        // FallHorizontal has no entry here, which lets a test use it as a starting state that no
        // row produces.
        auto states = std::make_shared<Game::AnimationStateMap<S>>(
            Game::AnimationStateMap<S>{{S::Idle, {{"idle", true}}},
                                       {S::Walk, {{"walk", true}}},
                                       {S::Run, {{"run", true}}},
                                       {S::Attack, {{"attack", false}}},
                                       {S::Death, {{"death", false}}},
                                       {S::Shock, {{"hit", false}}},
                                       {S::LostTarget, {{"lost_target", true}}},
                                       {S::Fall, {{"fall", true}}},
                                       {S::Swim, {{"swim", true}}},
                                       {S::Reaction, {{"reaction", false}}},
                                       {S::Jump, {{"jump", false}}},
                                       {S::Obstacle, {{"obstacle", true}}}});
        auto in = std::make_shared<Game::AnimationStateMap<S>>();
        auto out = std::make_shared<Game::AnimationStateMap<S>>();
        // The lead-in is keyed by the state being entered and the lead-out by the state being
        // left, so with leads on, Idle to Walk plays "hit", "reaction" and then "walk".
        if (leads) {
            (*in)[S::Walk] = {{"reaction", false}};
            (*out)[S::Idle] = {{"hit", false}};
        }
        World().Replace<Game::Enemy>(entity, Game::Enemy{});
        // Begins in Idle without starting a track, so nothing plays until a switch or a test sets
        // an animation.
        World().Replace<Game::AnimationsRef<S>>(entity,
                                                Game::AnimationsRef<S>{S::Idle, S::Idle, skeleton, states, in, out});
        return entity;
    }

    // Reads track 0 and gives an empty string when it has no entry, so callers need no null check.
    std::string Playing(engine::SkeletonAnimation* skeleton) {
        const auto entry = skeleton->animationState().GetCurrent(0);
        return entry ? entry->Animation().Name : std::string();
    }
};

TEST_F(EnemyAnimation, ChoosesTheStateByItsPriorityTable) {
    using S = EnemyAnimationState;
    struct Case {
        const char* name;
        std::function<void(ecs::World&, ecs::Entity)> arrange;
        S expected;
    };
    // Changes the Enemy component in place, so that component must exist before a row's arrange
    // function runs.
    const auto visible = [](ecs::World& w, ecs::Entity e) {
        w.Get<Game::Enemy>(e)->State = Game::EnemyState::PlayerVisible;
    };
    const Case cases[] = {
        {"a hit plays the death",
         [](ecs::World& w, ecs::Entity e) {
             // Death and a stun are present together, so this row also proves that death wins.
             w.Replace<Game::Destroy>(e, Game::Destroy{1, Arvix::Generated::ArTags::Enemy_x_Boss});
             w.Replace<Game::EnemyShockCooldown>(e, Game::EnemyShockCooldown{1, EnemyShockState::Push});
         },
         S::Death},
        {"a side bump stuns",
         [](ecs::World& w, ecs::Entity e) {
             w.Replace<Game::EnemyShockCooldown>(e, Game::EnemyShockCooldown{1, EnemyShockState::Push});
             // The added fall shows that a stun outranks falling.
             w.Replace<Game::EnemyFall>(e, Game::EnemyFall{});
         },
         S::Shock},
        {"a throw jumps",
         [](ecs::World& w, ecs::Entity e) {
             // The same component as in the stun row; its ShockState chooses between Jump and
             // Shock.
             w.Replace<Game::EnemyShockCooldown>(e, Game::EnemyShockCooldown{1, EnemyShockState::Jump});
         },
         S::Jump},
        {"its own jump jumps",
         [](ecs::World& w, ecs::Entity e) { w.Replace<Game::JumpCooldown>(e, Game::JumpCooldown{1}); }, S::Jump},
        {"falling falls", [](ecs::World& w, ecs::Entity e) { w.Replace<Game::EnemyFall>(e, Game::EnemyFall{}); },
         S::Fall},
        {"falling in liquid swims",
         [](ecs::World& w, ecs::Entity e) {
             w.Replace<Game::EnemyFall>(e, Game::EnemyFall{});
             // Liquid changes the outcome of the fall: the same EnemyFall without it gives Fall.
             w.Replace<Game::Liquid>(e, Game::Liquid{});
         },
         S::Swim},
        {"a lost player",
         [](ecs::World& w, ecs::Entity e) { w.Get<Game::Enemy>(e)->State = Game::EnemyState::PlayerLost; },
         S::LostTarget},
        {"a visible player and a strike",
         [&](ecs::World& w, ecs::Entity e) {
             visible(w, e);
             // StartAttack is what separates the strike from the wind-up in the next row, which
             // has AttackDelay without it.
             w.Replace<Game::StartAttack>(e, Game::StartAttack{});
             w.Replace<Game::AttackDelay>(e, Game::AttackDelay{});
         },
         S::Attack},
        {"a visible player and a wind-up",
         [&](ecs::World& w, ecs::Entity e) {
             visible(w, e);
             w.Replace<Game::AttackDelay>(e, Game::AttackDelay{});
             // The walk timer alone would mean Run for a visible player; the pending AttackDelay
             // holds the enemy at Idle.
             w.Replace<Game::WaypointCooldown>(e, Game::WaypointCooldown{});
         },
         S::Idle},
        {"a visible player chased",
         [&](ecs::World& w, ecs::Entity e) {
             visible(w, e);
             w.Replace<Game::WaypointCooldown>(e, Game::WaypointCooldown{});
         },
         S::Run},
        {"noticing the player",
         [](ecs::World& w, ecs::Entity e) {
             w.Replace<Game::EnemyActivateVisionTimer>(e, Game::EnemyActivateVisionTimer{});
         },
         S::Reaction},
        {"patrolling walks",
         [](ecs::World& w, ecs::Entity e) {
             w.Replace<Game::WaypointCooldown>(e, Game::WaypointCooldown{});
             // CanMove with a walk timer and no pause gives Walk, while the next row replaces
             // CanMove with a pause.
             w.Replace<Game::CanMove>(e, Game::CanMove{});
         },
         S::Walk},
        {"an obstacle pause",
         [](ecs::World& w, ecs::Entity e) {
             w.Replace<Game::WaypointCooldown>(e, Game::WaypointCooldown{});
             // The pause carries the state to show, here Obstacle, and takes precedence over the
             // walk timer.
             w.Replace<Game::EnemyIdleCooldown>(e, Game::EnemyIdleCooldown{S::Obstacle, 1});
         },
         S::Obstacle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        AddFixed<Game::EnemyAnimationSystem>();
        engine::SkeletonAnimation* skeleton = nullptr;
        const ecs::Entity entity = Enemy(skeleton);
        // Start from a state no case expects, so that every switch is visible.
        World().Get<Game::AnimationsRef<S>>(entity)->State = S::FallHorizontal;
        // Runs after Enemy has added its components, since some rows modify them instead of adding
        // new ones.
        c.arrange(World(), entity);
        Start();
        RunFixedOnce();
        EXPECT_EQ(World().Get<Game::AnimationsRef<S>>(entity)->State, c.expected);
        // The state field could change without the skeleton following; a playing track shows that
        // the switch reached it.
        EXPECT_FALSE(Playing(skeleton).empty());
    }
}

TEST_F(EnemyAnimation, DeathIsFinalTheAbyssKeepsTheFallAndAStandingEnemyIdlesOnAZeroPause) {
    using S = EnemyAnimationState;
    AddFixed<Game::EnemyAnimationSystem>();
    engine::SkeletonAnimation* fallen = nullptr;
    engine::SkeletonAnimation* standing = nullptr;
    const ecs::Entity abyss = Enemy(fallen);
    const ecs::Entity idle = Enemy(standing);
    // Starts away from Idle so that a real switch takes place and "idle" is put on the track.
    World().Get<Game::AnimationsRef<S>>(idle)->State = S::Walk;
    World().Replace<Game::Destroy>(abyss, Game::Destroy{1, Arvix::Generated::ArTags::Objects_x_Abyss});
    Start();
    RunFixedOnce();
    EXPECT_EQ(Playing(fallen), "fall");
    // State and track differ on purpose here: the enemy counts as dead while the falling animation
    // goes on.
    EXPECT_EQ(World().Get<Game::AnimationsRef<S>>(abyss)->State, S::Death);
    World().Del<Game::Destroy>(abyss);
    // On a living enemy this stun would select Shock and play "hit"; with Destroy removed, only
    // the stored Death state can hold it back.
    World().Replace<Game::EnemyShockCooldown>(abyss, Game::EnemyShockCooldown{1, EnemyShockState::Push});
    RunFixedOnce();
    EXPECT_EQ(Playing(fallen), "fall") << "nothing follows death";

    EXPECT_EQ(Playing(standing), "idle");
    // No pause was added in the setup, so one found here was created by the system.
    const auto* pause = World().Get<Game::EnemyIdleCooldown>(idle);
    ASSERT_NE(pause, nullptr) << "a standing enemy gets a zero pause";
    EXPECT_EQ(pause->State, S::Idle);
    EXPECT_EQ(pause->Cooldown, 0.0f);
}

TEST_F(EnemyAnimation, SwitchPlaysLeadOutThenLeadInThenTheStateAndAnEmptyListKeepsTheTrack) {
    using S = EnemyAnimationState;
    engine::SkeletonAnimation* skeleton = nullptr;
    const ecs::Entity entity = Enemy(skeleton, true);
    auto& animations = *World().Get<Game::AnimationsRef<S>>(entity);
    // Gives the skeleton a current track, so the switch below has something to replace.
    skeleton->animationState().SetAnimation(0, "idle", true);

    // Called directly on the component, with no system registered and no step run, so time moves
    // only through the Update calls below.
    Game::EnemyAnimationSystem::SetAnimation(animations, S::Walk);
    EXPECT_EQ(animations.State, S::Walk);
    EXPECT_EQ(Playing(skeleton), "hit") << "the lead-out of the old state first";
    // The step has to outlast the "hit" clip for the queued lead-in to take over. Clip lengths
    // come from the loaded skeleton, so a longer clip there would need a larger step.
    skeleton->animationState().Update(0.41f);
    EXPECT_EQ(Playing(skeleton), "reaction") << "then the lead-in of the new one";
    skeleton->animationState().Update(0.41f);
    EXPECT_EQ(Playing(skeleton), "walk");

    // A state without an entry keeps the shown state; one with an empty list keeps the track.
    auto states = std::make_shared<Game::AnimationStateMap<S>>(*animations.AnimationStates);
    // The erase works on a copy, because the map is held through a shared pointer and is meant to
    // change only when the component receives the new one.
    states->erase(S::Run);
    (*states)[S::Swim] = {};
    animations.AnimationStates = states;
    // Run no longer has an entry, so the call must leave both the state and the track on Walk.
    Game::EnemyAnimationSystem::SetAnimation(animations, S::Run);
    EXPECT_EQ(animations.State, S::Walk);
    // Swim is known but has nothing to play, and there is no lead-out for Walk or lead-in for
    // Swim; the state advances while "walk" keeps running.
    Game::EnemyAnimationSystem::SetAnimation(animations, S::Swim);
    EXPECT_EQ(animations.State, S::Swim);
    EXPECT_EQ(Playing(skeleton), "walk");
}

} // namespace
