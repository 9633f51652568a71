/*
 * Checks how blows, damage requests, destroy requests and loads change the components of vases,
 * players, pickups and contact-sensitive bodies. Most tests write components on bare entities by
 * hand, run one fixed step and read the result, so they need no simulation. The contact table
 * tests also feed enter and exit events by hand, while the load tests let real boxes press on a
 * block and count the steps that produce a Contact. Systems are added before Start, and where
 * nothing clears one-step components, the tests remove them themselves whenever a later step must
 * not see them again.
 */
#include <cmath>
#include <limits>
#include <ostream>
#include <vector>

#include "Arvix/ECS/GameObjectRef.h"
#include "Arvix/Generated/ArTags.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Core/Log.h"
#include "Game/Components/Bag.h"
#include "Game/Components/CanContact.h"
#include "Game/Components/CollisionEnter2DEvent.h"
#include "Game/Components/CollisionExit2DEvent.h"
#include "Game/Components/Contact.h"
#include "Game/Components/ContactExitCooldown.h"
#include "Game/Components/DamageEvent.h"
#include "Game/Components/Destroy.h"
#include "Game/Components/Destroyable.h"
#include "Game/Components/DestructibleObject.h"
#include "Game/Components/Health.h"
#include "Game/Components/Pickup.h"
#include "Game/Components/Player.h"
#include "Game/Components/Rigidbody2DPrevVelocity.h"
#include "Game/Components/Rigidbody2DRef.h"
#include "Game/Components/SoundEventContainer.h"
#include "Game/Components/SpriteRendererRef.h"
#include "Game/Components/Vase.h"
#include "Game/Services/Inventory/InventoryService.h"
#include "Game/Systems/FixedUpdate/ContactDamageSystem.h"
#include "Game/Systems/FixedUpdate/DamageSystem.h"
#include "Game/Systems/FixedUpdate/DestroySystem.h"
#include "Game/Systems/FixedUpdate/DestructibleObjectSystem.h"
#include "Game/Systems/FixedUpdate/DetectContactSystem.h"
#include "Game/Systems/FixedUpdate/VaseSystem.h"
#include "Game/Systems/Update/ContactExitCooldownSystem.h"
#include "Game/Authoring/Collision2DAuthoring.h"
#include "Game/Authoring/CollisionDetectionAuthoring.h"
#include "Game/Components/AnyOppositeCollision.h"
#include "Game/Components/AnyOppositeSideCollision.h"
#include "Game/Systems/FixedUpdate/CollisionsPhysicsSystem.h"
#include "Game/Systems/FixedUpdate/Rigidbody2DPrevVelocitySystem.h"
#include "SensingSupport.h"
#include "SystemFixture.h"

namespace {

using system_test::SystemTest;

// ---- Vase looks by the health left ----

struct LookCase {
    // Doubles as the test name once the characters a test name cannot hold are replaced.
    const char* name;
    int amount;
    int maxHealth;
    // The look before the call. It matters only when no rule picks a new one, and the rows vary it
    // to show that it does not leak into the result.
    int current;
    int look;
};
void PrintTo(const LookCase& c, std::ostream* os) { *os << c.name; }

class VaseLook : public ::testing::TestWithParam<LookCase> {};

// The look is the index of the first threshold that the ratio of health to maximum lies strictly
// above. 2 of 3 is about 0.667, above 0.66, so the look is 0 even though it was 1 before; 1 of 3
// is about 0.333, above only 0.33, so it is 1. With no health left the look is 3.
TEST_P(VaseLook, FollowsTheThresholds) {
    const LookCase& c = GetParam();
    EXPECT_EQ(Game::VaseSystem::LookFor(c.amount, c.maxHealth, {0.66f, 0.33f, 0.0f}, c.current), c.look);
}

INSTANTIATE_TEST_SUITE_P(
    Table, VaseLook,
    ::testing::Values(LookCase{"full", 3, 3, 0, 0}, LookCase{"two thirds is above 0.66", 2, 3, 1, 0},
                      LookCase{"one third is above 0.33", 1, 3, 0, 1}, LookCase{"none left", 0, 3, 1, 3},
                      LookCase{"below zero", -5, 3, 0, 3},
                      // Without full hit points to measure against the vase breaks, never divides by 0.
                      LookCase{"no max health", 2, 0, 0, 3}),
    [](const auto& info) {
        std::string name = info.param.name;
        // Test names may hold only letters, digits and underscores. The cast matters because
        // isalnum is undefined for negative values, which a plain char can have.
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST(VaseLookEdges, ARatioAtOrBelowEveryThresholdKeepsTheLook) {
    // 1 of 10 is 0.1, above neither 0.5 nor 0.3. Health is left, so the vase does not break
    // either, and the current look 2 comes back.
    EXPECT_EQ(Game::VaseSystem::LookFor(1, 10, {0.5f, 0.3f}, 2), 2);
}

// ---- Systems on a small world ----

class DamageAndDestruction : public SystemTest {
protected:
    // Builds a vase from components alone. The maximum is fixed at 1000, so `health` reads as
    // thousandths, and both refs stay empty because there is no game object behind them.
    ecs::Entity Vase(int health, std::vector<float> thresholds = {}) {
        ecs::Entity e = World().NewEntity();
        Game::Vase vase;
        vase.MaxHealth = 1000;
        vase.HealthPercent = std::move(thresholds);
        World().Replace<Game::Vase>(e, vase);
        World().GetOrAdd<Game::Health>(e)->Amount = health;
        World().AddIfAbsent<Game::Rigidbody2DRef>(e);
        World().AddIfAbsent<Game::SpriteRendererRef>(e);
        return e;
    }
    // An entity with a real game object that a Destroy request can remove. With `wait` true the
    // request is held back, since the last field, left false here, is not set by anything in these
    // tests.
    ecs::Entity Destroyable(bool wait = false) {
        engine::GameObject* object = engine::GameObject::Create("Doomed");
        ecs::Entity e = World().NewEntity();
        World().Replace<Arvix::ECS::GameObjectRef>(e, Arvix::ECS::GameObjectRef{object});
        World().Replace<Game::Destroyable>(e, Game::Destroyable{wait, {}, false});
        return e;
    }
    // Lives in the fixture, so it outlasts the steps of the system it is injected into.
    Game::InventoryService inventory;
};

// A blow takes its strength in hit points, rounded halves to even; strengths no int holds are
// brought into range first.
TEST_F(DamageAndDestruction, AVaseBlowTakesItsRoundedStrength) {
    struct Blow {
        float force;
        int left;
    };
    // 0.5 rounds to 0, 2.5 to 2 and 3.5 to 4, which leaves 1000, 998 and 996. A zero, negative or
    // NaN strength takes nothing, so a blow cannot heal.
    const Blow blows[] = {{0.5f, 1000}, {2.5f, 998},   {3.5f, 996},
                          {0.0f, 1000}, {-7.0f, 1000}, {std::numeric_limits<float>::quiet_NaN(), 1000}};
    AddFixed<Game::VaseSystem>();
    Start();
    for (const Blow& blow : blows) {
        SCOPED_TRACE(blow.force);
        const ecs::Entity vase = Vase(1000);
        World().Replace<Game::Contact>(vase, Game::Contact{blow.force, {}});
        RunFixedOnce();
        EXPECT_EQ(World().Get<Game::Health>(vase)->Amount, blow.left);
        // Vases from earlier rows stay in the world and nothing here clears contacts, so a contact
        // left behind would strike its vase again in later steps.
        World().Del<Game::Contact>(vase);
    }
    const ecs::Entity vase = Vase(1000);
    World().Replace<Game::Contact>(vase, Game::Contact{std::numeric_limits<float>::infinity(), {}});
    RunFixedOnce();
    // Even the largest int strength fits: 1000 - 2147483647 is -2147482647, still above the
    // smallest int.
    EXPECT_LT(World().Get<Game::Health>(vase)->Amount, 0) << "a huge blow breaks it, without overflow";
    EXPECT_EQ(World().Get<Game::Vase>(vase)->State, 3);
}

TEST_F(DamageAndDestruction, AnyDamageRequestBurstsAVaseAndRequestsItsEnd) {
    AddFixed<Game::VaseSystem>();
    Start();
    // At 1000 of 1000 the ratio is 1, above 0.5, so by the thresholds alone the look would be 0.
    // The request overrides that, whatever its amount.
    const ecs::Entity vase = Vase(1000, {0.5f});
    World().AddIfAbsent<Game::DamageEvent>(vase);
    RunFixedOnce();
    EXPECT_EQ(World().Get<Game::Vase>(vase)->State, 3);
    EXPECT_TRUE(World().Has<Game::Destroy>(vase));
}

TEST_F(DamageAndDestruction, DamageIsTheLastRequestAndThePlayersHeartsFollowIt) {
    // The service is injected before Start, so the system has it from its first step.
    fixed->Inject(inventory);
    AddFixed<Game::DamageSystem>();
    Start();
    const ecs::Entity player = World().NewEntity();
    World().AddIfAbsent<Game::Player>(player);
    World().GetOrAdd<Game::Health>(player)->Amount = 3;
    // Replaced by the next line before any step runs. The result is 3 - 1 = 2 and not 3 - 3 = 0:
    // requests made in one step do not add up, the last one wins, and its tag is the one recorded.
    World().Replace<Game::DamageEvent>(player, Game::DamageEvent{2, false, {}});
    World().Replace<Game::DamageEvent>(player, Game::DamageEvent{1, false, Arvix::Generated::ArTags::Objects_x_Abyss});
    RunFixedOnce();
    EXPECT_EQ(World().Get<Game::Health>(player)->Amount, 2);
    EXPECT_EQ(World().Get<Game::Health>(player)->DamageTag, Arvix::Generated::ArTags::Objects_x_Abyss);
    EXPECT_EQ(inventory.Hearts(), 2);
    EXPECT_FALSE(World().Has<Game::DamageEvent>(player));
    EXPECT_FALSE(World().Has<Game::Destroy>(player)) << "0 hit points are not reached yet, and nothing asked";

    // 2 - 5 gives -3. The health keeps the negative value, while the hearts in the inventory stop
    // at 0.
    World().Replace<Game::DamageEvent>(player, Game::DamageEvent{5, true, {}});
    RunFixedOnce();
    EXPECT_EQ(World().Get<Game::Health>(player)->Amount, -3);
    EXPECT_EQ(inventory.Hearts(), 0) << "the saved hearts never go below 0";
    EXPECT_TRUE(World().Has<Game::Destroy>(player));

    // The health is -3, so taking 2147483647 would reach -2147483650, two below the smallest int.
    // It has to stop at -2147483648 in the first run, and the second run must leave it there.
    World().Replace<Game::DamageEvent>(player, Game::DamageEvent{std::numeric_limits<int>::max(), false, {}});
    World().Replace<Game::DamageEvent>(player, Game::DamageEvent{std::numeric_limits<int>::max(), false, {}});
    RunFixedOnce();
    World().Replace<Game::DamageEvent>(player, Game::DamageEvent{std::numeric_limits<int>::max(), false, {}});
    RunFixedOnce();
    EXPECT_EQ(World().Get<Game::Health>(player)->Amount, std::numeric_limits<int>::min()) << "saturates";
}

TEST_F(DamageAndDestruction, AContactTakesTheHitPointsLeftButNeverHeals) {
    AddFixed<Game::ContactDamageSystem>();
    Start();
    // The request equals the health left, so it brings 3 down to exactly 0. For -2 it has to be 0,
    // because a request of -2 would be subtracted and so raise the health.
    for (const auto& [health, request] : {std::pair{3, 3}, std::pair{-2, 0}}) {
        const ecs::Entity e = World().NewEntity();
        Game::CanContact contact;
        contact.CanGetDamage = true;
        World().Replace<Game::CanContact>(e, contact);
        World().GetOrAdd<Game::Health>(e)->Amount = health;
        World().AddIfAbsent<Game::Contact>(e);
        RunFixedOnce();
        ASSERT_TRUE(World().Has<Game::DamageEvent>(e));
        EXPECT_EQ(World().Get<Game::DamageEvent>(e)->Amount, request);
    }
}

TEST_F(DamageAndDestruction, ADestructibleBelowZeroHitPointsIsBrokenNotWhole) {
    AddFixed<Game::DestructibleObjectSystem>();
    Start();
    const ecs::Entity e = World().NewEntity();
    World().Replace<Game::DestructibleObject>(e, Game::DestructibleObject{});
    // Checks that the broken state covers negative health too, not just exactly 0, since damage
    // can take the health below 0.
    World().GetOrAdd<Game::Health>(e)->Amount = -1;
    World().AddIfAbsent<Game::SpriteRendererRef>(e);
    RunFixedOnce();
    EXPECT_EQ(World().Get<Game::DestructibleObject>(e)->State, Game::DestructibleState::Destruction);
    EXPECT_TRUE(World().Has<Game::Destroy>(e));
}

TEST_F(DamageAndDestruction, APickupDestroyedTwiceIsRememberedOnce) {
    AddFixed<Game::DestroySystem>();
    Start();
    const ecs::Entity bag = World().NewEntity();
    World().AddIfAbsent<Game::Bag>(bag);
    const Arvix::Core::Guid guid = Arvix::Core::Guid::NewGuid();
    // Both pickups are separate entities with the same guid, so the second one reaches the bag as
    // something it already holds. The entity must go all the same.
    for (int i = 0; i < 2; ++i) {
        const ecs::Entity pickup = Destroyable();
        World().Replace<Game::Pickup>(pickup, Game::Pickup{guid});
        World().AddIfAbsent<Game::Destroy>(pickup);
        RunFixedOnce();
        EXPECT_FALSE(World().IsAlive(pickup));
    }
    EXPECT_EQ(World().Get<Game::Bag>(bag)->BagItems->size(), 1u);
}

TEST_F(DamageAndDestruction, WithoutABagAPickupStillGoesAndTheLossIsSaidOnce) {
    // Has to exist before the steps run, or the error would not be counted.
    engine::LogCapture log;
    AddFixed<Game::DestroySystem>();
    Start();
    for (int i = 0; i < 2; ++i) {
        const ecs::Entity pickup = Destroyable();
        // A new guid each time, so the single error cannot come from seeing the same pickup twice:
        // the missing bag is reported once, not per pickup.
        World().Replace<Game::Pickup>(pickup, Game::Pickup{Arvix::Core::Guid::NewGuid()});
        World().AddIfAbsent<Game::Destroy>(pickup);
        RunFixedOnce();
        EXPECT_FALSE(World().IsAlive(pickup));
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u) << log.Joined();
}

TEST_F(DamageAndDestruction, TheAbyssSoundIsQueuedOnceAndPlayedEvenWhenTheSameStepDestroys) {
    // Loaded before the event is used; if the bank cannot be read, the test stops here and does
    // not go on to count sounds.
    ASSERT_TRUE(engine::AudioSystem::LoadBank(GAME_TEST_DATA_DIR "/Audio/bank.json"));
    const engine::EventReference fall = *engine::EventReference::Parse("aaaaaaaa-0000-0000-0000-000000000001");
    AddFixed<Game::DestroySystem>();
    Start();
    // Counts over the whole journal, so the final 1 covers both entities: none from the waiting
    // one and one from the falling one.
    const auto plays = [] {
        int n = 0;
        for (const auto& call : engine::AudioSystem::Journal()) n += call.call == "PlayOneShot";
        return n;
    };
    // Waiting for a flag that never comes: queued once, never played here, never destroyed.
    const ecs::Entity waiting = Destroyable(true);
    World().Get<Game::Destroyable>(waiting)->AbyssSoundEvent = fall;
    World().Replace<Game::Destroy>(waiting, Game::Destroy{0.0f, Arvix::Generated::ArTags::Objects_x_Abyss});
    // The Destroy request stays on the entity through all five steps, so each step has another
    // chance to queue the sound. The container must still hold a single event.
    for (int i = 0; i < 5; ++i) RunFixedOnce();
    EXPECT_TRUE(World().IsAlive(waiting));
    EXPECT_EQ(World().Get<Game::SoundEventContainer>(waiting)->SoundEvents.size(), 1u);
    // Destroyed in the step that queues it: played before the entity goes.
    const ecs::Entity falling = Destroyable(false);
    World().Get<Game::Destroyable>(falling)->AbyssSoundEvent = fall;
    World().Replace<Game::Destroy>(falling, Game::Destroy{0.0f, Arvix::Generated::ArTags::Objects_x_Abyss});
    RunFixedOnce();
    EXPECT_FALSE(World().IsAlive(falling));
    EXPECT_EQ(plays(), 1);
}

// ---- Contact tables ----

class ContactTables : public SystemTest {
protected:
    // A body-less contact-sensitive entity moving at `speed`: its hits count its own speed.
    ecs::Entity Sensitive(float speed) {
        const ecs::Entity e = World().NewEntity();
        Game::CanContact contact;
        // A hit counts from speed 1 and a load from weight 5, so Sensitive(3) reacts to hits while
        // Sensitive(0) does not.
        contact.ResponseVelocity = 1.0f;
        contact.ResponseWeight = 5.0f;
        World().Replace<Game::CanContact>(e, contact);
        World().Replace<Game::Rigidbody2DPrevVelocity>(e, Game::Rigidbody2DPrevVelocity{{speed, 0.0f}});
        return e;
    }
    // Adds to the event already on the entity if there is one, so one step can carry several
    // partners. Exit does the same.
    void Enter(ecs::Entity e, ecs::Entity other) {
        engine::Collision2D record;
        record.enabled = true;
        World().GetOrAdd<Game::CollisionEnter2DEvent>(e)->Add(other, record);
    }
    void Exit(ecs::Entity e, ecs::Entity other) { World().GetOrAdd<Game::CollisionExit2DEvent>(e)->Other.Add(other); }
    // Looks the component up on each call, so the reference is fresh after entities or components
    // were added. The entity must have a CanContact, as the pointer is not checked.
    Game::CanContact& Tables(ecs::Entity e) { return *World().Get<Game::CanContact>(e); }
};

TEST_F(ContactTables, AHitStepStillHandlesExits) {
    AddFixed<Game::DetectContactSystem>();
    Start();
    const ecs::Entity e = Sensitive(3.0f);
    const ecs::Entity light = World().NewEntity(), heavy = World().NewEntity(), striker = World().NewEntity();
    for (ecs::Entity other : {light, heavy, striker}) World().AddIfAbsent<Game::Rigidbody2DPrevVelocity>(other);
    // The weights stand for loads measured in earlier steps: 1 is under the threshold of 5 and 9
    // is over it. That difference decides what the exits below do.
    Tables(e).EntityWeight.Add(light, 1.0f);
    Tables(e).EntityWeight.Add(heavy, 9.0f);
    Enter(e, striker);
    Exit(e, light);
    Exit(e, heavy);
    RunFixedOnce();
    ASSERT_TRUE(World().Has<Game::Contact>(e));
    // The speed of 3 is over the threshold of 1, so the step produces a hit. The exits of the same
    // step must be handled regardless.
    EXPECT_FLOAT_EQ(World().Get<Game::Contact>(e)->ForceMagnitude, 3.0f);
    EXPECT_FALSE(Tables(e).EntityWeight.Contains(light)) << "left under the threshold: forgotten at once";
    ASSERT_TRUE(World().Has<Game::ContactExitCooldown>(heavy)) << "left heavy: kept for the grace time";
    // The cooldown sits on the partner that left and points back to the body that keeps the entry.
    EXPECT_EQ(World().Get<Game::ContactExitCooldown>(heavy)->Contact, e);
}

TEST_F(ContactTables, DeadPartnersAreForgotten) {
    AddFixed<Game::DetectContactSystem>();
    Start();
    const ecs::Entity e = Sensitive(0.0f);
    const ecs::Entity gone = World().NewEntity();
    World().AddIfAbsent<Game::Rigidbody2DPrevVelocity>(gone);
    // 50 is far over the threshold and no exit event is sent, so neither the load nor a missing
    // exit may keep an entry whose entity is dead.
    Tables(e).EntityWeight.Add(gone, 50.0f);
    Tables(e).EntityPressure.Add(gone, 50.0f);
    World().DelEntity(gone);
    RunFixedOnce();
    EXPECT_TRUE(Tables(e).EntityWeight.Empty());
    EXPECT_TRUE(Tables(e).EntityPressure.Empty());
}

// One body leaving two loaded partners in one step keeps a grace time for each, and both forget
// it when that time is over.
TEST_F(ContactTables, TwoExitsInOneStepEachKeepTheirGraceTime) {
    AddFixed<Game::DetectContactSystem>();
    AddFrame<Game::ContactExitCooldownSystem>();
    Start();
    const ecs::Entity a = Sensitive(0.0f), b = Sensitive(0.0f);
    const ecs::Entity leaver = World().NewEntity();
    World().AddIfAbsent<Game::Rigidbody2DPrevVelocity>(leaver);
    for (ecs::Entity partner : {a, b}) {
        Tables(partner).EntityWeight.Add(leaver, 9.0f);
        Exit(partner, leaver);
    }
    RunFixedOnce();
    // No one-frame removal is registered in this test, so the exits would still be there in a
    // later fixed step and be read as new ones.
    World().Del<Game::CollisionExit2DEvent>(a);
    World().Del<Game::CollisionExit2DEvent>(b);
    // One component on the leaver has to hold both partners; if the second exit replaced the
    // first, Holds(a) would fail. The pointer is not used again once frames run.
    const Game::ContactExitCooldown* cooldown = World().Get<Game::ContactExitCooldown>(leaver);
    ASSERT_NE(cooldown, nullptr);
    EXPECT_TRUE(cooldown->Holds(a));
    EXPECT_TRUE(cooldown->Holds(b));
    // 10 frames must stay under 0.3 s and 30 must reach it, so the checks hold for frames from 10
    // ms to just under 30 ms.
    RunFrames(10);
    EXPECT_TRUE(Tables(a).EntityWeight.Contains(leaver)) << "still within 0.3 s";
    RunFrames(20);
    EXPECT_FALSE(Tables(a).EntityWeight.Contains(leaver));
    EXPECT_FALSE(Tables(b).EntityWeight.Contains(leaver));
    EXPECT_FALSE(World().Has<Game::ContactExitCooldown>(leaver));
}

// ---- Weight and side pressure on real bodies ----

// A kinematic block that senses loads, and boxes that the simulation rests on it or presses
// against it. Hits are switched off (no impact reaches the speed), so every Contact seen here is
// a weight or a pressure one.
class LoadDetection : public sensing_test::SensingTest {
protected:
    // The order matters: the classification tags are set first, detection reads them, and the
    // probe then counts the Contact before it is removed at the end of the step. The velocities
    // are stored last, so detection works with those of the step before.
    void StartSensing() {
        AddFixed<Game::CollisionsPhysicsSystem>();
        AddFixed<Game::DetectContactSystem>();
        AddProbe().onRun = [this] {
            // A force acts for one simulation step only, so a steady push has to be applied again
            // in each step.
            for (auto& [body, force] : pushes) body->AddForce(force);
            // Adds 1 for a step that has a Contact, so a steady load that reported in every step
            // would show up as a count near 40.
            contacts += World().Has<Game::Contact>(block);
        };
        AddFixed<Game::Rigidbody2DPrevVelocitySystem>();
        fixed->OneFrame<Game::CollisionEnter2DEvent>()
            .OneFrame<Game::CollisionExit2DEvent>()
            .OneFrame<Game::AnyOppositeSideCollision>()
            .OneFrame<Game::AnyOppositeCollision>()
            .OneFrame<Game::Contact>();
        Start();
    }
    // The sensing block, 2 wide and 1 high, its top at y 0.5.
    void Block(float weight, float pressure) {
        engine::GameObject* object = Ground({0, 0}, {2, 1}, 0.0f, "Block");
        // Kinematic, so neither gravity nor the boxes move it, and the loads on it stay steady.
        object->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
        WithBody(object);
        object->AddComponent<Game::Collision2DAuthoring>();
        object->AddComponent<Game::CollisionDetectionAuthoring>()->Set(static_cast<Game::Physics2DCollision>(0xFFFE));
        block = Convert(object);
        Game::CanContact canContact;
        canContact.ResponseVelocity = 1000.0f;
        canContact.ResponseWeight = weight;
        canContact.ResponsePressure = pressure;
        // Written after Convert because it needs the entity. The thresholds have to be in place
        // before the first step measures a load.
        World().Replace<Game::CanContact>(block, canContact);
    }
    // A dynamic box of the given mass (a unit box weighs about 9.8 units of impulse per second).
    engine::Rigidbody2D* Box(engine::Vector2 at, float mass, bool floating = false) {
        // The box is 0.8 wide and high. Centred at y 0.9 its lower edge is at 0.5, right on the
        // block's top; centred at x -1.4 its right edge is at -1, right on the block's left side.
        // It therefore starts in contact without an impact.
        engine::GameObject* object = engine::GameObject::Create("Box");
        object->transform()->SetPosition({at.x, at.y, 0.0f});
        auto* body = object->AddComponent<engine::Rigidbody2D>();
        body->SetMass(mass);
        if (floating) body->SetGravityScale(0.0f);
        object->AddComponent<engine::BoxCollider2D>()->SetSize({0.8f, 0.8f});
        WithBody(object);
        Convert(object);
        return body;
    }
    Game::CanContact& Tables() { return *World().Get<Game::CanContact>(block); }

    ecs::Entity block;
    // Runs on through a whole test and is not reset between phases, so later expectations include
    // the earlier contacts.
    int contacts = 0;
    // Applied in each step until the list is replaced. The bodies belong to their game objects and
    // must stay alive while they are listed.
    std::vector<std::pair<engine::Rigidbody2D*, engine::Vector2>> pushes;
};

TEST_F(LoadDetection, AHeavyLoadCountsOnceAndALightOneNever) {
    Block(15.0f, 0.0f);
    StartSensing();
    // Covers x -0.9 to -0.1, and the second box 0.1 to 0.9, so they rest side by side without
    // touching and each gets its own entry.
    Box({-0.5f, 0.9f}, 1.0f);
    RunSteps(40);
    EXPECT_EQ(contacts, 0) << "about 9.8 on the block is below 15";
    ASSERT_EQ(Tables().EntityWeight.Count(), 1) << "the light box is measured all the same";

    // A second box pressing gives the total 15 is measured against, however small its own share.
    Box({0.5f, 0.9f}, 1.0f);
    RunSteps(40);
    // Together the boxes weigh about 19.6, which passes 15, although the new one alone adds only
    // about 9.8.
    EXPECT_EQ(contacts, 1) << "one Contact when the second load arrives, none for the steady load after it";
    EXPECT_EQ(Tables().EntityWeight.Count(), 2);
}

// Boxes stacked on the one box that touches the block load it through that box: the one entry
// grows, and counts again only once it has grown by the threshold.
TEST_F(LoadDetection, ALoadThatGrowsByTheThresholdCountsAgain) {
    Block(15.0f, 0.0f);
    StartSensing();
    Box({0.0f, 0.9f}, 2.0f);
    RunSteps(40);
    EXPECT_EQ(contacts, 1) << "about 19.6 reaches 15 once";
    // Rests on the first box, whose top is at 1.3, and does not touch the block itself. The entry
    // goes from about 19.6 to 39.2.
    Box({0.0f, 1.7f}, 2.0f);
    RunSteps(40);
    EXPECT_EQ(contacts, 2) << "about 19.6 more is more than the 15 the one entry must grow by";
    Box({0.0f, 2.5f}, 1.0f);
    RunSteps(40);
    // The last Contact came at about 39.2, so the next needs about 54.2. The third box brings the
    // load only to about 49.
    EXPECT_EQ(contacts, 2) << "about 9.8 more is not";
    EXPECT_EQ(Tables().EntityWeight.Count(), 1);
}

TEST_F(LoadDetection, SidePressureNeedsBothSidesAndCountsOnce) {
    Block(0.0f, 10.0f);
    StartSensing();
    engine::Rigidbody2D* left = Box({-1.4f, 0.0f}, 1.0f, true);
    RunSteps(2);
    // 20 is twice the threshold, so the missing Contact is due to the empty right side and not to
    // a weak push.
    pushes = {{left, {20.0f, 0.0f}}};
    RunSteps(40);
    EXPECT_EQ(contacts, 0) << "pushed from one side only, the block is not squeezed";
    EXPECT_TRUE(Tables().EntityPressure.Empty()) << "and its pressure entries are cleared";

    engine::Rigidbody2D* right = Box({1.4f, 0.0f}, 1.0f, true);
    // Replaces the earlier push of 20. Neither side reaches 10 with its 6, so the Contact shows
    // that both sides are added up, and the 40 steps show that a steady squeeze counts once.
    pushes = {{left, {6.0f, 0.0f}}, {right, {-6.0f, 0.0f}}};
    RunSteps(40);
    EXPECT_EQ(contacts, 1) << "about 6 from each side make 12, at least 10";
}

} // namespace
