/*
 * Checks how 2D contact callbacks become enter, stay and exit records on entities.
 * ContactProviders moves bodies through real physics steps, while ProviderCallbacks calls the
 * provider methods directly. Enter and exit records last until EndRun drops them as one-frame
 * components; the stay record is kept up by the providers and goes when its last partner leaves.
 * Tests therefore read enter and exit records between RunFrames and EndRun. A first frame has to
 * pass before contacts are tested, since it creates the entities.
 */
#include "Support/EngineTest.h"

#include <chrono>
#include <memory>
#include <tuple>
#include <vector>

#include <gmock/gmock.h>

#include "Arvix/Core/ArDebug.h"
#include "Arvix/ECS/ArAuthoring.h"
#include "Arvix/ECS/ArEntity.h"
#include "Arvix/ECS/EcsFixtures.h"
#include "Ecs/Systems.h"
#include "Engine/Core/Log.h"
#include "Engine/Loop/Clock.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/ObjectSystem.h"
#include "Engine/Physics/BoxCollider2D.h"
#include "Engine/Physics/CircleCollider2D.h"
#include "Engine/Physics/Collision2D.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Game/Authoring/ArCollision2DProvider.h"
#include "Game/Authoring/ArTrigger2DProvider.h"
#include "Game/Authoring/ContactAndAnimationTypes.h"
#include "Game/Components/CollisionEnter2DEvent.h"
#include "Game/Components/CollisionExit2DEvent.h"
#include "Game/Components/CollisionStay2DEvent.h"
#include "Game/Components/TriggerEnter2DEvent.h"
#include "Game/Components/TriggerExit2DEvent.h"
#include "Game/Components/TriggerStay2DEvent.h"

namespace {

using namespace Game;
using engine::GameObject;
using testing::ElementsAre;
using testing::IsEmpty;

// Hands the entity to both providers, as the scene's contact converters do.
class ProvidersAuthoring : public engine::ComponentOf<ProvidersAuthoring, Arvix::ECS::ArAuthoring<>> {
public:
    void Setup(ecs::Entity& entity) override {
        // Each provider needs the entity handed to it. One that was added without Setup logs an
        // error when a callback arrives and writes nothing.
        gameObject()->AddComponent<ArCollision2DProvider>()->Setup(entity);
        gameObject()->AddComponent<ArTrigger2DProvider>()->Setup(entity);
    }
};

// Copies the partners out in stored order. A missing record and a record with no partners both
// give an empty vector, so tests that mean "no record" ask Has instead.
template <class R>
std::vector<ecs::Entity> Others(ecs::World& world, ecs::Entity e) {
    const R* record = world.Get<R>(e);
    return record ? std::vector<ecs::Entity>(record->Other.begin(), record->Other.end()) : std::vector<ecs::Entity>{};
}

class ContactProviders : public testing_support::EngineTest {
protected:
    static void SetUpTestSuite() {
        ecs_fixtures::RegisterFixtureTypes();
        RegisterContactAndAnimationTypes();
    }
    void SetUp() override {
        EngineTest::SetUp();
        // One fixed step per frame.
        engine::Clock::UseVirtual(std::chrono::milliseconds(20));
        // The switch is static and would carry over into later tests, so TearDown turns it off
        // again.
        Arvix::Core::ArDebug::SetDebug(true);
        root = GameObject::Create("Context")->AddComponent<ecs_fixtures::EcsRoot>();
    }
    void TearDown() override {
        // The systems were built on a world that the root holds, so they go before the base takes
        // the engine down.
        oneFrames.reset();
        EngineTest::TearDown();
        Arvix::Core::ArDebug::SetDebug(false);
    }
    ecs::World& World() { return root->worlds.Default(); }

    static GameObject* Object(const char* name, engine::Vector2 at, bool converted) {
        GameObject* object = GameObject::Create(name);
        object->transform()->SetPosition({at.x, at.y, 0.0f});
        // Without these two components the object still collides but has no entity, which is what
        // PartnersWithoutAnEntityProduceNothing relies on.
        if (converted) {
            object->AddComponent<Arvix::ECS::ArEntity>();
            object->AddComponent<ProvidersAuthoring>();
        }
        return object;
    }
    // A weightless dynamic ball that a test moves around.
    static engine::Rigidbody2D* Ball(const char* name, engine::Vector2 at, bool converted = true) {
        GameObject* object = Object(name, at, converted);
        auto* body = object->AddComponent<engine::Rigidbody2D>();
        body->SetGravityScale(0.0f);
        object->AddComponent<engine::CircleCollider2D>()->SetRadius(0.5f);
        return body;
    }
    // A static 4x1 box with its top at y = 0.
    static GameObject* Zone(const char* name, bool trigger, bool converted = true) {
        // Centred at y = -0.5 with a height of 1, the box spans -1 to 0, and its width of 4 spans
        // -2 to 2.
        GameObject* object = Object(name, {0.0f, -0.5f}, converted);
        auto* box = object->AddComponent<engine::BoxCollider2D>();
        box->SetSize({4.0f, 1.0f});
        box->SetIsTrigger(trigger);
        return object;
    }
    // For converted objects alone: a plain one has no ArEntity to fetch. The entity is there once
    // a frame has run.
    static ecs::Entity EntityOf(const GameObject* object) {
        return object->GetComponent<Arvix::ECS::ArEntity>()->Entity();
    }
    // One simulation step followed by the end of the physics-step list, which drops the
    // one-frame records.
    void StepAndEndRun() {
        RunFrames(1);
        EndRun();
    }
    void EndRun() {
        // Built at the first call and then reused, so a test that never ends a run does without
        // it.
        if (!oneFrames) {
            oneFrames = std::make_unique<ecs::Systems>(World());
            // The two stay types are left out on purpose. Listed here, they would vanish after
            // each step, and nobody could see who is still inside.
            oneFrames->OneFrame<TriggerEnter2DEvent>()
                .OneFrame<TriggerExit2DEvent>()
                .OneFrame<CollisionEnter2DEvent>()
                .OneFrame<CollisionExit2DEvent>();
            oneFrames->ProcessInjects();
            oneFrames->Init();
        }
        oneFrames->Run();
    }

    ecs_fixtures::EcsRoot* root = nullptr;
    std::unique_ptr<ecs::Systems> oneFrames;
};

TEST_F(ContactProviders, SolidContactGoesEnterStayExitOnBothSides) {
    GameObject* floor = Zone("Floor", false);
    engine::Rigidbody2D* ball = Ball("Ball", {0.0f, 3.0f});
    RunFrames(1); // converts
    const ecs::Entity f = EntityOf(floor), b = EntityOf(ball->gameObject());
    ASSERT_TRUE(World().IsAlive(f));
    ASSERT_TRUE(World().IsAlive(b));

    // With a radius of 0.5 the ball reaches down to -0.05, just into the floor, whose top is at 0.
    ball->SetPosition({0.0f, 0.45f});
    RunFrames(1);
    // The same checks from both sides: the floor's record names the ball, and the ball's names the
    // floor.
    for (auto [self, other, partner] : {std::tuple{f, b, ball->gameObject()}, std::tuple{b, f, floor}}) {
        const auto* enter = World().Get<CollisionEnter2DEvent>(self);
        ASSERT_NE(enter, nullptr);
        EXPECT_THAT(Others<CollisionEnter2DEvent>(World(), self), ElementsAre(other));
        ASSERT_EQ(enter->Collision2Ds.size(), 1u);
        EXPECT_EQ(enter->Collision2Ds[0].gameObject.get(), partner);
        // The first step of a contact reports enter alone; stay begins with the next one.
        EXPECT_FALSE(World().Has<CollisionStay2DEvent>(self));
    }
    EndRun();

    // Several steps show that the stay record holds the partner once and does not grow with each
    // report.
    for (int step = 0; step < 3; ++step) {
        StepAndEndRun();
        EXPECT_THAT(Others<CollisionStay2DEvent>(World(), f), ElementsAre(b)) << step;
        EXPECT_THAT(Others<CollisionStay2DEvent>(World(), b), ElementsAre(f)) << step;
    }
    EXPECT_FALSE(World().Has<CollisionEnter2DEvent>(f));

    ball->SetPosition({0.0f, 3.0f});
    // Not StepAndEndRun, which would drop the exit record before it could be read.
    RunFrames(1);
    EXPECT_THAT(Others<CollisionExit2DEvent>(World(), f), ElementsAre(b));
    EXPECT_THAT(Others<CollisionExit2DEvent>(World(), b), ElementsAre(f));
    EXPECT_FALSE(World().Has<CollisionStay2DEvent>(f)) << "the stay record goes with its last entity";
    EXPECT_FALSE(World().Has<CollisionStay2DEvent>(b));
    EndRun();
    // Another step with the ball away must not report the exit again.
    RunFrames(1);
    EXPECT_FALSE(World().Has<CollisionExit2DEvent>(f));
}

TEST_F(ContactProviders, ACopyOfAConvertedObjectReportsOnlyForItsOwnEntity) {
    GameObject* floor = Zone("Floor", false);
    engine::Rigidbody2D* ball = Ball("Ball", {0.0f, 3.0f});
    RunFrames(1); // converts
    // Copied after conversion, when the ball already carries its providers. The size checks below
    // make sure that the copy ends up with one of each, not with a second pair from its own
    // conversion.
    GameObject* copy = engine::Instantiate(ball->gameObject());
    copy->transform()->SetPosition({0.0f, 0.45f, 0.0f});
    engine::LogCapture log;
    // One frame does both: the copy is converted, and its overlap with the floor is reported to
    // the new entity.
    RunFrames(1);
    ASSERT_EQ(copy->GetComponents<ArCollision2DProvider>().size(), 1u);
    ASSERT_EQ(copy->GetComponents<ArTrigger2DProvider>().size(), 1u);
    const ecs::Entity c = EntityOf(copy);
    // A provider still holding the ball's entity would write the copy's contacts to the wrong
    // place.
    EXPECT_EQ(copy->GetComponent<ArCollision2DProvider>()->Entity(), c);
    EXPECT_THAT(Others<CollisionEnter2DEvent>(World(), c), ElementsAre(EntityOf(floor)));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0u) << log.Joined();
}

TEST_F(ContactProviders, PartnersWithoutAnEntityProduceNothing) {
    GameObject* floor = Zone("Floor", false, /*converted=*/false);
    GameObject* trigger = Zone("Trigger", true, /*converted=*/false);
    // Moved aside to span 8 to 12, clear of the floor's -2 to 2, so that each ball meets one
    // partner.
    trigger->transform()->SetPosition({10.0f, -0.5f, 0.0f});
    engine::Rigidbody2D* ball = Ball("Ball", {0.0f, 3.0f});
    engine::Rigidbody2D* ghost = Ball("Ghost", {10.0f, 3.0f});
    RunFrames(1);
    const ecs::Entity b = EntityOf(ball->gameObject()), g = EntityOf(ghost->gameObject());
    (void)floor;

    ball->SetPosition({0.0f, 0.45f});
    ghost->SetPosition({10.0f, 0.0f});
    // Enough steps for enter and stay, with leaving below for exit. EndRun is not called, so an
    // exit record would still be there for the checks.
    for (int step = 0; step < 3; ++step) RunFrames(1);
    ball->SetPosition({0.0f, 3.0f});
    ghost->SetPosition({10.0f, 3.0f});
    RunFrames(1);
    for (ecs::Entity e : {b, g}) {
        EXPECT_FALSE(World().Has<CollisionEnter2DEvent>(e));
        EXPECT_FALSE(World().Has<CollisionStay2DEvent>(e));
        EXPECT_FALSE(World().Has<CollisionExit2DEvent>(e));
        EXPECT_FALSE(World().Has<TriggerEnter2DEvent>(e));
        EXPECT_FALSE(World().Has<TriggerStay2DEvent>(e));
        EXPECT_FALSE(World().Has<TriggerExit2DEvent>(e));
    }
}

TEST_F(ContactProviders, TriggerStayKeepsEveryoneInsideUntilEachLeaves) {
    GameObject* zone = Zone("Zone", true);
    // At x = -1 and x = 1 with radius 0.5 the balls stay inside the zone's -2 to 2 and never touch
    // each other, so the zone is the sole partner of both.
    engine::Rigidbody2D* first = Ball("First", {-1.0f, 3.0f});
    engine::Rigidbody2D* second = Ball("Second", {1.0f, 3.0f});
    RunFrames(1);
    const ecs::Entity z = EntityOf(zone), a = EntityOf(first->gameObject()), c = EntityOf(second->gameObject());

    first->SetPosition({-1.0f, -0.5f});
    StepAndEndRun();
    // The second ball comes one step later. After that step it has just entered, and the third
    // step adds it to the stay record behind the first, giving the order a, c.
    second->SetPosition({1.0f, -0.5f});
    StepAndEndRun();
    StepAndEndRun();
    EXPECT_THAT(Others<TriggerStay2DEvent>(World(), z), ElementsAre(a, c)) << "arrival order";
    EXPECT_THAT(Others<TriggerStay2DEvent>(World(), a), ElementsAre(z)) << "the body sees the trigger too";

    first->SetPosition({-1.0f, 3.0f});
    RunFrames(1);
    EXPECT_THAT(Others<TriggerExit2DEvent>(World(), z), ElementsAre(a));
    // Just the ball that left is taken out; the other keeps its place in the record.
    EXPECT_THAT(Others<TriggerStay2DEvent>(World(), z), ElementsAre(c));
    EndRun();

    second->SetPosition({1.0f, 3.0f});
    RunFrames(1);
    EXPECT_THAT(Others<TriggerExit2DEvent>(World(), z), ElementsAre(c));
    EXPECT_FALSE(World().Has<TriggerStay2DEvent>(z));
}

// Callbacks driven by hand, for orders a real step does not produce on demand.
class ProviderCallbacks : public ContactProviders {
protected:
    // The three objects share one position but have no colliders, so the frame here reports no
    // contacts and every record in these tests comes from a call by hand.
    void SetUp() override {
        ContactProviders::SetUp();
        self = Object("Self", {0, 0}, true);
        a = Object("A", {0, 0}, true);
        b = Object("B", {0, 0}, true);
        RunFrames(1);
        s = EntityOf(self);
        // Fetched after the frame, because the providers are added during conversion.
        collisions = self->GetComponent<ArCollision2DProvider>();
        triggers = self->GetComponent<ArTrigger2DProvider>();
    }
    // Builds a report about partner. The tag is stored as the x velocity, so a test can tell which
    // of several reports a record kept.
    static engine::Collision2D With(GameObject* partner, float tag) {
        engine::Collision2D c;
        c.gameObject = partner;
        c.relativeVelocity = {tag, 0.0f};
        return c;
    }

    GameObject *self = nullptr, *a = nullptr, *b = nullptr;
    ecs::Entity s;
    ArCollision2DProvider* collisions = nullptr;
    ArTrigger2DProvider* triggers = nullptr;
};

TEST_F(ProviderCallbacks, StayDropsThePartnersOwnEnterRecord) {
    // Enter first holds A and B with tags 1 and 2. A's stay report then takes out A's entity
    // together with its collision, so that the two lists still match entry by entry: B is left
    // with tag 2.
    collisions->OnCollisionEnter2D(With(a, 1));
    collisions->OnCollisionEnter2D(With(b, 2));
    collisions->OnCollisionEnter2D(With(b, 3)); // a second collider of B: ignored
    // The stay report carries a new record, not the one stored at enter.
    collisions->OnCollisionStay2D(With(a, 4));

    const auto* enter = World().Get<CollisionEnter2DEvent>(s);
    ASSERT_NE(enter, nullptr);
    EXPECT_THAT(Others<CollisionEnter2DEvent>(World(), s), ElementsAre(EntityOf(b)));
    ASSERT_EQ(enter->Collision2Ds.size(), 1u);
    EXPECT_EQ(enter->Collision2Ds[0].gameObject.get(), b);
    EXPECT_EQ(enter->Collision2Ds[0].relativeVelocity.x, 2.0f) << "B's first record";
    EXPECT_THAT(Others<CollisionStay2DEvent>(World(), s), ElementsAre(EntityOf(a)));

    collisions->OnCollisionStay2D(With(b, 5));
    EXPECT_FALSE(World().Has<CollisionEnter2DEvent>(s)) << "emptied enter record is deleted";
}

TEST_F(ProviderCallbacks, LeavingAndReturningWithinOneStepEndsEntered) {
    // The partner moves from enter to stay to exit, and the last call brings it back to enter.
    // Each step must clear it from the record it was in, or the entity would be both entering and
    // leaving.
    collisions->OnCollisionEnter2D(With(a, 1));
    collisions->OnCollisionStay2D(With(a, 1));
    collisions->OnCollisionExit2D(With(a, 1));
    collisions->OnCollisionEnter2D(With(a, 2));
    EXPECT_THAT(Others<CollisionEnter2DEvent>(World(), s), ElementsAre(EntityOf(a)));
    EXPECT_FALSE(World().Has<CollisionExit2DEvent>(s));
    EXPECT_FALSE(World().Has<CollisionStay2DEvent>(s));

    engine::Collider2D* collider = a->AddComponent<engine::CircleCollider2D>();
    triggers->OnTriggerEnter2D(*collider);
    triggers->OnTriggerStay2D(*collider);
    // Exit takes a pointer where enter and stay take a reference, because the collider may be gone
    // by then.
    triggers->OnTriggerExit2D(collider);
    triggers->OnTriggerEnter2D(*collider);
    EXPECT_THAT(Others<TriggerEnter2DEvent>(World(), s), ElementsAre(EntityOf(a)));
    EXPECT_FALSE(World().Has<TriggerExit2DEvent>(s));
    EXPECT_FALSE(World().Has<TriggerStay2DEvent>(s));
    // A collider gone before its exit report names nobody.
    triggers->OnTriggerExit2D(nullptr);
    EXPECT_FALSE(World().Has<TriggerExit2DEvent>(s));
}

// A destroyed partner's exit names nobody: its dead handle must still leave the stay and enter
// records, or it would stay there for ever; the living partners stay.
TEST_F(ProviderCallbacks, AnExitWithNoPartnerDropsEveryDeadHandle) {
    engine::Collider2D* colliderA = a->AddComponent<engine::CircleCollider2D>();
    engine::Collider2D* colliderB = b->AddComponent<engine::CircleCollider2D>();
    // A is brought as far as the stay records while B remains in the enter records, for collisions
    // and triggers alike, so both kinds of record get a handle to clean up.
    collisions->OnCollisionEnter2D(With(a, 1));
    collisions->OnCollisionStay2D(With(a, 1));
    collisions->OnCollisionEnter2D(With(b, 2));
    triggers->OnTriggerEnter2D(*colliderA);
    triggers->OnTriggerStay2D(*colliderA);
    triggers->OnTriggerEnter2D(*colliderB);
    const ecs::Entity aEntity = EntityOf(a), bEntity = EntityOf(b);

    // Only the entity is deleted and the object stays, so the providers have to go by whether the
    // stored handle is alive.
    World().DelEntity(aEntity);
    // An empty Collision2D has no partner object, like the null collider below.
    collisions->OnCollisionExit2D(engine::Collision2D{});
    triggers->OnTriggerExit2D(nullptr);
    EXPECT_FALSE(World().Has<CollisionStay2DEvent>(s)) << "the dead handle left the stay record";
    EXPECT_FALSE(World().Has<TriggerStay2DEvent>(s));
    EXPECT_THAT(Others<CollisionEnter2DEvent>(World(), s), ElementsAre(bEntity)) << "the living partner stays";
    EXPECT_THAT(Others<TriggerEnter2DEvent>(World(), s), ElementsAre(bEntity));
    EXPECT_FALSE(World().Has<CollisionExit2DEvent>(s)) << "nobody is named as leaving";

    // Now the dead handle sits in the enter records, and once it is dropped they are empty and
    // must go as well.
    World().DelEntity(bEntity);
    collisions->OnCollisionExit2D(engine::Collision2D{});
    triggers->OnTriggerExit2D(nullptr);
    EXPECT_FALSE(World().Has<CollisionEnter2DEvent>(s));
    EXPECT_FALSE(World().Has<TriggerEnter2DEvent>(s));
}

TEST_F(ProviderCallbacks, ARecordAddedAgainStartsEmpty) {
    collisions->OnCollisionEnter2D(With(a, 1));
    // Removes the record as the end of a run would. If its storage is used again for the next one,
    // A and its collision must not show up there.
    World().Del<CollisionEnter2DEvent>(s);
    collisions->OnCollisionEnter2D(With(b, 2));
    const auto* enter = World().Get<CollisionEnter2DEvent>(s);
    ASSERT_NE(enter, nullptr);
    EXPECT_THAT(Others<CollisionEnter2DEvent>(World(), s), ElementsAre(EntityOf(b)));
    EXPECT_EQ(enter->Collision2Ds.size(), 1u);
}

TEST_F(ProviderCallbacks, NullOrDeadOwnEntityWritesNothing) {
    GameObject* loose = GameObject::Create("Loose");
    // Added without a call to Setup, so both providers hold a null entity.
    auto* unset = loose->AddComponent<ArCollision2DProvider>();
    auto* unsetTrigger = loose->AddComponent<ArTrigger2DProvider>();
    engine::Collider2D* collider = a->AddComponent<engine::CircleCollider2D>();
    {
        // The block ends this capture before the second one starts, which keeps the two error
        // counts apart.
        engine::LogCapture log;
        unset->OnCollisionEnter2D(With(a, 1));
        unsetTrigger->OnTriggerStay2D(*collider);
        // One error for each of the two calls.
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u) << log.Joined();
        EXPECT_TRUE(log.Contains("Entity is null", engine::LogLevel::Error));
    }

    // A dead entity is treated differently from a null one: the callbacks write nothing and log no
    // error, since contacts can still arrive after an entity is deleted.
    World().DelEntity(s);
    engine::LogCapture log;
    collisions->OnCollisionEnter2D(With(a, 1));
    collisions->OnCollisionStay2D(With(a, 1));
    triggers->OnTriggerEnter2D(*collider);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << log.Joined();
    EXPECT_FALSE(World().IsAlive(s)) << "no component revived the handle";
}

} // namespace
