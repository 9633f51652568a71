/*
 * Places pickup, level-progress and trigger prefabs by id and checks the components their entities
 * end up with. Place instantiates a prefab and hands back the copy's ArEntity view; the tests then
 * read components from the root's default world through that view's entity. The ECS root has to
 * exist before a prefab is placed, so SetUp creates it, together with a camera rig. Placing the
 * spawn and finish prefabs moves that rig's boundaries, so the order of those calls decides the
 * values checked at the end.
 */
#include "Support/EngineTest.h"

#include <string>

#include "Arvix/Core/ArContextRoot.h"
#include "Arvix/ECS/EcsFixtures.h"
#include "Arvix/Core/ArExtensions.h"
#include "Arvix/Core/CoreTypes.h"
#include "Arvix/ECS/ArEntity.h"
#include "Arvix/ECS/ArWorldsService.h"
#include "Arvix/ECS/ECSTypes.h"
#include "Ecs/World.h"
#include "Engine/CameraRig/CameraRig.h"
#include "Engine/CameraRig/CameraRigTypes.h"
#include "Engine/Core/Log.h"
#include "Engine/Flow/RegisterFlowTypes.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/GraphicsTypes.h"
#include "Engine/Graphics/ParticleSystem.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Physics/PhysicsContent.h"
#include "Engine/Scenes/Prefabs.h"
#include "Game/Authoring/HazardAuthoringTypes.h"
#include "Game/Authoring/PickupAuthoringTypes.h"
#include "Game/Authoring/ReferenceAuthoringTypes.h"
#include "Game/Authoring/TriggerReceiverAuthoring.h"
#include "Game/Context/GameRegistration.h"
#include "Game/Components/Apple.h"
#include "Game/Components/CanActivate.h"
#include "Game/Components/Checkpoint.h"
#include "Game/Components/Coin.h"
#include "Game/Components/DynamicCoinGenerator.h"
#include "Game/Components/Finish.h"
#include "Game/Components/Heart.h"
#include "Game/Components/Pickup.h"
#include "Game/Components/SpawnPoint.h"
#include "Game/Components/TagRef.h"
#include "Game/Components/TriggerReceiver.h"
#include "Game/Components/TriggerSender.h"
#include "Game/Components/TutorialFinish.h"
#include "Game/Enums/TriggerType.h"

namespace {

using Arvix::ECS::ArEntity;
using engine::GameObject;

using WorldsRoot = ecs_fixtures::EcsRoot;

class PickupPrefabs : public testing_support::EngineTest {
protected:
    static void SetUpTestSuite() {
        engine::RegisterGraphicsTypes();
        engine::RegisterPhysicsTypes();
        engine::RegisterFlowTypes();
        engine::RegisterCameraRigTypes();
        Arvix::Core::RegisterCoreTypes();
        Arvix::ECS::RegisterECSTypes();
        Game::RegisterReferenceAuthoringTypes();
        Game::RegisterPickupAuthoringTypes();
        // The flags' skeletons and the player template the spawn point carries need the rest.
        Game::RegisterGameTypes();
    }
    // Runs before each test, so each one gets its own root and rig. The prefabs are not handed
    // this camera: whatever moves the rig's boundaries during Place has to find it, so tag, camera
    // and rig belong together on one object.
    void SetUp() override {
        EngineTest::SetUp();
        root = GameObject::Create("Context")->AddComponent<WorldsRoot>();
        GameObject* camera = GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<engine::Camera>();
        rig = camera->AddComponent<engine::CameraRig>();
    }

    ecs::World& World() { return root->worlds.Default(); }

    // The prefab placed in the level the way the game places it, converted inside the call.
    ArEntity* Place(const char* id, engine::Vector3 position = {}) {
        GameObject* prefab = engine::Prefabs::Get(id);
        // An ASSERT macro returns without a value and so cannot be used in a function that returns
        // a pointer. The failure is recorded here and the next line leaves by hand, before a null
        // prefab reaches ArInstantiate.
        EXPECT_NE(prefab, nullptr) << id;
        if (!prefab) return nullptr;
        ArEntity* copy =
            Arvix::Core::ArExtensions::ArInstantiate<ArEntity>(prefab, position, engine::Quaternion::identity);
        EXPECT_NE(copy, nullptr);
        if (copy) {
            // No frame runs between the instantiation and this check, so an entity created only on
            // a later update would fail it.
            EXPECT_TRUE(World().IsAlive(copy->Entity())) << id;
        }
        return copy;
    }

    WorldsRoot* root = nullptr;
    engine::CameraRig* rig = nullptr;
};

TEST_F(PickupPrefabs, CollectablesConvertWithTheirEffectsInTheCopy) {
    engine::LogCapture log;
    ArEntity* coin = Place("fc89b3aa-cc94-4c0f-af93-6200ae1ceab5");
    ArEntity* heart = Place("8925ee33-97ce-4dc0-b478-13465f8dc6b8");
    ArEntity* apple = Place("5406ad09-d5e5-41c7-a332-2dc7922fc2c4");
    // Place records a failure and returns null without ending the test, so the test has to stop
    // here before the views are dereferenced.
    ASSERT_TRUE(coin && heart && apple);
    ecs::World& world = World();

    const auto* coinValue = world.Get<Game::Coin>(coin->Entity());
    ASSERT_NE(coinValue, nullptr);
    // A reference inside the prefab has to follow the copy. Comparing with the copy's own first
    // child catches one that still points at the template's effect.
    EXPECT_EQ(coinValue->PickVFX.get(), coin->transform()->GetChild(0)->gameObject()) << "the copy's own effect";
    EXPECT_FALSE(coinValue->PickVFX->activeSelf());
    EXPECT_FLOAT_EQ(coinValue->CheckTimerAnimation, 3);
    EXPECT_FLOAT_EQ(coinValue->ChanceEffect, 0.3f);
    EXPECT_EQ(world.Get<Game::TagRef>(coin->Entity())->Tag.Name_(), "Pickable/Coin");

    const auto* heartValue = world.Get<Game::Heart>(heart->Entity());
    ASSERT_NE(heartValue, nullptr);
    ASSERT_NE(heartValue->PickVFX.get(), nullptr);
    // Here PickVFX refers to a component rather than an object, so its owner is compared and
    // isPlaying takes the place of activeSelf.
    EXPECT_EQ(heartValue->PickVFX->gameObject(), heart->transform()->GetChild(0)->gameObject());
    EXPECT_FALSE(heartValue->PickVFX->isPlaying());

    const auto* appleValue = world.Get<Game::Apple>(apple->Entity());
    ASSERT_NE(appleValue, nullptr);
    EXPECT_EQ(appleValue->PickVFX.get(), apple->transform()->GetChild(0)->gameObject());

    for (ArEntity* view : {coin, heart, apple}) {
        SCOPED_TRACE(view->gameObject()->name());
        const auto* pickup = world.Get<Game::Pickup>(view->Entity());
        ASSERT_NE(pickup, nullptr);
        EXPECT_FALSE(pickup->GUID.IsEmpty());
    }
    // The loop would also pass if both prefabs carried one and the same GUID; this comparison
    // rules that out.
    EXPECT_NE(world.Get<Game::Pickup>(coin->Entity())->GUID, world.Get<Game::Pickup>(heart->Entity())->GUID);

    ArEntity* burst = Place("04e6668d-bd82-411f-a79e-3d2c1b17a2b9");
    ASSERT_NE(burst, nullptr);
    const auto* generator = world.Get<Game::DynamicCoinGenerator>(burst->Entity());
    ASSERT_NE(generator, nullptr);
    // Unlike the effects above, this reference leads out of the placed prefab and must keep
    // pointing at the coin prefab itself, not at the coin copy placed earlier.
    EXPECT_EQ(generator->CoinPrefab.get(),
              engine::Prefabs::Get("fc89b3aa-cc94-4c0f-af93-6200ae1ceab5")->GetComponent<ArEntity>());
    EXPECT_EQ(generator->CoinCount, 5);
    EXPECT_FALSE(world.Has<Game::CanActivate>(burst->Entity()));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << log.Joined();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u) << log.Joined();
}

TEST_F(PickupPrefabs, LevelProgressObjectsConvertAndBoundTheCamera) {
    engine::LogCapture log;
    ArEntity* spawn = Place("613abefe-c55e-42a1-bb6b-cf38eac55452", {2, 1, 0});
    ArEntity* checkpoint = Place("5e189ef6-849b-4211-9578-fc7c844a6562", {20, 0, 0});
    ArEntity* finish = Place("6a91dc2d-0fac-4778-aafa-b3094e4f9d9f", {60, 0, 0});
    ArEntity* tutorial = Place("fac08104-3bff-42a7-9b6f-291a4b5980b4", {80, 0, 0});
    ASSERT_TRUE(spawn && checkpoint && finish && tutorial);
    ecs::World& world = World();

    const auto* spawnValue = world.Get<Game::SpawnPoint>(spawn->Entity());
    ASSERT_NE(spawnValue, nullptr);
    EXPECT_FLOAT_EQ(spawnValue->Position.x, 2);
    EXPECT_FLOAT_EQ(spawnValue->Position.y, 1) << "no ground below";
    EXPECT_TRUE(rig->boundaries.useLeft);
    // With the spawn at x = 2 the left boundary ends up 3 units behind it: 2 - 3 = -1.
    EXPECT_FLOAT_EQ(rig->boundaries.left, -1);

    const auto* checkpointValue = world.Get<Game::Checkpoint>(checkpoint->Entity());
    ASSERT_NE(checkpointValue, nullptr);
    EXPECT_EQ(checkpointValue->ID, -1);
    EXPECT_EQ(checkpointValue->Direction, Game::Direction::Right);
    EXPECT_EQ(checkpointValue->GUID.size(), 36u);

    EXPECT_TRUE(world.Has<Game::Finish>(finish->Entity()));
    EXPECT_FALSE(world.Has<Game::TutorialFinish>(finish->Entity()));
    // A tutorial finish carries both components, so code that looks for Finish meets it too;
    // TutorialFinish is what tells the two apart.
    EXPECT_TRUE(world.Has<Game::Finish>(tutorial->Entity()));
    EXPECT_TRUE(world.Has<Game::TutorialFinish>(tutorial->Entity()));
    EXPECT_TRUE(rig->boundaries.useRight);
    // 77.5 lies 2.5 short of the tutorial finish at x = 80. Placing the finish at 60 last would
    // move the boundary, so the two Place calls cannot be swapped.
    EXPECT_FLOAT_EQ(rig->boundaries.right, 77.5f) << "the later finish placed sets it";
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << log.Joined();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u) << log.Joined();
}

TEST_F(PickupPrefabs, TriggerRelaysToItsOwnReceiverWhoseActionHidesIt) {
    engine::LogCapture log;
    ArEntity* trigger = Place("a85bbbc8-29ab-4c3c-b90e-34c1f362b33d");
    ASSERT_NE(trigger, nullptr);
    GameObject* receiverObject = trigger->transform()->GetChild(0)->gameObject();
    const ArEntity* receiverView = receiverObject->GetComponent<ArEntity>();
    ecs::World& world = World();

    const auto* sender = world.Get<Game::TriggerSender>(trigger->Entity());
    ASSERT_NE(sender, nullptr);
    ASSERT_EQ(sender->Event.size(), 1u);
    // Sender and receiver are tied by GUID, not by pointer, so the expected value is read from the
    // receiver under this very copy.
    EXPECT_EQ(sender->Event[0].GuidReceiver, receiverObject->GetComponent<Game::TriggerReceiverAuthoring>()->GetGuid())
        << "the copy's receiver";
    ASSERT_EQ(sender->Event[0].Tag->size(), 1u);
    EXPECT_EQ((*sender->Event[0].Tag)[0].Name_(), "Player/Player");

    const auto* receiver = world.Get<Game::TriggerReceiver>(receiverView->Entity());
    ASSERT_NE(receiver, nullptr);
    ASSERT_EQ(receiver->Actions.size(), 1u);
    EXPECT_EQ(receiver->Actions[0].EventName, sender->Event[0].EventName);
    EXPECT_EQ(receiver->Actions[0].TriggerType, Game::TriggerType::Enter);
    // The action is invoked directly, with no collision or event in between, so this checks what
    // the action is wired to: it switches off the receiver copy.
    receiver->Actions[0].EventAction.Invoke();
    EXPECT_FALSE(receiverObject->activeSelf());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << log.Joined();
}

} // namespace
