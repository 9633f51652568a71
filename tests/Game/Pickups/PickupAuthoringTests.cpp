/*
 * Checks that authoring components turn their fields into the right components on an entity. The
 * tests share one pattern: create a game object, add and fill its authoring component, call Setup
 * with an entity and read the result from the world. Some conversions also act on the scene, by
 * hiding an effect, moving the spawn point, limiting the level camera or removing their own
 * component, so those tests look at game objects as well. Setup may run again on the same entity,
 * and several tests rely on the second result replacing the first.
 */
#include "Support/EngineTest.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Arvix/Core/Guid.h"
#include "Arvix/Events/ArEvent.h"
#include "Arvix/Guids/ArGuidManager.h"
#include "Arvix/Mathfx/TweenAnimationCurve.h"
#include "Arvix/Mathfx/TweenLoopType.h"
#include "Arvix/Tags/ArTag.h"
#include "Engine/Audio/EventReference.h"
#include "Ecs/World.h"
#include "Engine/CameraRig/CameraRig.h"
#include "Engine/Core/Log.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/ParticleSystem.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Physics/BoxCollider2D.h"
#include "Engine/Physics/Physics2D.h"
#include "Engine/Scenes/ComponentRegistry.h"
#include "Game/Authoring/CheckpointAuthoring.h"
#include "Game/Authoring/CoinAuthoring.h"
#include "Game/Authoring/DynamicCoinGeneratorAuthoring.h"
#include "Game/Authoring/FinishAuthoring.h"
#include "Game/Authoring/HeartAuthoring.h"
#include "Game/Authoring/PickupAuthoring.h"
#include "Game/Authoring/PickupAuthoringTypes.h"
#include "Game/Authoring/SpawnPointAuthoring.h"
#include "Game/Authoring/TriggerReceiverAuthoring.h"
#include "Game/Authoring/TriggerSenderAuthoring.h"
#include "Game/Components/Bag.h"
#include "Game/Components/CanActivate.h"
#include "Game/Components/Checkpoint.h"
#include "Game/Components/Coin.h"
#include "Game/Components/Destroy.h"
#include "Game/Components/DynamicCoinGenerator.h"
#include "Game/Components/FadeTo.h"
#include "Game/Components/Finish.h"
#include "Game/Components/Heart.h"
#include "Game/Components/Pickup.h"
#include "Game/Components/SpawnPoint.h"
#include "Game/Components/TriggerReceiver.h"
#include "Game/Components/TriggerSender.h"

namespace {

using Arvix::Core::Guid;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// A sound reference unlike every other one made here.
engine::EventReference Sound() {
    // The counter goes into the first word and starts at 1, so no reference is all zeros and two
    // fields given their own Sound() can never compare equal by accident.
    static std::uint32_t next = 1;
    return engine::EventReference{{next++, 0, 0, 0}};
}

class PickupConversion : public testing_support::EngineTest {
protected:
    // The world is declared before the entity because the entity's initialiser uses it, and
    // members are initialised in declaration order.
    ecs::World world;
    ecs::Entity entity = world.NewEntity();

    static GameObject* At(const char* name, Vector3 position) {
        GameObject* object = GameObject::Create(name);
        object->transform()->SetPosition(position);
        return object;
    }
    // The level camera: a main camera with a rig.
    static engine::CameraRig* LevelCamera() {
        // Boundary tests call this before Setup and read the limits from the returned rig. A test
        // that leaves it out is testing the case without a level camera.
        GameObject* camera = GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<engine::Camera>();
        return camera->AddComponent<engine::CameraRig>();
    }
};

// Coins and hearts that vanish by themselves get the same timed destruction and fade.
void ExpectAutoDestroy(ecs::World& world, ecs::Entity entity, bool expected) {
    // The assertions leave only this helper, not the calling test. They also guard the pointers
    // read below.
    ASSERT_EQ(world.Has<Game::Destroy>(entity), expected);
    ASSERT_EQ(world.Has<Game::FadeTo>(entity), expected);
    if (!expected) return;
    const auto* destroy = world.Get<Game::Destroy>(entity);
    // These numbers are the ones SetFade writes, so the two functions must be changed together.
    EXPECT_FLOAT_EQ(destroy->Delay, 2.5f);
    EXPECT_TRUE(destroy->DamageTag.IsNone());
    const auto* fade = world.Get<Game::FadeTo>(entity);
    EXPECT_EQ(fade->AnimationCurve, Arvix::Mathfx::TweenAnimationCurve{2});
    EXPECT_EQ(fade->LoopType, Arvix::Mathfx::TweenLoopType{1});
    EXPECT_FLOAT_EQ(fade->Value, 0.25f);
    EXPECT_FLOAT_EQ(fade->Time, 0.5f);
    EXPECT_FLOAT_EQ(fade->DelayTime, 1.5f);
    // SetFade has no start value or elapsed time; a fresh fade must begin at 1 with no time spent.
    EXPECT_FLOAT_EQ(fade->StartValue, 1.0f);
    EXPECT_FLOAT_EQ(fade->ElapsedTime, 0.0f);
}

// A template, because it only needs the coin and heart components to use the same field names. The
// four float values all differ, so a conversion that mixes up two of them fails in
// ExpectAutoDestroy.
template <class Authoring>
void SetFade(Authoring& authoring, bool autoDestroy, bool fadeEffect) {
    authoring.autoDestroy = autoDestroy;
    authoring.fadeEffect = fadeEffect;
    authoring.delayToDestroy = 2.5f;
    authoring.fadeAnimationCurve = Arvix::Mathfx::TweenAnimationCurve{2};
    authoring.fadeLoopType = Arvix::Mathfx::TweenLoopType{1};
    authoring.fadeValue = 0.25f;
    authoring.fadeTime = 0.5f;
    authoring.fadeDelay = 1.5f;
}

struct FadeCase {
    bool autoDestroy;
    bool fadeEffect;
};
// All four combinations, to show that autoDestroy alone decides whether the entity gets its
// destruction and fade, whatever fadeEffect says.
constexpr FadeCase FadeCases[] = {{false, false}, {false, true}, {true, false}, {true, true}};

TEST_F(PickupConversion, CoinHidesItsEffectAndFadesWheneverItDestroysItself) {
    for (const FadeCase& c : FadeCases) {
        SCOPED_TRACE(testing::Message() << "autoDestroy " << c.autoDestroy << " fadeEffect " << c.fadeEffect);
        GameObject* object = GameObject::Create("Coin");
        GameObject* vfx = GameObject::Create("Sparkle");
        auto* coin = object->AddComponent<Game::CoinAuthoring>();
        coin->pickVFX = vfx;
        coin->soundEvent = Sound();
        coin->timerAnimation = 3;
        coin->chanceEffectAnimation = 0.4f;
        SetFade(*coin, c.autoDestroy, c.fadeEffect);
        // A new entity for each case, so that components from an earlier round cannot satisfy or
        // spoil the presence checks.
        ecs::Entity e = world.NewEntity();
        coin->Setup(e);

        EXPECT_FALSE(vfx->activeSelf());
        const auto* value = world.Get<Game::Coin>(e);
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->SoundEvent, coin->soundEvent);
        EXPECT_EQ(value->PickVFX.get(), vfx);
        EXPECT_FALSE(value->IsActivate);
        // The authored timer of 3 goes to CheckTimerAnimation, while TimerAnimation starts at 0.
        EXPECT_FLOAT_EQ(value->CheckTimerAnimation, 3);
        EXPECT_FLOAT_EQ(value->ChanceEffect, 0.4f);
        EXPECT_FLOAT_EQ(value->TimerAnimation, 0);
        ExpectAutoDestroy(world, e, c.autoDestroy);
        // CanFadeEffect needs both flags, unlike the fade component itself. With autoDestroy on
        // and fadeEffect off it returns false, yet FadeTo has been added.
        EXPECT_EQ(coin->CanFadeEffect(), c.autoDestroy && c.fadeEffect);
    }
    // Without an effect the coin still converts.
    GameObject::Create("Plain")->AddComponent<Game::CoinAuthoring>()->Setup(entity);
    EXPECT_TRUE(world.Has<Game::Coin>(entity));
}

TEST_F(PickupConversion, HeartKeepsItsAuthoredValueStopsItsEffectAndFadesWheneverItDestroysItself) {
    for (const FadeCase& c : FadeCases) {
        SCOPED_TRACE(testing::Message() << "autoDestroy " << c.autoDestroy << " fadeEffect " << c.fadeEffect);
        GameObject* object = GameObject::Create("Heart");
        auto* particles = GameObject::Create("Burst")->AddComponent<engine::ParticleSystem>();
        // Started first, so that finding it stopped afterwards can only be the work of Setup.
        particles->Play();
        auto* heart = object->AddComponent<Game::HeartAuthoring>();
        // IsActivate is true and TimerAnimation is 1.25 on purpose. The coin conversion starts
        // these at false and 0, whereas the heart must carry over what was authored, and default
        // values would not show the difference.
        heart->Value() = Game::Heart{Sound(), particles, true, 4, 0.7f, 1.25f};
        SetFade(*heart, c.autoDestroy, c.fadeEffect);
        ecs::Entity e = world.NewEntity();
        heart->Setup(e);

        EXPECT_FALSE(particles->isPlaying());
        const auto* value = world.Get<Game::Heart>(e);
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->SoundEvent, heart->Value().SoundEvent);
        EXPECT_EQ(value->PickVFX.get(), particles);
        EXPECT_TRUE(value->IsActivate) << "the authored value is written whole";
        EXPECT_FLOAT_EQ(value->CheckTimerAnimation, 4);
        EXPECT_FLOAT_EQ(value->ChanceEffect, 0.7f);
        EXPECT_FLOAT_EQ(value->TimerAnimation, 1.25f);
        ExpectAutoDestroy(world, e, c.autoDestroy);
    }
}

TEST_F(PickupConversion, PersistentIdentifiersReachPickupsAndCheckpoints) {
    auto* pickup = GameObject::Create("Apple")->AddComponent<Game::PickupAuthoring>();
    pickup->Setup(entity);
    ASSERT_FALSE(pickup->GetGuid().IsEmpty());
    EXPECT_EQ(world.Get<Game::Pickup>(entity)->GUID, pickup->GetGuid());

    // Left at its defaults.
    auto* checkpoint = GameObject::Create("Checkpoint")->AddComponent<Game::CheckpointAuthoring>();
    checkpoint->Setup(entity);
    const auto* plain = world.Get<Game::Checkpoint>(entity);
    ASSERT_NE(plain, nullptr);
    // An identifier of -1 is what a checkpoint has until SetCheckpointID is called.
    EXPECT_EQ(plain->ID, -1);
    EXPECT_EQ(plain->Direction, Game::Direction::Right);
    EXPECT_FALSE(plain->IsTriggered);
    // The checkpoint component stores its identifier as text, while the pickup stores the Guid
    // itself. The text form has 36 characters: 32 hexadecimal digits and 4 hyphens.
    EXPECT_EQ(plain->GUID, checkpoint->GetGuid().ToString());
    EXPECT_EQ(plain->GUID.size(), 36u);
    EXPECT_NE(plain->GUID, pickup->GetGuid().ToString());

    checkpoint->SetCheckpointID(3);
    checkpoint->spawnDirection = Game::Direction::Left;
    checkpoint->pickCheckpointSoundEvent = Sound();
    checkpoint->pickCheckpointPlayerSoundEvent = Sound();
    // The second Setup runs on the same entity and has to overwrite the defaults checked above;
    // the component is then fetched again instead of being read through the earlier pointer.
    checkpoint->Setup(entity);
    const auto* set = world.Get<Game::Checkpoint>(entity);
    EXPECT_EQ(set->ID, 3);
    EXPECT_EQ(set->Direction, Game::Direction::Left);
    EXPECT_EQ(set->PickCheckpointSoundEvent, checkpoint->pickCheckpointSoundEvent);
    EXPECT_EQ(set->PickCheckpointPlayerSoundEvent, checkpoint->pickCheckpointPlayerSoundEvent);
    // Guards the two checks above: if both sounds were equal, swapped fields would go unnoticed.
    EXPECT_NE(set->PickCheckpointSoundEvent, set->PickCheckpointPlayerSoundEvent);
}

TEST_F(PickupConversion, TriggerSenderRelaysInOrderToTheReceiversIdentifierOrTheEmptyOne) {
    auto* receiver = GameObject::Create("Door")->AddComponent<Game::TriggerReceiverAuthoring>();
    // Only the first relay gets a receiver, so the two entries cover both outcomes, and their
    // different event names reveal a change of order.
    std::vector<Game::TriggerSenderEvent> relays(2);
    relays[0].Receiver = receiver;
    relays[0].EventName = Arvix::Events::ArEvent(Guid::NewGuid().ToString(), "Open");
    relays[0].Tag->push_back(Arvix::Tags::ArTag(Guid::NewGuid().ToString(), "Player"));
    relays[1].EventName = Arvix::Events::ArEvent(Guid::NewGuid().ToString(), "Close");
    auto* sender = GameObject::Create("Plate")->AddComponent<Game::TriggerSenderAuthoring>();
    sender->SetTriggerEvents(relays);
    sender->Setup(entity);

    const auto* value = world.Get<Game::TriggerSender>(entity);
    ASSERT_NE(value, nullptr);
    ASSERT_EQ(value->Event.size(), 2u);
    EXPECT_EQ(value->Event[0].GuidReceiver, receiver->GetGuid());
    EXPECT_FALSE(value->Event[0].GuidReceiver.IsEmpty());
    EXPECT_EQ(value->Event[0].EventName, relays[0].EventName);
    // The pointers are compared, not the contents: the tag list stays shared although the relays
    // went through SetTriggerEvents and the conversion.
    EXPECT_EQ(value->Event[0].Tag.get(), relays[0].Tag.get());
    EXPECT_TRUE(value->Event[1].GuidReceiver.IsEmpty()) << "no receiver wired";
    EXPECT_EQ(value->Event[1].EventName, relays[1].EventName);
}

TEST_F(PickupConversion, TriggerReceiverWithoutActionsRemovesItselfAndItsIdentifier) {
    GameObject* door = GameObject::Create("Door");
    auto* receiver = door->AddComponent<Game::TriggerReceiverAuthoring>();
    const Guid id = receiver->GetGuid();
    // The identifier leads to the game object as soon as the component has been added, before
    // Setup. This makes the null result further down meaningful.
    ASSERT_EQ(Arvix::Guids::ArGuidManager::ResolveGuid(id), door);
    receiver->Setup(entity);
    EXPECT_FALSE(world.Has<Game::TriggerReceiver>(entity));
    // The component is gone only after a frame has run, so both lookups have to wait for it.
    RunFrames(1);
    EXPECT_EQ(door->GetComponent<Game::TriggerReceiverAuthoring>(), nullptr);
    EXPECT_EQ(Arvix::Guids::ArGuidManager::ResolveGuid(id), nullptr);

    GameObject* lamp = GameObject::Create("Lamp");
    auto* acting = lamp->AddComponent<Game::TriggerReceiverAuthoring>();
    // Two actions are enough to keep the component. Each has a different field set, so the checks
    // below see both the order and the contents.
    acting->receiverActions.resize(2);
    acting->receiverActions[0].EventName = Arvix::Events::ArEvent(Guid::NewGuid().ToString(), "On");
    acting->receiverActions[1].TriggerType = Game::TriggerType::Exit;
    acting->Setup(entity);
    const auto* value = world.Get<Game::TriggerReceiver>(entity);
    ASSERT_NE(value, nullptr);
    ASSERT_EQ(value->Actions.size(), 2u);
    EXPECT_EQ(value->Actions[0].EventName, acting->receiverActions[0].EventName);
    EXPECT_EQ(value->Actions[1].TriggerType, Game::TriggerType::Exit);
    // The same wait as for the door, so that a late removal of this receiver would be seen too.
    RunFrames(1);
    EXPECT_NE(lamp->GetComponent<Game::TriggerReceiverAuthoring>(), nullptr);
}

TEST_F(PickupConversion, CoinBurstIsArmedOnlyWhenActiveByDefault) {
    for (bool active : {false, true}) {
        SCOPED_TRACE(active);
        GameObject* object = GameObject::Create("Vase");
        auto* generator = object->AddComponent<Game::DynamicCoinGeneratorAuthoring>();
        generator->activateByDefault = active;
        generator->coinCount = 5;
        generator->horizontalAngle = 60;
        generator->startVelocity = 7;
        ecs::Entity e = world.NewEntity();
        generator->Setup(e);
        const auto* value = world.Get<Game::DynamicCoinGenerator>(e);
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->CoinCount, 5);
        EXPECT_FLOAT_EQ(value->HorizontalAngle, 60);
        EXPECT_FLOAT_EQ(value->StartVelocity, 7);
        // Activate stays false in both cases; being active by default shows only in the presence
        // of CanActivate.
        EXPECT_FALSE(value->Activate);
        EXPECT_EQ(world.Has<Game::CanActivate>(e), active);
    }
}

TEST_F(PickupConversion, FinishClosesTheCameraOnTheRightUnlessAskedNot) {
    engine::CameraRig* rig = LevelCamera();
    GameObject* object = At("Finish", {100, 3, 0});
    auto* finish = object->AddComponent<Game::FinishAuthoring>();
    finish->xOffset = 1;
    finish->pickFinishSoundEvent = Sound();
    finish->Setup(entity);
    const auto* value = world.Get<Game::Finish>(entity);
    ASSERT_NE(value, nullptr);
    EXPECT_FALSE(value->Activated);
    EXPECT_FALSE(value->WaitForInterface);
    EXPECT_EQ(value->PickFinishSoundEvent, finish->pickFinishSoundEvent);
    EXPECT_TRUE(rig->boundaries.useRight);
    // With the finish at x = 100 and an offset of 1, the limit lands at 98.5, to the left of the
    // finish. The left limit must stay untouched.
    EXPECT_FLOAT_EQ(rig->boundaries.right, 98.5f);
    EXPECT_FALSE(rig->boundaries.useLeft);

    // Cleared so that the limit from the first Setup cannot be mistaken for one made by the
    // second.
    rig->boundaries = {};
    finish->createBoundary_ = false;
    finish->Setup(entity);
    EXPECT_FALSE(rig->boundaries.useRight);
}

TEST_F(PickupConversion, WithoutALevelCameraBoundariesAreSkippedWithAWarning) {
    engine::LogCapture log;
    At("Finish", {10, 0, 0})->AddComponent<Game::FinishAuthoring>()->Setup(entity);
    auto* spawn = At("Spawn", {0, 0, 0})->AddComponent<Game::SpawnPointAuthoring>();
    // Neither ground nor a border object is needed with these settings, so the missing camera is
    // the only thing left to warn about. That gives one warning per converter, 2 in total, and
    // both components are still added.
    spawn->stickToGround_ = false;
    spawn->manualCameraBorder_ = true;
    spawn->Setup(entity);
    EXPECT_TRUE(world.Has<Game::Finish>(entity));
    EXPECT_TRUE(world.Has<Game::SpawnPoint>(entity));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2u) << log.Joined();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(PickupConversion, SpawnPointDropsOntoGroundOrDefaultWithinReach) {
    struct Case {
        const char* label;
        const char* layer;
        float groundTop; // y of the top face of a 1-unit-thick box under the spawn point
        bool stick;
        float expectedY;
    };
    // The spawn point starts at y = 5. Ground with its top at -4 moves it to -4 + 0.666 = -3.334.
    // That surface is 9 units below and is found, while the one at -16 is 21 units below and is
    // not, so the search ends somewhere between. Where nothing suitable is found, or sticking is
    // off, y stays 5.
    const Case cases[] = {
        {"ground below", "Ground", -4.0f, true, -4.0f + 0.666f},
        {"default layer below", "Default", -2.0f, true, -2.0f + 0.666f},
        {"another layer is not ground", "Player", -2.0f, true, 5.0f},
        {"out of reach", "Ground", -16.0f, true, 5.0f},
        {"not asked to", "Ground", -4.0f, false, 5.0f},
    };
    LevelCamera();
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case far from the others.
        x += 100;
        // The box is 1 unit thick and placed by its centre, so the centre lies half a unit below
        // the wanted top: for a top of -4 it is at -4.5.
        GameObject* ground = At("Ground", {x, c.groundTop - 0.5f, 0});
        ground->SetLayer(engine::Physics2D::NameToLayer(c.layer));
        // The box is 20 wide and so reaches 10 units to either side, far less than the 100 between
        // cases; ground from an earlier case cannot be hit.
        ground->AddComponent<engine::BoxCollider2D>()->SetSize({20, 1});

        GameObject* object = At("Spawn", {x, 5, 2});
        auto* spawn = object->AddComponent<Game::SpawnPointAuthoring>();
        spawn->stickToGround_ = c.stick;
        // Takes the camera limit from the spawn point's own position, so that no border object is
        // needed here.
        spawn->manualCameraBorder_ = true;
        spawn->startPosition_ = {1.5f, 2};
        spawn->Setup(entity);

        // The drop moves the game object itself, not just the converted value. Only y may change;
        // z stays 2 even though the ground lies at z = 0.
        EXPECT_NEAR(object->transform()->position().y, c.expectedY, 1e-4f);
        EXPECT_FLOAT_EQ(object->transform()->position().x, x);
        EXPECT_FLOAT_EQ(object->transform()->position().z, 2);
        const auto* value = world.Get<Game::SpawnPoint>(entity);
        ASSERT_NE(value, nullptr);
        EXPECT_NEAR(value->Position.y, c.expectedY, 1e-4f);
        EXPECT_NEAR(value->Position.x, x, 1e-4f);
        // The authored start position is relative to the spawn point after its drop. In the first
        // case, at x = 100, it becomes (101.5, -3.334 + 2 = -1.334).
        EXPECT_NEAR(value->StartPosition.x, x + 1.5f, 1e-4f);
        EXPECT_NEAR(value->StartPosition.y, c.expectedY + 2, 1e-4f);
    }
}

TEST_F(PickupConversion, SpawnPointClosesTheCameraOnTheLeft) {
    engine::CameraRig* rig = LevelCamera();
    GameObject* wall = At("Left Wall", {-8, 0, 0});
    auto* border = wall->AddComponent<engine::BoxCollider2D>();
    border->SetSize({3, 10});
    auto* spawn = At("Spawn", {4, 0, 0})->AddComponent<Game::SpawnPointAuthoring>();
    spawn->stickToGround_ = false;
    spawn->border_ = border;
    spawn->cameraBorderOffset_ = -2.5f;
    spawn->Setup(entity);
    EXPECT_TRUE(rig->boundaries.useLeft);
    // The border stands at x = -8 and is 3 wide, which gives -8 + 3 = -5. The offset of -2.5 plays
    // no part while the border is used.
    EXPECT_FLOAT_EQ(rig->boundaries.left, -5.0f) << "the border's x plus its full width";
    EXPECT_FALSE(rig->boundaries.useRight);

    spawn->manualCameraBorder_ = true;
    spawn->Setup(entity);
    // Now 4 - 2.5 = 1.5. The border is still assigned, so this also shows that the manual setting
    // takes precedence over it.
    EXPECT_FLOAT_EQ(rig->boundaries.left, 1.5f) << "the spawn point's x plus the offset";

    // No border to measure: the limit is left as it was, with a warning naming the field.
    rig->boundaries = {};
    spawn->manualCameraBorder_ = false;
    spawn->border_ = nullptr;
    engine::LogCapture log;
    spawn->Setup(entity);
    EXPECT_FALSE(rig->boundaries.useLeft);
    EXPECT_NE(log.Joined().find("border_"), std::string::npos) << log.Joined();
    EXPECT_TRUE(world.Has<Game::SpawnPoint>(entity));
}

TEST_F(PickupConversion, FreshBagsAndReceiversNeverShareARemovedOnesContents) {
    Game::Bag* bag = world.GetOrAdd<Game::Bag>(entity);
    ASSERT_NE(bag->BagItems, nullptr);
    // A second owner of the same list, not a copy, so the item added through it is also in the bag
    // and the list survives the component's removal.
    const std::shared_ptr<std::vector<Game::BagItem>> kept = bag->BagItems;
    kept->push_back(Game::BagItem{Guid::NewGuid(), {}, false});
    world.Del<Game::Bag>(entity);

    // The next bag is added right after one was removed. If the world reuses the removed
    // component's storage, an incomplete reset would show here as the old list or its item.
    const ecs::Entity other = world.NewEntity();
    Game::Bag* fresh = world.GetOrAdd<Game::Bag>(other);
    ASSERT_NE(fresh->BagItems, nullptr);
    EXPECT_NE(fresh->BagItems, kept);
    EXPECT_TRUE(fresh->BagItems->empty());
    EXPECT_EQ(kept->size(), 1u) << "the list a service kept is left alone";

    // The same check for a component that holds its list directly: three leftover actions would
    // appear in the next receiver.
    Game::TriggerReceiver* receiver = world.GetOrAdd<Game::TriggerReceiver>(other);
    receiver->Actions.resize(3);
    world.Del<Game::TriggerReceiver>(other);
    EXPECT_TRUE(world.GetOrAdd<Game::TriggerReceiver>(world.NewEntity())->Actions.empty());
}

TEST_F(PickupConversion, EveryConverterOfTheFamilyLoadsByName) {
    // Called twice because registering again has to be harmless.
    Game::RegisterPickupAuthoringTypes();
    Game::RegisterPickupAuthoringTypes();
    // These strings are the names the registry is searched by, so renaming a type without keeping
    // its registered name fails here. The trace after the check tells which name is missing.
    for (const char* name :
         {"AppleAuthoring", "PickupAuthoring", "DynamicCoinGeneratorAuthoring", "CheckpointAuthoring",
          "TriggerSenderAuthoring", "TriggerReceiverAuthoring", "CoinAnimationsAuthoring",
          "CheckpointAnimationAuthoring", "CoinAuthoring", "HeartAuthoring", "FinishAuthoring", "SpawnPointAuthoring"})
        EXPECT_TRUE(engine::ComponentRegistry::Find(name)) << name;
}

} // namespace
