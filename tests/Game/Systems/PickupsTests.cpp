/*
 * Tests how coins, hearts and apples react to a player inside their trigger, how a generator
 * throws out coins, and how a coin picks its idle animation. Each test adds one system and runs it
 * in single steps, so marks such as Destroy or a queued sound stay on the entity to be checked.
 * Contact is not simulated: a test writes the trigger's stay set by hand through Inside. Where a
 * system needs a levels or inventory service, the test offers its own before adding the system.
 */
#include <cmath>

#include "Arvix/ECS/ArEntityMappingService.h"
#include "Arvix/ECS/TransformRef.h"
#include "Engine/Graphics/ParticleSystem.h"
#include "Engine/Objects/Scene.h"
#include "Engine/Prefs/Prefs.h"
#include "Game/Authoring/Rigidbody2DAuthoring.h"
#include "Game/Components/Apple.h"
#include "Game/Components/Bag.h"
#include "Game/Components/CanActivate.h"
#include "Game/Components/Coin.h"
#include "Game/Components/Destroy.h"
#include "Game/Components/DynamicCoinGenerator.h"
#include "Game/Components/Health.h"
#include "Game/Components/Heart.h"
#include "Game/Components/Pickup.h"
#include "Game/Components/Player.h"
#include "Game/Components/Rigidbody2DRef.h"
#include "Game/Components/SoundEventContainer.h"
#include "Game/Components/TagRef.h"
#include "Game/Services/Inventory/InventoryService.h"
#include "Game/Systems/FixedUpdate/ApplePickupsPhysicsSystem.h"
#include "Game/Systems/FixedUpdate/CoinPickupsPhysicsSystem.h"
#include "Game/Systems/FixedUpdate/DynamicCoinGeneratorSystem.h"
#include "Game/Systems/FixedUpdate/HeartPickupsPhysicsSystem.h"
#include "Game/Systems/Update/CoinAnimationsSystem.h"
#include "PickupsSupport.h"
#include "SystemFixture.h"

namespace {

using pickups_test::FakeLevels;
using pickups_test::Inside;
using system_test::SystemTest;

class Pickups : public SystemTest {
protected:
    // An entity with no scene object: the tag and the health are all these tests need of a player.
    // Each call makes another one, so a test can hold two at once.
    ecs::Entity Player(int health = 1) {
        const ecs::Entity player = World().NewEntity();
        World().Replace<Game::Player>(player, {});
        World().Replace<Game::Health>(player, Game::Health{health, {}, {}, {}});
        return player;
    }
    // A scene object with an entity, at the position.
    ecs::Entity Placed(engine::Vector2 position, const std::string& name) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform()->SetPosition({position.x, position.y, 0.0f});
        return Convert(object);
    }
    // A missing container counts as no sound, so the helper also works before anything was queued.
    std::size_t Queued(ecs::Entity entity) {
        const auto* sounds = World().Get<Game::SoundEventContainer>(entity);
        return sounds ? sounds->SoundEvents.size() : 0;
    }
};

TEST_F(Pickups, ACoinIsPickedOnceAndOnlyByThePlayer) {
    AddFixed<Game::CoinPickupsPhysicsSystem>();
    Start();
    engine::GameObject* vfx = engine::GameObject::Create("Pick VFX");
    // Starts switched off, so finding it active later shows that the pick turned it on.
    vfx->SetActive(false);
    const ecs::Entity coin = World().NewEntity();
    World().Replace<Game::Coin>(coin, Game::Coin{{}, engine::Ref<engine::GameObject>(vfx), false, 3, 0.3f, 0});
    const ecs::Entity crate = World().NewEntity();
    // The crate has health but no player tag, so health alone must not be enough to pick the coin.
    World().Replace<Game::Health>(crate, {});
    Inside(World(), coin, {crate});
    RunFixedOnce();
    EXPECT_FALSE(World().Get<Game::Coin>(coin)->IsActivate) << "a body that is not the player";
    EXPECT_FALSE(World().Has<Game::Destroy>(coin));

    const ecs::Entity player = Player();
    // The crate stays in the set beside two players: the pick must look past a body that does not
    // count, and must not happen twice.
    Inside(World(), coin, {crate, player, Player()});
    for (int step = 0; step < 3; ++step) RunFixedOnce();
    EXPECT_TRUE(World().Get<Game::Coin>(coin)->IsActivate);
    EXPECT_TRUE(vfx->activeSelf());
    EXPECT_EQ(Queued(coin), 1u) << "one pick sound for two players over three steps";
    ASSERT_TRUE(World().Has<Game::Destroy>(coin));
    EXPECT_FLOAT_EQ(World().Get<Game::Destroy>(coin)->Delay, 0.1f);
    EXPECT_TRUE(World().Get<Game::Destroy>(coin)->DamageTag.IsNone());
}

// The saved hearts follow the hit points at once, so a heart outlives the sub-level.
TEST_F(Pickups, AHeartGivesOneHitPointUpToThreeAndStoresIt) {
    Game::InventoryService inventory;
    Offer(inventory);
    AddFixed<Game::HeartPickupsPhysicsSystem>();
    Start();
    struct Case {
        int before;
        int after;
    };
    // With one hit point before, the two steps below must give 2 and not 3; the case that begins
    // at 3 shows the cap.
    for (const Case c : {Case{1, 2}, Case{2, 3}, Case{3, 3}}) {
        SCOPED_TRACE(c.before);
        inventory.SetHeart(c.before);
        const ecs::Entity player = Player(c.before);
        auto* particles = engine::GameObject::Create("Burst")->AddComponent<engine::ParticleSystem>();
        particles->Stop();
        const ecs::Entity heart = World().NewEntity();
        World().Replace<Game::Heart>(heart,
                                     Game::Heart{{}, engine::Ref<engine::ParticleSystem>(particles), false, 0, 0, 0});
        Inside(World(), heart, {player});
        RunFixedOnce();
        RunFixedOnce();
        EXPECT_EQ(World().Get<Game::Health>(player)->Amount, c.after) << "one point, however long the touch";
        EXPECT_EQ(inventory.Hearts(), c.after);
        // The default of -1 is none of the expected results, so a key that was never written fails
        // the check.
        EXPECT_EQ(engine::Prefs::GetInt("HEARTS", -1), c.after);
        EXPECT_TRUE(particles->isPlaying());
        ASSERT_TRUE(World().Has<Game::Destroy>(heart)) << "used up even at full health";
        EXPECT_EQ(World().Get<Game::Destroy>(heart)->Delay, 0.0f);
        // Both go before the next case, so it begins with a single player and no used heart in the
        // world.
        World().DelEntity(player);
        World().DelEntity(heart);
    }
}

TEST_F(Pickups, AnAppleIsRecordedKeptInTheBagAndThenSwappedForOneTakenLook) {
    FakeLevels levels;
    // Both indices differ from zero, so a record made under the default ones would miss Model(1,
    // 2).
    levels.activeLevel = 1;
    levels.activeSubLevel = 2;
    Offer(levels);
    AddFixed<Game::ApplePickupsPhysicsSystem>();
    Start();
    const ecs::Entity bagEntity = World().NewEntity();
    World().Replace<Game::Bag>(bagEntity, {});
    engine::GameObject* taken = engine::GameObject::Create("Taken Apple");
    engine::GameObject* vfx = engine::GameObject::Create("Pick VFX");
    vfx->SetActive(false);
    const ecs::Entity apple = Placed({4, 1}, "Apple");
    const Arvix::Core::Guid guid = Arvix::Core::Guid::NewGuid();
    World().Replace<Game::Apple>(apple, Game::Apple{{}, engine::Ref<engine::GameObject>(vfx), engine::Ref(taken)});
    World().Replace<Game::Pickup>(apple, Game::Pickup{guid});
    Game::TagRef tag;
    World().Replace<Game::TagRef>(apple, tag);
    Inside(World(), apple, {Player()});

    // The first step records the apple and fills the bag; the swap for the taken look is left to a
    // later step, so Destroy is still absent after this one.
    RunFixedOnce();
    ASSERT_EQ(levels.pickups.size(), 1u);
    EXPECT_EQ(levels.pickups[0], engine::Vector3(4, 1, 0));
    EXPECT_TRUE(levels.Model(1, 2)->HasApple);
    EXPECT_TRUE(vfx->activeSelf());
    EXPECT_EQ(Queued(apple), 0u) << "an unset sound is not queued";
    // Refers to the list behind the bag's pointer, not a copy, so the size read again at the end
    // shows later additions. This holds as long as the bag keeps the same list.
    const auto& items = *World().Get<Game::Bag>(bagEntity)->BagItems;
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].GUID, guid);
    EXPECT_TRUE(items[0].Saved);
    EXPECT_TRUE(items[0].Tag == tag.Tag);
    EXPECT_FALSE(World().Has<Game::Destroy>(apple)) << "the pick-up itself does not remove it";

    // Nothing removes this apple here: it must still leave a single taken look.
    for (int step = 0; step < 5; ++step) RunFixedOnce();
    int looks = 0;
    // The copy has the same name as its source, so the source is left out by pointer and what
    // remains is counted.
    for (const engine::GameObject* object : engine::SceneRegistry::GetActiveScene().GetRootGameObjects())
        if (object != taken && object->name() == "Taken Apple") {
            ++looks;
            EXPECT_EQ(object->transform()->position(), engine::Vector3(4, 1, 0));
        }
    EXPECT_EQ(looks, 1);
    EXPECT_TRUE(World().Has<Game::Destroy>(apple));
    EXPECT_EQ(levels.pickups.size(), 1u);
    EXPECT_EQ(items.size(), 1u);
}

TEST_F(Pickups, CollectedApplesAreSwappedOnePerStepInFilterOrder) {
    FakeLevels levels;
    // The apple counts as collected before the first step, so the swap needs no player and no stay
    // set here.
    levels.Model(0, 0)->HasApple = true;
    Offer(levels);
    AddFixed<Game::ApplePickupsPhysicsSystem>();
    Start();
    std::vector<ecs::Entity> apples;
    for (int i = 0; i < 3; ++i) {
        apples.push_back(Placed({static_cast<float>(i), 0}, "Apple"));
        World().Replace<Game::Apple>(apples.back(), {});
    }
    for (int step = 1; step <= 3; ++step) {
        RunFixedOnce();
        // After step 2 apples 0 and 1 carry Destroy and apple 2 does not; i < step states this for
        // every pair.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(World().Has<Game::Destroy>(apples[i]), i < step) << step << " " << i;
    }
}

// Gravity points down: 90 degrees is straight up, smaller angles lean left.
TEST_F(Pickups, AGeneratorFiresItsFanOnceAgainstGravity) {
    AddFixed<Game::DynamicCoinGeneratorSystem>();
    Start();
    engine::GameObject* prefab = Ball({100, 100}, 0.1f, "Coin");
    // Without this, gravity could change the speed of the coins before it is compared with the
    // exact launch value.
    prefab->GetComponent<engine::Rigidbody2D>()->SetGravityScale(0);
    prefab->AddComponent<Game::Rigidbody2DAuthoring>()->SetRigidbody2D(prefab->GetComponent<engine::Rigidbody2D>());
    auto* coinView = prefab->AddComponent<Arvix::ECS::ArEntity>();
    engine::GameObject* parentBody = Ball({50, 50}, 0.5f, "Parent");
    // A moving parent makes its share visible: 1 is added to the x of every coin.
    parentBody->GetComponent<engine::Rigidbody2D>()->SetVelocity({1, 0});

    struct Case {
        int count;
        float angle;
        std::vector<float> degrees;
    };
    // The case with count 0 fires nothing, but must still detach, set Activate and drop
    // CanActivate like the others.
    for (const Case& c : {Case{1, 60, {60}}, Case{3, 90, {45, 90, 135}}, Case{0, 60, {}}}) {
        SCOPED_TRACE(c.count);
        engine::GameObject* holder = engine::GameObject::Create("Vase");
        engine::GameObject* object = engine::GameObject::Create("Generator");
        object->transform()->SetParent(holder->transform(), false);
        const ecs::Entity generator = Convert(object);
        World().Replace<Game::DynamicCoinGenerator>(
            generator, Game::DynamicCoinGenerator{engine::Ref(coinView), 2.0f,
                                                  engine::Ref(parentBody->GetComponent<engine::Rigidbody2D>()), c.count,
                                                  c.angle, false});
        World().Replace<Game::CanActivate>(generator, {});
        RunFixedOnce();
        EXPECT_EQ(object->transform()->parent(), nullptr) << "detached from its holder";
        EXPECT_TRUE(World().Get<Game::DynamicCoinGenerator>(generator)->Activate);
        EXPECT_FALSE(World().Has<Game::CanActivate>(generator));
        const auto coins = object->transform()->children();
        ASSERT_EQ(coins.size(), c.degrees.size());
        for (std::size_t i = 0; i < coins.size(); ++i) {
            ecs::Entity coin;
            // The coins are found as children of the generator, and the mapping service leads from
            // the scene object to the entity; without an entity there is no velocity to read, so
            // the test ends here.
            ASSERT_TRUE(Arvix::ECS::ArEntityMappingService::GetEntity(coins[i]->gameObject(), coin));
            const engine::Vector2 v = World().Get<Game::Rigidbody2DRef>(coin)->Rigidbody2D->velocity();
            const float radians = c.degrees[i] * engine::Mathf::Deg2Rad;
            // Parent velocity plus a launch of speed 2, with x mirrored so that angles below 90
            // lean left. At 60 degrees this gives (1 - 1, 1.73) = (0, 1.73), at 90 degrees (1, 2).
            EXPECT_NEAR(v.x, 1.0f - 2.0f * std::cos(radians), 1e-4f) << i;
            EXPECT_NEAR(v.y, 2.0f * std::sin(radians), 1e-4f) << i;
        }
        // Switched on again, it never fires a second time.
        World().Replace<Game::CanActivate>(generator, {});
        // Activate is still set from the first firing, and the unchanged number of children shows
        // that it wins over the new CanActivate.
        RunFixedOnce();
        EXPECT_EQ(object->transform()->children().size(), c.degrees.size());
    }
}

TEST_F(Pickups, CoinIdleChoiceFollowsTheChanceAndDoesNotRestartAState) {
    AddFrame<Game::CoinAnimationsSystem>();
    Start();
    struct Case {
        float chance;
        Game::CoinAnimationState state;
    };
    // Chances 0 and 1 leave nothing to luck, so each state is certain. Both coins begin in Idle:
    // the first must stay there, the second must change.
    for (const Case c :
         {Case{0.0f, Game::CoinAnimationState::Idle}, Case{1.0f, Game::CoinAnimationState::Idle_Effect}}) {
        const ecs::Entity coin = World().NewEntity();
        World().Replace<Game::Coin>(coin, Game::Coin{{}, {}, false, 0.0f, c.chance, 0.0f});
        Game::AnimationsRef<Game::CoinAnimationState> animations;
        animations.State = Game::CoinAnimationState::Idle;
        World().Replace<Game::AnimationsRef<Game::CoinAnimationState>>(coin, animations);
        for (int frame = 0; frame < 4; ++frame) RunFrameListOnce();
        EXPECT_EQ(World().Get<Game::AnimationsRef<Game::CoinAnimationState>>(coin)->State, c.state);
        EXPECT_EQ(World().Get<Game::Coin>(coin)->TimerAnimation, 0.0f) << "the timer restarts at each choice";
    }
}

} // namespace
