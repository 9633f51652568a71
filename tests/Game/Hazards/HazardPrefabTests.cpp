/*
 * Places hazard prefabs from the game content and checks the ECS components that come out of them.
 * The fixture registers the component types once, creates a context root that holds the worlds for
 * each test, and then goes from a placed object to its entity through the ArEntity view and on to
 * the component in the default world. Tests read the entity as soon as Place returns, so
 * conversion has to be finished by then. Several of them also check that stored references lead to
 * the placed copy's own children and not to the template's. The last one places a prefab from
 * inside another object's conversion.
 */
#include "Support/ContentTest.h"

#include <string>

#include "Arvix/Core/ArContextRoot.h"
#include "Arvix/ECS/EcsFixtures.h"
#include "Arvix/Core/ArExtensions.h"
#include "Arvix/ECS/ArAuthoring.h"
#include "Arvix/ECS/ArEntity.h"
#include "Arvix/ECS/ArWorldsService.h"
#include "Arvix/ECS/ECSTypes.h"
#include "Ecs/World.h"
#include "Engine/Animation/AnimationTypes.h"
#include "Engine/Core/Log.h"
#include "Engine/Graphics/GraphicsTypes.h"
#include "Engine/Graphics/LineRenderer.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Physics/PhysicsContent.h"
#include "Engine/Scenes/Assets.h"
#include "Engine/Scenes/CallbackList.h"
#include "Engine/Scenes/Prefabs.h"
#include "Game/Authoring/ContactAndAnimationTypes.h"
#include "Game/Authoring/HazardAuthoringTypes.h"
#include "Game/Authoring/PickupAuthoringTypes.h"
#include "Game/Authoring/ReferenceAuthoringTypes.h"
#include "Game/Authoring/TrapAuthoring.h"
#include "Game/Components/AffectedByLaser.h"
#include "Game/Components/AnimationsRef.h"
#include "Game/Components/CanContact.h"
#include "Game/Components/CanCrush.h"
#include "Game/Components/CanExplosion.h"
#include "Game/Components/CanMakeDamage.h"
#include "Game/Components/CanReflect.h"
#include "Game/Components/CrushObject.h"
#include "Game/Components/DeathZone.h"
#include "Game/Components/Destroyable.h"
#include "Game/Components/DestructibleObject.h"
#include "Game/Components/ExplosionTimer.h"
#include "Game/Components/Health.h"
#include "Game/Components/Laser.h"
#include "Game/Components/SlowMotion.h"
#include "Game/Components/Spike.h"
#include "Game/Components/TagRef.h"
#include "Game/Components/Trap.h"
#include "Game/Components/Vase.h"
#include "Game/Enums/TrapAnimationState.h"

namespace {

using engine::GameObject;

using Root = ecs_fixtures::EcsRoot;

// These ids are the lookup keys for Place and Prefabs::Get and have to match the ids in the
// content.
constexpr const char* kSpikes = "be4fce9b-e9c1-4987-a21a-46410c6eb540";
constexpr const char* kDeathZone = "d9d1b102-4ded-4025-b2c7-0d173860d958";
constexpr const char* kCrate = "26ef2412-6f65-4469-9740-76e5ca63d185";
constexpr const char* kPress = "b196050a-5ac2-4c8b-a418-a917bac8e88f";
constexpr const char* kLaser = "30611b0f-fe1b-4b89-a3e4-2daa43c39080";
constexpr const char* kMirror = "0d2edd90-1dc3-4d6f-8b66-cc740ac37d7a";
constexpr const char* kTrap = "0f0e7383-cddf-490e-bfdb-b645ee9549e4";
constexpr const char* kExplosive = "09002645-2451-422f-84ba-739144c58986";
constexpr const char* kVase = "c2ec190a-8f24-4350-bb48-24297304ba11";
constexpr const char* kBreakable = "7f09ed5a-c652-45a3-8b5c-dbcbea5ebced";

// Child indices used by the tests follow the order of children inside each prefab, so reordering a
// prefab's children means updating its test here.
class HazardPrefabs : public testing_support::ContentTest {
protected:
    // Runs once, before the first SetUp, so the types are registered by the time any prefab is
    // placed.
    static void SetUpTestSuite() {
        Arvix::ECS::RegisterECSTypes();
        engine::RegisterGraphicsTypes();
        engine::RegisterPhysicsTypes();
        engine::RegisterAnimationTypes();
        Game::RegisterReferenceAuthoringTypes();
        Game::RegisterContactAndAnimationTypes();
        Game::RegisterPickupAuthoringTypes();
        Game::RegisterHazardAuthoringTypes();
    }
    void SetUp() override {
        // The base set-up comes first, and the context root is created on top of it.
        ContentTest::SetUp();
        // Needed before anything is placed: World() goes through this pointer, and converted
        // entities are looked up in its default world.
        root = GameObject::Create("Context")->AddComponent<Root>();
    }

    static GameObject* Place(const char* id) { return testing_support::PlaceCleanly(id, {4, 1, 0}); }
    // A null object or one without a view gives a default entity instead of a crash, so the
    // failure shows up in the test's own checks.
    static ecs::Entity EntityOf(const GameObject* object) {
        const auto* view = object ? object->GetComponent<Arvix::ECS::ArEntity>() : nullptr;
        return view ? view->Entity() : ecs::Entity{};
    }
    // Looks at direct children only; a deeper object is reached by nesting calls, as the trap test
    // does for the timer.
    static GameObject* Child(const GameObject* object, int index) {
        return object->transform()->GetChild(index)->gameObject();
    }
    ecs::World& World() { return root->worlds.Default(); }

    // Points at a component that belongs to the Context object; the fixture does not delete it.
    Root* root = nullptr;
};

// Covers the hazards whose conversion is mostly a matter of copying values or adding a marker, one
// prefab after another in the same world.
TEST_F(HazardPrefabs, SimpleHazardsConvertWithTheirAuthoredValues) {
    const ecs::Entity spikes = EntityOf(Place(kSpikes));
    ASSERT_TRUE(World().IsAlive(spikes));
    EXPECT_TRUE(World().Has<Game::Spike>(spikes));
    const Game::CanMakeDamage& damage = *World().Get<Game::CanMakeDamage>(spikes);
    EXPECT_EQ(damage.Amount, 1);
    // The spikes hurt through triggers and not through collisions, so the two flags have to
    // differ.
    EXPECT_FALSE(damage.AffectedByCollision);
    EXPECT_TRUE(damage.AffectedByTrigger);
    // The same id that the damage request test in HazardAuthoringTests.cpp pairs with
    // "Objects/Spike".
    EXPECT_EQ(World().Get<Game::TagRef>(spikes)->Tag.Id_(), "e833b14b-9c5e-4e74-b23a-278e74d00763");

    const ecs::Entity zone = EntityOf(Place(kDeathZone));
    EXPECT_FLOAT_EQ(World().Get<Game::DeathZone>(zone)->Delay, 0.5f);

    const ecs::Entity crate = EntityOf(Place(kCrate));
    EXPECT_FLOAT_EQ(World().Get<Game::CrushObject>(crate)->CrushImpulse, 25.0f);
    EXPECT_EQ(World().Get<Game::Health>(crate)->Amount, 1);
    EXPECT_FALSE(World().Get<Game::Destroyable>(crate)->WaitForCanDestroyFlag);
    EXPECT_FALSE(World().Get<Game::AffectedByLaser>(crate)->Affected);

    // For the press and the mirror, the presence of the component is the whole result being
    // checked.
    EXPECT_TRUE(World().Has<Game::CanCrush>(EntityOf(Place(kPress))));
    EXPECT_TRUE(World().Has<Game::CanReflect>(EntityOf(Place(kMirror))));
}

TEST_F(HazardPrefabs, LaserDrawsWithItsOwnLineAtTheAuthoredWidth) {
    GameObject* laser = Place(kLaser);
    const Game::Laser& beam = *World().Get<Game::Laser>(EntityOf(laser));
    auto* line = laser->GetComponent<engine::LineRenderer>();
    EXPECT_EQ(beam.LineRenderer.get(), line) << "the copy's line, not the template's";
    // Setup writes the width to the renderer, so it is read from the line and not from the Laser
    // component.
    EXPECT_FLOAT_EQ(line->startWidth, 0.08f);
    EXPECT_FLOAT_EQ(line->endWidth, 0.08f);
    EXPECT_FLOAT_EQ(beam.MaxDistance, 20.0f);
}

TEST_F(HazardPrefabs, TrapKeepsItsEntityForTheSceneCallbackAndAnimates) {
    GameObject* trap = Place(kTrap);
    const ecs::Entity entity = EntityOf(trap);
    const Game::Trap& state = *World().Get<Game::Trap>(entity);
    // Child 0 of the trap is the timer's holder, and child 0 of that carries the sprite. The
    // holder must turn up in the component as the timer's parent.
    GameObject* holder = Child(trap, 0);
    EXPECT_EQ(state.TimerParentTransform.get(), holder->transform());
    EXPECT_EQ(state.TimerSpriteRenderer.get(), Child(holder, 0)->GetComponent<engine::SpriteRenderer>());
    EXPECT_TRUE(World().Has<Game::AnimationsRef<Game::TrapAnimationState>>(entity));

    // As a trigger receiver would call it.
    const auto* moveOut = engine::SceneCallbackRegistry::Find(typeid(Game::TrapAuthoring), "MoveOut");
    ASSERT_NE(moveOut, nullptr);
    moveOut->call(*trap->GetComponent<Game::TrapAuthoring>(), 0);
    // Passes only if the prefab has its trigger switch on: without it the authoring keeps no
    // entity and MoveOut changes nothing.
    EXPECT_TRUE(World().Get<Game::Trap>(entity)->MoveOut);
}

// The counterpart of the explosive below. Both can explode, but a timer component is added only
// for a positive authored time, so its absence separates the two.
TEST_F(HazardPrefabs, TheExplosionBoxHasNoFuse) {
    const ecs::Entity entity = EntityOf(Place("7d3e9b14-6a2f-4c85-b1e0-3f9a5d2c8e47"));
    EXPECT_TRUE(World().Has<Game::CanExplosion>(entity));
    EXPECT_TRUE(World().Has<Game::CanMakeDamage>(entity));
    EXPECT_FALSE(World().Has<Game::ExplosionTimer>(entity)) << "it blows up at its first contact";
}

TEST_F(HazardPrefabs, ExplosiveHasAnUnlitFuseSlowMotionAndHiddenEffects) {
    GameObject* barrel = Place(kExplosive);
    const ecs::Entity entity = EntityOf(barrel);
    const Game::CanExplosion& explosion = *World().Get<Game::CanExplosion>(entity);
    // OutQuad differs from the Linear default, which shows that the prefab's own value was read.
    EXPECT_EQ(explosion.EaseType, engine::Ease::OutQuad);
    EXPECT_EQ(explosion.ExplosionSprites.size(), 3u);
    // Sprites and time thresholds are separate lists matched by index, so a change to one needs
    // the same change in the other.
    EXPECT_EQ(explosion.ExplosionSprites.size(), explosion.ExplosionSpritesTimePercent.size())
        << "one threshold per sprite, the last at 0";
    EXPECT_TRUE(World().Has<Game::CanMakeDamage>(entity)) << "without it the explosion system never sees it";
    EXPECT_EQ(explosion.ExplosionVFX.get(), Child(barrel, 0));
    EXPECT_FALSE(Child(barrel, 0)->activeSelf());
    // The second effect object has to start hidden as well, although only the first is compared
    // with a stored reference.
    EXPECT_FALSE(Child(barrel, 1)->activeSelf());
    const Game::ExplosionTimer& fuse = *World().Get<Game::ExplosionTimer>(entity);
    // The fuse holds its full 2 seconds after placement: while CanExplosionCount is false, no time
    // has been taken off.
    EXPECT_FLOAT_EQ(fuse.Timer, 2.0f);
    EXPECT_FALSE(fuse.CanExplosionCount);
    EXPECT_FLOAT_EQ(World().Get<Game::SlowMotion>(entity)->TargetTimeScale, 0.2f);
    EXPECT_EQ(World().Get<Game::SlowMotion>(entity)->OutEase, engine::Ease::InQuad);
    EXPECT_FLOAT_EQ(World().Get<Game::CanContact>(entity)->ResponseVelocity, 6.0f);
}

TEST_F(HazardPrefabs, VaseFragmentsAndCoinBurstAreTheCopysOwn) {
    GameObject* vase = Place(kVase);
    const ecs::Entity entity = EntityOf(vase);
    const Game::Vase& written = *World().Get<Game::Vase>(entity);
    // Children: the sprite, the fragments' holder, the coin effect, the coin burst.
    GameObject* holder = Child(vase, 1);
    ASSERT_EQ(written.FragmentsObjects.size(), 3u);
    // Fragments are stored as entity views in the order of the holder's children, so entry i must
    // be the view on this copy's piece i.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(written.FragmentsObjects[i].get(), Child(holder, i)->GetComponent<Arvix::ECS::ArEntity>()) << i;
    EXPECT_EQ(written.CoinGenerator.get(), Child(vase, 3));
    EXPECT_FALSE(Child(vase, 2)->activeSelf()) << "coin effect hidden";
    EXPECT_EQ(World().Get<Game::Health>(entity)->Amount, 3);
}

TEST_F(HazardPrefabs, BreakableFragmentsAreTheCopysOwnAndStartHidden) {
    // The template is fetched next to the placed copy so that both can be inspected after
    // conversion.
    const GameObject* prefab = engine::Prefabs::Get(kBreakable);
    ASSERT_NE(prefab, nullptr);
    GameObject* wall = Place(kBreakable);
    const Game::DestructibleObject& written = *World().Get<Game::DestructibleObject>(EntityOf(wall));
    ASSERT_EQ(written.Fragments.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        GameObject* piece = Child(wall, i);
        EXPECT_EQ(written.Fragments[i].get(), piece) << i;
        // Fragment and renderer lists share their index: entry i of each belongs to child i of the
        // wall.
        EXPECT_EQ(written.FragmentsRenderer[i].get(), piece->GetComponent<engine::Renderer>()) << i;
        EXPECT_FALSE(piece->activeSelf()) << i;
        // Conversion hides pieces by switching them off; doing that on the template would leak
        // into copies made from it later.
        EXPECT_FALSE(Child(prefab, i)->activeSelf()) << "the template's fragments are left alone";
    }
}

// Places a breakable from inside its own conversion, as generators and spawners do.
class BreakableSpawner final : public engine::ComponentOf<BreakableSpawner, Arvix::ECS::ArAuthoring<>> {
public:
    // Kept so that the test can reach the wall; it stays null until Setup has run.
    GameObject* spawned = nullptr;
    void Setup(ecs::Entity&) override {
        // Starts a second conversion while the first is still in progress, so nothing the outer
        // one is using may end up in the wall's references.
        spawned = Arvix::Core::ArExtensions::ArInstantiate(engine::Prefabs::Get(kBreakable), engine::Vector3{1, 0, 0},
                                                           engine::Quaternion::identity);
    }
};

// The nested wall must convert fully during the spawner's frame, with fragments of its own,
// hidden, and without any warning or error.
TEST_F(HazardPrefabs, ABreakableCopiedInsideARunningConversionGetsItsOwnFragments) {
    GameObject* spawner = GameObject::Create("Spawner");
    // The view and the authoring go on the same object, and the next frame is what converts it.
    spawner->AddComponent<Arvix::ECS::ArEntity>();
    auto* authoring = spawner->AddComponent<BreakableSpawner>();
    engine::LogCapture log;
    RunFrames(1);
    // A null here means that the spawner's Setup did not run or that instantiating returned
    // nothing; the captured log is printed to help tell which.
    ASSERT_NE(authoring->spawned, nullptr) << log.Joined();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0u) << log.Joined();

    GameObject* wall = authoring->spawned;
    const Game::DestructibleObject* written = World().Get<Game::DestructibleObject>(EntityOf(wall));
    ASSERT_NE(written, nullptr);
    ASSERT_EQ(written->Fragments.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(written->Fragments[i].get(), Child(wall, i)) << i;
        EXPECT_FALSE(Child(wall, i)->activeSelf()) << i;
    }
    // One more frame, because a repeated conversion or a delayed removal of the wall's entity
    // would show only after the first.
    RunFrames(1);
    EXPECT_TRUE(World().IsAlive(EntityOf(wall))) << "converted once and kept";
}

} // namespace
