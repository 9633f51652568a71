/*
 * Tests how the boss chases, what its mouth does to the things it touches, and which animation it
 * shows, by building entities in code and stepping the systems by hand. One fixture makes a
 * kinematic player and a boss with a sampled path; a second, derived from it, adds game content
 * and a skeleton. The tests that use systems add them first, create the entities, call Start, then
 * step and read back components, body velocity or the animation on track 0. The speed rule alone
 * is tested by calling the movement function directly, with no system added.
 */
#include <memory>
#include <string>
#include <vector>

#include "Arvix/ECS/GameObjectRef.h"
#include "Arvix/ECS/TransformRef.h"
#include "Arvix/Generated/ArTags.h"
#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Scenes/Assets.h"
#include "Game/Components/AnimationsRef.h"
#include "Game/Components/Boss.h"
#include "Game/Components/BossDeathZone.h"
#include "Game/Components/BossEatAnimation.h"
#include "Game/Components/BossMovement.h"
#include "Game/Components/CanExplosion.h"
#include "Game/Components/CanMove.h"
#include "Game/Components/Destroy.h"
#include "Game/Components/Destroyable.h"
#include "Game/Components/Enemy.h"
#include "Game/Components/Finish.h"
#include "Game/Components/FinishEvent.h"
#include "Game/Components/Player.h"
#include "Game/Components/Rigidbody2DRef.h"
#include "Game/Components/SkeletonAnimationRef.h"
#include "Game/Components/TriggerEnter2DEvent.h"
#include "Game/Components/UninterruptibleSkeletonAnimation.h"
#include "Game/Points/PointRef.h"
#include "Game/Systems/FixedUpdate/BossAnimationSystem.h"
#include "Game/Systems/FixedUpdate/BossDeathZoneSystem.h"
#include "Game/Systems/FixedUpdate/BossMovementSystem.h"
#include "Game/Systems/FixedUpdate/UninterruptibleCleanupSystem.h"
#include "SystemFixture.h"
#include "Support/ContentTest.h"

namespace {

using Game::BossAnimationState;

// Both bodies are kinematic, so gravity and contacts do not push them and a change of place comes
// from the system under test.
class BossTest : public system_test::SystemTest {
protected:
    // Filled by Player(); before that call the entity is empty and playerObject is null.
    ecs::Entity player{};
    engine::GameObject* playerObject = nullptr;

    // Keeps the player in the fixture as well as returning it, so that a test can later put an
    // event on it or list it in a trigger.
    ecs::Entity Player(engine::Vector2 at) {
        playerObject = Ball(at, 0.5f, "Player");
        playerObject->GetComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
        player = Convert(playerObject);
        World().Replace<Game::Player>(player, Game::Player{});
        World().Replace<Arvix::ECS::TransformRef>(player, Arvix::ECS::TransformRef{playerObject->transform()});
        World().Replace<Game::Destroyable>(player, Game::Destroyable{true, {}, false});
        return player;
    }

    // A kinematic boss on a straight path through the given waypoints, sampled every unit.
    ecs::Entity Boss(engine::Vector2 at, std::vector<engine::Vector2> waypoints,
                     engine::GameObject** object = nullptr) {
        engine::GameObject* ball = Ball(at, 0.5f, "Boss");
        ball->GetComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
        const ecs::Entity entity = Convert(ball);
        World().Replace<Game::Rigidbody2DRef>(entity, Game::Rigidbody2DRef{ball->GetComponent<engine::Rigidbody2D>()});
        World().Replace<Game::Boss>(entity, Game::Boss{});
        // With these limits the target speed rises by 0.5 for each unit of horizontal distance
        // between 4 and 12. At 10 units it is 2 + (10 - 4) / (12 - 4) * (6 - 2) = 5.
        Game::BossMovement movement;
        movement.MinSpeed = 2;
        movement.MaxSpeed = 6;
        movement.MinDistanceToTarget = 4;
        movement.MaxDistanceToTarget = 12;
        movement.DistanceToSpawnPoint = 3;
        // Waypoint 0 is where the path begins and has no segment leading to it, so the first one
        // to head for is 1.
        movement.TargetWaypointIndex = 1;
        World().Replace<Game::BossMovement>(entity, movement);
        // Shared ownership: the PointRef component keeps the points and the path alive after this
        // helper returns.
        auto points = std::make_shared<std::vector<Game::Point>>();
        auto path = std::make_shared<Game::WaypointsPath>();
        for (std::size_t i = 0; i < waypoints.size(); ++i) {
            Game::Point point;
            point.position = waypoints[i];
            points->push_back(point);
            // A segment is stored under the index of the waypoint it ends at, so the first
            // waypoint serves only as a start.
            if (i == 0) continue;
            std::vector<engine::Vector2> samples;
            const engine::Vector2 from = waypoints[i - 1];
            const engine::Vector2 to = waypoints[i];
            // The distance is truncated and then used as divisor, so neighbouring waypoints must
            // be at least one unit apart. From (10, 0) to (17, 0) count is 7, which gives eight
            // samples at x 10, 11 and so on to 17, both ends included.
            const int count = static_cast<int>(engine::Vector2::Distance(from, to));
            for (int k = 0; k <= count; ++k) samples.push_back(from + (to - from) * (static_cast<float>(k) / count));
            path->Add(static_cast<std::int32_t>(i), samples);
        }
        World().Replace<Game::PointRef>(entity, Game::PointRef{points, false, path});
        if (object) *object = ball;
        return entity;
    }
};

// The target sits at y 5 to show that height is ignored. At x 3 the straight distance would be
// about 5.8 and give more than the minimum speed, while the horizontal distance of 3 is under the
// limit of 4 and gives exactly 2. The x of -10 shows that the side does not matter.
TEST_F(BossTest, TargetSpeedFollowsTheHorizontalDistanceToThePlayer) {
    struct Case {
        float playerX;
        float expected;
    };
    // Boss at x 0, MinDistance 4, MaxDistance 12, MinSpeed 2, MaxSpeed 6.
    const Case cases[] = {{10, 5}, {-10, 5}, {3, 2}, {4, 2}, {12, 6}, {40, 6}, {8, 4}};
    engine::GameObject* bossObject = nullptr;
    const ecs::Entity boss = Boss({0, 0}, {{0, 0}, {50, 0}}, &bossObject);
    engine::GameObject* target = engine::GameObject::Create("Target");
    auto& movement = *World().Get<Game::BossMovement>(boss);
    const auto& path = *World().Get<Game::PointRef>(boss);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.playerX);
        target->transform()->SetPosition({c.playerX, 5, 0});
        Game::BossMovementSystem::Move(movement, path, *bossObject->GetComponent<engine::Rigidbody2D>(),
                                       *target->transform());
        EXPECT_FLOAT_EQ(movement.TargetSpeed, c.expected);
    }
    // The range between the limits is now zero wide, so the interpolation has nothing to divide
    // by; the minimum speed is the expected answer.
    movement.MaxDistanceToTarget = movement.MinDistanceToTarget = 4;
    target->transform()->SetPosition({4, 0, 0});
    Game::BossMovementSystem::Move(movement, path, *bossObject->GetComponent<engine::Rigidbody2D>(),
                                   *target->transform());
    EXPECT_FLOAT_EQ(movement.TargetSpeed, 2) << "equal distances give the minimum";
}

// The boss starts at x 0, away from its path. The first fixed step puts it 3 units behind the
// player, at 20 - 3 = 17, which is also the middle waypoint; the exact comparison means that step
// does not carry it any further.
TEST_F(BossTest, IsPlacedBehindThePlayerUnlessAlreadyAtItsXAndChasesAlongThePathToItsEnd) {
    AddFixed<Game::BossMovementSystem>();
    Player({20, 0});
    engine::GameObject* bossObject = nullptr;
    const ecs::Entity boss = Boss({0, 0}, {{10, 0}, {17, 0}, {24, 0}}, &bossObject);
    World().Replace<Game::CanMove>(boss, Game::CanMove{});
    Start();
    RunFixedOnce();
    auto* body = bossObject->GetComponent<engine::Rigidbody2D>();
    EXPECT_FLOAT_EQ(body->position().x, 17.0f) << "placed DistanceToSpawnPoint behind the player";
    EXPECT_TRUE(World().Get<Game::BossMovement>(boss)->StartActivate);

    // From 17 to 24 the horizontal distance to the player at 20 never exceeds 4, so the target
    // speed stays at the minimum of 2. The seven units left take about 3.5 s at that speed, and
    // the remaining frames show that the boss stays put and the index does not run past the last
    // waypoint.
    RunFrames(600);
    const auto& movement = *World().Get<Game::BossMovement>(boss);
    EXPECT_EQ(movement.TargetWaypointIndex, 2);
    EXPECT_EQ(movement.Direction, engine::Vector2(0, 0)) << "stops at the last waypoint";
    EXPECT_NEAR(body->position().x, 24.0f, 0.2f);
    EXPECT_NEAR(body->velocity().magnitude(), 0.0f, 1e-4f);
}

// Boss and player share x 5 and differ only in height. If the boss were placed as usual it would
// land at 5 - 3 = 2, so an unchanged x shows that the placement was skipped.
TEST_F(BossTest, AtThePlayersXItIsNotMovedAndAFinishedPlayerStopsIt) {
    AddFixed<Game::BossMovementSystem>();
    Player({5, 0});
    engine::GameObject* bossObject = nullptr;
    const ecs::Entity boss = Boss({5, 2}, {{5, 2}, {30, 2}}, &bossObject);
    World().Replace<Game::CanMove>(boss, Game::CanMove{});
    Start();
    RunFixedOnce();
    auto* body = bossObject->GetComponent<engine::Rigidbody2D>();
    EXPECT_FLOAT_EQ(body->position().x, 5.0f);
    RunFixedOnce();
    EXPECT_GT(body->velocity().x, 0.0f) << "it chases";
    // The finish event goes on the player, not on the boss, so the movement system has to look at
    // the player to know when to stop.
    World().Replace<Game::FinishEvent>(player, Game::FinishEvent{});
    RunFixedOnce();
    EXPECT_EQ(body->velocity(), engine::Vector2(0, 0));
}

// The mouth is an entity of its own and the test makes no link from it to the boss, yet the eat
// request is expected on the boss.
TEST_F(BossTest, MouthKillsThePlayerAfterASecondAndSwallowsExplosivesAtOnce) {
    AddFixed<Game::BossDeathZoneSystem>();
    Player({0, 0});
    const ecs::Entity boss = Boss({-3, 0}, {{-3, 0}, {10, 0}});
    engine::GameObject* mouthObject = engine::GameObject::Create("Mouth");
    const ecs::Entity mouth = Convert(mouthObject);
    // The zone's delay of 0.4 differs from the expected 1 second on purpose of the check: equal
    // values could not show which of them was used.
    World().Replace<Game::BossDeathZone>(mouth, Game::BossDeathZone{0.4f});
    engine::GameObject* barrel = Ball({1, 0}, 0.5f, "Barrel");
    const ecs::Entity explosive = Convert(barrel);
    World().Replace<Game::Destroyable>(explosive, Game::Destroyable{false, {}, false});
    World().Replace<Game::CanExplosion>(explosive, Game::CanExplosion{});
    engine::GameObject* rock = Ball({2, 0}, 0.5f, "Rock");
    const ecs::Entity undestroyable = Convert(rock);
    Start();

    auto& entered = *World().GetOrAdd<Game::TriggerEnter2DEvent>(mouth);
    // The rock, which has no Destroyable, comes first in the list. Skipping it must not end the
    // loop, or the barrel and the player after it would be missed.
    entered.Other.Add(undestroyable);
    entered.Other.Add(explosive);
    entered.Other.Add(player);
    RunFixedOnce();
    const auto* destroy = World().Get<Game::Destroy>(player);
    ASSERT_NE(destroy, nullptr);
    EXPECT_FLOAT_EQ(destroy->Delay, 1.0f) << "not the zone's own delay";
    EXPECT_EQ(destroy->DamageTag, Arvix::Generated::ArTags::Enemy_x_Boss);
    EXPECT_TRUE(World().Has<Game::BossEatAnimation>(boss));
    EXPECT_FALSE(World().IsAlive(explosive)) << "swallowed at once";
    EXPECT_TRUE(World().IsAlive(undestroyable)) << "only destroyable things are eaten";
}

// Adds loaded content to the boss fixture, because the skeleton is found by its asset id.
class BossAnimation : public testing_support::ContentTestOf<BossTest> {
protected:
    // Builds a boss on a short path and hands its skeleton back through the reference parameter,
    // so the test can ask what is playing.
    ecs::Entity Animated(engine::SkeletonAnimation*& skeleton) {
        engine::GameObject* object = nullptr;
        const ecs::Entity boss = Boss({0, 0}, {{0, 0}, {10, 0}}, &object);
        skeleton = object->AddComponent<engine::SkeletonAnimation>();
        skeleton->skeletonData.id = "d4a95f2e-8c3b-4d6a-a1e7-3b8c5f0d9e12"; // the boss's skeleton
        using S = BossAnimationState;
        auto states =
            std::make_shared<Game::AnimationStateMap<S>>(Game::AnimationStateMap<S>{{S::Idle, {{"chase", true}}},
                                                                                    {S::Eat, {{"eat", false}}},
                                                                                    {S::Angry, {{"angry", true}}}});
        // Both states begin as Angry, so a later "chase" can only come from the animation system
        // choosing Idle, not from the starting values.
        World().Replace<Game::AnimationsRef<S>>(boss,
                                                Game::AnimationsRef<S>{S::Angry, S::Angry, skeleton, states, {}, {}});
        World().Replace<Game::SkeletonAnimationRef>(boss, Game::SkeletonAnimationRef{skeleton, {}});
        return boss;
    }

    // Gives an empty string when track 0 has no entry, so a comparison with a name fails cleanly
    // instead of reading a null entry.
    static std::string Playing(engine::SkeletonAnimation* skeleton) {
        const auto entry = skeleton->animationState().GetCurrent(0);
        return entry ? entry->Animation().Name : std::string();
    }
};

// Two systems work together here: the animation system starts the bite and the marker protects it,
// then the cleanup system removes the marker once the bite has ended, which lets Idle back in.
TEST_F(BossAnimation, EatPlaysToItsEndThenIdleAndAnActivatedFinishMakesItAngryForGood) {
    AddFixed<Game::UninterruptibleCleanupSystem>();
    AddFixed<Game::BossAnimationSystem>();
    Player({5, 0});
    engine::SkeletonAnimation* skeleton = nullptr;
    const ecs::Entity boss = Animated(skeleton);
    // A level without a finish: never activated.
    Start();
    RunFixedOnce();
    EXPECT_EQ(Playing(skeleton), "chase");

    World().Replace<Game::BossEatAnimation>(boss, Game::BossEatAnimation{});
    RunFixedOnce();
    EXPECT_EQ(Playing(skeleton), "eat");
    EXPECT_TRUE(World().Has<Game::UninterruptibleSkeletonAnimation>(boss));
    RunFrames(20); // a third of the 0.8 s bite
    EXPECT_EQ(Playing(skeleton), "eat") << "Idle does not cut the bite short";
    RunFrames(60);
    EXPECT_EQ(Playing(skeleton), "chase");
    EXPECT_FALSE(World().Has<Game::UninterruptibleSkeletonAnimation>(boss));

    engine::GameObject* finishObject = engine::GameObject::Create("Finish");
    const ecs::Entity finish = Convert(finishObject);
    World().Replace<Game::Finish>(finish, Game::Finish{});
    // A finish that exists but is not activated must change nothing.
    RunFixedOnce();
    EXPECT_EQ(Playing(skeleton), "chase");
    World().Get<Game::Finish>(finish)->Activated = true;
    // The eat request arrives together with the activated finish, so this step also shows that
    // Angry wins over Eat.
    World().Replace<Game::BossEatAnimation>(boss, Game::BossEatAnimation{});
    RunFixedOnce();
    EXPECT_EQ(Playing(skeleton), "angry");
}

// The animation system is not added, so nothing has been started on track 0. The marker must still
// go, since there is no entry whose end could ever release it.
TEST_F(BossAnimation, CleanupTreatsAMissingEntryAsComplete) {
    AddFixed<Game::UninterruptibleCleanupSystem>();
    engine::SkeletonAnimation* skeleton = nullptr;
    const ecs::Entity boss = Animated(skeleton);
    World().Replace<Game::UninterruptibleSkeletonAnimation>(boss, Game::UninterruptibleSkeletonAnimation{});
    Start();
    RunFixedOnce();
    EXPECT_FALSE(World().Has<Game::UninterruptibleSkeletonAnimation>(boss));
}

} // namespace
