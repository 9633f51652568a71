/*
 * Places enemy, bullet, shooter, boss and wall prefabs and checks the ECS components found on
 * their entities afterwards. The suite registers the reflected types once, then each test gets its
 * own context root, whose worlds service supplies the world under test. Place turns a prefab id
 * into a copy and its root entity, and the tests read components through that entity. Where a
 * component holds an object reference, the test compares it by identity with a part of the copy or
 * with the prefab asset itself. The expected numbers are the ones authored in content, so editing
 * a prefab can fail a test with no code change.
 */
#include "Support/ContentTest.h"

#include <string>

#include "Arvix/Core/ArContextRoot.h"
#include "Arvix/ECS/EcsFixtures.h"
#include "Arvix/ECS/ArEntity.h"
#include "Arvix/ECS/ArWorldsService.h"
#include "Arvix/ECS/ECSTypes.h"
#include "Ecs/World.h"
#include "Engine/Animation/AnimationTypes.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Physics/PhysicsContent.h"
#include "Engine/Scenes/Assets.h"
#include "Engine/Scenes/Prefabs.h"
#include "Game/Authoring/ContactAndAnimationTypes.h"
#include "Game/Authoring/EnemyAuthoringTypes.h"
#include "Game/Authoring/ReferenceAuthoringTypes.h"
#include "Game/Components/AnimationsRef.h"
#include "Game/Components/Boss.h"
#include "Game/Components/BossDeathZone.h"
#include "Game/Components/BossMovement.h"
#include "Game/Components/Bullet.h"
#include "Game/Components/CanActivate.h"
#include "Game/Components/CanMove.h"
#include "Game/Components/Enemy.h"
#include "Game/Components/EnemyCanJump.h"
#include "Game/Components/EnemyFlagsRef.h"
#include "Game/Components/EnemyJump.h"
#include "Game/Components/EnemyMovement.h"
#include "Game/Components/EnemyMovementBorder.h"
#include "Game/Components/EnemyReactionGun.h"
#include "Game/Components/EnemyReactionMelee.h"
#include "Game/Components/EnemyShock.h"
#include "Game/Components/EnemyVisionArea.h"
#include "Game/Components/PushEffect.h"
#include "Game/Components/Shooter.h"
#include "Game/Components/TransparentForEnemy.h"
#include "Game/Enums/BossAnimationState.h"
#include "Game/Enums/EnemyAnimationState.h"
#include "Game/Context/GameRegistration.h"

namespace {

using engine::GameObject;

using Root = ecs_fixtures::EcsRoot;

class EnemyPrefabs : public testing_support::ContentTest {
protected:
    // GoogleTest calls this once, before the first SetUp of the suite, so the registrations are
    // shared by all the tests below. A component type added to one of these prefabs needs its
    // registration here too.
    static void SetUpTestSuite() {
        Arvix::ECS::RegisterECSTypes();
        engine::RegisterPhysicsTypes();
        engine::RegisterAnimationTypes();
        Game::RegisterReferenceAuthoringTypes();
        Game::RegisterContactAndAnimationTypes();
        Game::RegisterEnemyAuthoringTypes();
        // The enemies' health, damage, sprites and coin bursts come from the other areas.
        Game::RegisterGameTypes();
    }
    // The base SetUp runs first, and the root is created before any test places a prefab. World()
    // dereferences this root, so it has no meaning before this point.
    void SetUp() override {
        ContentTest::SetUp();
        root = GameObject::Create("Context")->AddComponent<Root>();
    }

    // Places a converted copy and returns its root's entity.
    ecs::Entity Place(const char* id, GameObject** copy = nullptr) {
        // When placement fails, the caller's copy pointer stays null and a default entity comes
        // back. The tests that ask for the copy therefore assert IsAlive before they look at its
        // children.
        GameObject* placed = testing_support::PlaceCleanly(id, {4, 1, 0});
        if (!placed) return {};
        if (copy) *copy = placed;
        const auto* view = placed ? placed->GetComponent<Arvix::ECS::ArEntity>() : nullptr;
        // EXPECT records the failure but lets the function go on, which is why the return below
        // still has to handle a null view.
        EXPECT_NE(view, nullptr);
        return view ? view->Entity() : ecs::Entity{};
    }
    ecs::World& World() { return root->worlds.Default(); }
    // The first object of that name below the object, at any depth (the enemies' parts sit under
    // their graphics).
    static GameObject* Child(GameObject* object, const char* name) {
        // Depth first, with a child compared before its own descendants. A match deep under the
        // first child thus wins over a direct child that comes later. The starting object itself
        // is not compared, and null means that no descendant has the name.
        for (int i = 0; i < object->transform()->childCount(); ++i) {
            GameObject* child = object->transform()->GetChild(i)->gameObject();
            if (child->name() == name) return child;
            if (GameObject* below = Child(child, name)) return below;
        }
        return nullptr;
    }

    // Set afresh by SetUp, as GoogleTest builds a new fixture object for each test. The component
    // belongs to its game object, so nothing here deletes it.
    Root* root = nullptr;
};

// Asset ids, as taken by Place and Prefabs::Get. The bullet id has two uses: it is placed as a
// prefab of its own, and it is the asset that the gunner and the shooter must refer to.
constexpr const char* kBullet = "9015021e-4473-4540-bafe-7f3599a2b535";
constexpr const char* kShooter = "eb2b8156-1393-44eb-94a7-f86ba27f46e6";
constexpr const char* kEnemy = "ebdbcbb4-aef2-45f5-bf86-e2c0913b377c";
constexpr const char* kGunner = "6776906e-9e46-45ef-9fe5-6e50c14e7085";
constexpr const char* kBoss = "b0b7da10-1886-47bf-98b7-a6f898cfaf92";
constexpr const char* kBorder = "251306a7-62d7-4462-b627-d60ee6256d44";
constexpr const char* kSeeThrough = "b245961d-a8fb-4d15-9fab-055b1d30ef1d";

TEST_F(EnemyPrefabs, AMeleeEnemyConvertsWithItsWalkSightBlowAndAnimations) {
    GameObject* copy = nullptr;
    const ecs::Entity enemy = Place(kEnemy, &copy);
    ecs::World& world = World();
    // ASSERT rather than EXPECT, because the lines below dereference what Get returns for this
    // entity.
    ASSERT_TRUE(world.IsAlive(enemy));
    EXPECT_EQ(world.Get<Game::Enemy>(enemy)->State, Game::EnemyState::Default);
    EXPECT_TRUE(world.Has<Game::CanMove>(enemy)) << "Crazy alone walks";
    EXPECT_EQ(world.Get<Game::EnemyFlagsRef>(enemy)->Flags, Game::EnemyFlags::Crazy);
    EXPECT_EQ(world.Get<Game::EnemyMovement>(enemy)->Speed, 3.0f);
    EXPECT_TRUE(world.Has<Game::EnemyJump>(enemy));
    EXPECT_TRUE(world.Has<Game::EnemyShock>(enemy));
    EXPECT_EQ(world.Get<Game::PushEffect>(enemy)->PushVelocity, 7.0f);
    const Game::EnemyVisionArea& sight = *world.Get<Game::EnemyVisionArea>(enemy);
    EXPECT_FLOAT_EQ((*sight.FarVisionArea)[0].x, 0.5f) << "built from the body's circle";
    EXPECT_FLOAT_EQ((*sight.FarVisionArea)[3].y, 0.5f) << "the circle sits on the body's centre";

    const Game::EnemyReactionMelee& melee = *world.Get<Game::EnemyReactionMelee>(enemy);
    // Identity is what matters here: a reference still aimed at the prefab asset would name an
    // equal-looking object but a different pointer, and would fail.
    EXPECT_EQ(melee.AttackObject.get(), Child(copy, "Attack")) << "references point into the copy";
    // Asserted because the next check calls through this reference.
    ASSERT_EQ(melee.HitVFX.get(), Child(copy, "Hit VFX"));
    EXPECT_FALSE(melee.HitVFX->activeSelf()) << "the hit effect waits for a hit";

    const auto* animations = world.Get<Game::AnimationsRef<Game::EnemyAnimationState>>(enemy);
    ASSERT_NE(animations, nullptr);
    // An exact count, so adding an entry to the prefab's list or dropping one has to be matched
    // here.
    EXPECT_EQ(animations->AnimationStates->size(), 12u) << "every state the enemy animation can choose";
}

TEST_F(EnemyPrefabs, AGunnerStandsStillAndFiresTheBulletPrefab) {
    GameObject* copy = nullptr;
    const ecs::Entity gunner = Place(kGunner, &copy);
    ecs::World& world = World();
    ASSERT_TRUE(world.IsAlive(gunner));
    EXPECT_FALSE(world.Has<Game::CanMove>(gunner)) << "Static";
    EXPECT_EQ(world.Get<Game::EnemyCanJump>(gunner)->JumpImpulse, 7.0f);
    const Game::EnemyReactionGun& gun = *world.Get<Game::EnemyReactionGun>(gunner);
    // The reference is checked first, since the next line goes through it to reach the game
    // object.
    ASSERT_TRUE(gun.BulletPrefab);
    // The gun refers to a component on the bullet, so the comparison goes through its
    // gameObject(). It must be the asset, not something in the placed copy, whereas the spawn
    // transform on the next line must belong to the copy.
    EXPECT_EQ(gun.BulletPrefab->gameObject(), engine::Prefabs::Get(kBullet));
    EXPECT_EQ(gun.BulletSpawnTransform.get(), Child(copy, "Barrel")->transform());
    EXPECT_EQ(gun.MaxParabolaHeight, 30.0f);
    EXPECT_EQ(gun.MaxParabolaAngle, 30.0f);
}

TEST_F(EnemyPrefabs, ABulletIsUnaimedAndLeavesItsMuzzleFlashBehind) {
    GameObject* copy = nullptr;
    const ecs::Entity bullet = Place(kBullet, &copy);
    ecs::World& world = World();
    ASSERT_TRUE(world.IsAlive(bullet));
    const Game::Bullet& written = *world.Get<Game::Bullet>(bullet);
    // The bullet is placed directly and no gun takes part, so the direction is still exactly zero.
    // The speed is already there, as it comes with the prefab.
    EXPECT_EQ(written.Direction, (engine::Vector2{0, 0}));
    EXPECT_EQ(written.Speed, 8.0f);
    EXPECT_EQ(written.AutoDestroyCooldown, 3.0f);
    ASSERT_EQ(written.BulletCollisionVFX.get(), Child(copy, "Hit Splash"));
    EXPECT_FALSE(written.BulletCollisionVFX->activeSelf());
    // Child searches only below the copy, so null shows that the flash has left the bullet's
    // hierarchy. It does not tell where the flash went.
    EXPECT_EQ(Child(copy, "Muzzle Flash"), nullptr) << "detached";
    EXPECT_TRUE(world.Has<Game::PushEffect>(bullet));
}

TEST_F(EnemyPrefabs, AShooterFiresFromTheStartAndBossWaitsForItsCue) {
    GameObject* shooterCopy = nullptr;
    const ecs::Entity shooter = Place(kShooter, &shooterCopy);
    ecs::World& world = World();
    ASSERT_TRUE(world.IsAlive(shooter));
    EXPECT_TRUE(world.Has<Game::CanActivate>(shooter));
    const Game::Shooter& written = *world.Get<Game::Shooter>(shooter);
    EXPECT_EQ(written.ShotCount, -1);
    // Unlike the gun's bullet reference above, this one holds the game object itself and is
    // compared without a step through a component.
    EXPECT_EQ(written.GeneratePrefab.get(), engine::Prefabs::Get(kBullet));
    EXPECT_EQ(written.SpawnTransform.get(), Child(shooterCopy, "Muzzle")->transform());

    GameObject* bossCopy = nullptr;
    const ecs::Entity boss = Place(kBoss, &bossCopy);
    ASSERT_TRUE(world.IsAlive(boss));
    EXPECT_TRUE(world.Has<Game::Boss>(boss));
    EXPECT_FALSE(world.Has<Game::CanMove>(boss));
    EXPECT_EQ(world.Get<Game::BossMovement>(boss)->TargetWaypointIndex, 1);
    EXPECT_NE(world.Get<Game::AnimationsRef<Game::BossAnimationState>>(boss), nullptr);
    // The mouth is a part of the boss with an ArEntity of its own. The death zone is therefore
    // looked up on the mouth's entity and not on the boss's.
    const auto* mouth = Child(bossCopy, "Mouth")->GetComponent<Arvix::ECS::ArEntity>();
    ASSERT_NE(mouth, nullptr);
    EXPECT_EQ(world.Get<Game::BossDeathZone>(mouth->Entity())->Delay, 0.4f);
}

TEST_F(EnemyPrefabs, BordersAndSeeThroughWallsConvert) {
    // No copy is requested, since these checks need only the entities. Both prefabs go to the same
    // position, which has no bearing on the components read below.
    const ecs::Entity border = Place(kBorder);
    const ecs::Entity glass = Place(kSeeThrough);
    ecs::World& world = World();
    const auto* written = world.Get<Game::EnemyMovementBorder>(border);
    // Also stands in for the IsAlive check of the other tests: if placement failed, the test is
    // meant to stop here.
    ASSERT_NE(written, nullptr);
    EXPECT_EQ(written->Type, Game::EnemyMovementBorderType::Jump);
    EXPECT_EQ(written->Direction, Game::Direction::Right);
    // Both switches must be on; a failure here does not say which of them was off.
    EXPECT_TRUE(written->UseDirection && written->RelativeToDirection);
    EXPECT_EQ(written->JumpAngle, 60.0f);
    ASSERT_TRUE(world.Has<Game::TransparentForEnemy>(glass));
    EXPECT_TRUE(world.Get<Game::TransparentForEnemy>(glass)->Transparent);
}

} // namespace
