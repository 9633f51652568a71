/*
 * Checks which collision and trigger callbacks a step delivers, to whom, in what order and with
 * what data. Recorder components append a line of receiver, hook and partner to a shared event
 * list; tests change the scene between steps and compare the lines one step produced. A table of
 * scripted sequences runs once with a solid zone and once with a trigger, and separate tests cover
 * record contents, group order, ignored pairs, throwing handlers and receivers that come and go.
 * The last test damages the world's internal indices on purpose and expects validation to name the
 * damaged one.
 */
#include <functional>
#include <ostream>

#include "Engine/Physics/Internal/WorldImpl.h"
#include "Engine/Physics/PolygonCollider2D.h"
#include "PhysicsTestSupport.h"

namespace physics_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Events = std::vector<std::string>;

// Build must run before Touch, Part or any use of zone and ball, which are null until then. The
// members are public because the functions in the sequence table reach them from outside the
// class. Both recorders write to the same list, so the order of its lines is the order of delivery
// across objects.
class CallbackTest : public PhysicsTest {
public:
    // A static zone with its top at y = 0 and a weightless ball that a test moves in and out.
    template <class... Before>
    void Build(bool trigger) {
        zone = Ground("Zone", {0.0f, -0.5f}, {4.0f, 1.0f});
        zone->SetIsTrigger(trigger);
        (zone->gameObject()->AddComponent<Before>(), ...);
        // The Before components are added ahead of the recorder, so a test can place a misbehaving
        // handler in front of one that has to be reached.
        zone->gameObject()->AddComponent<Recorder>(&events);
        ball = Ball("Ball", {0.0f, 3.0f});
        ball->SetGravityScale(0.0f);
        ball->gameObject()->AddComponent<Recorder>(&events);
    }
    // At y = 0.5 the ball's lowest point is at y = 0, exactly the zone's top; at y = 3 there is a
    // wide gap. Both calls only move the body, and the contact changes in the following step.
    void Touch() { ball->SetPosition({0.0f, 0.5f}); }
    void Part() { ball->SetPosition({0.0f, 3.0f}); }
    Events StepEvents() {
        // Clearing first limits the result to this step. The enter events of a setup step would
        // otherwise show up in later comparisons.
        events.clear();
        Step();
        return events;
    }

    Events events;
    BoxCollider2D* zone = nullptr;
    Rigidbody2D* ball = nullptr;
};

struct SequenceCase {
    const char* name;
    // Runs before step n (0-based); the ball starts apart from the zone.
    std::function<void(CallbackTest&, int)> act;
    // Hooks (without "Collision"/"Trigger") the zone and the ball get in each step.
    std::vector<std::vector<std::string>> zoneHooks;
    // Read with the same step index as zoneHooks, whose length sets how many steps run, so it
    // needs an entry for each of them, even an empty one.
    std::vector<std::vector<std::string>> ballHooks;
};

// Test names then show the case, not its bytes (which hold addresses and change between runs).
void PrintTo(const SequenceCase& c, std::ostream* os) { *os << c.name; }

// Keeps the lines of one receiver and one kind and cuts out the hook name. For "Zone
// CollisionEnter Ball" the prefix "Zone Collision" has 14 characters and the next space is at 19,
// so five characters, "Enter", remain. The partner's name is dropped, and the order of events is
// kept.
std::vector<std::string> Hooks(const Events& events, const std::string& receiver, bool trigger) {
    std::vector<std::string> out;
    std::string prefix = receiver + (trigger ? " Trigger" : " Collision");
    for (const std::string& e : events)
        if (e.rfind(prefix, 0) == 0) out.push_back(e.substr(prefix.size(), e.find(' ', prefix.size()) - prefix.size()));
    return out;
}

const SequenceCase kSequences[] = {
    {"TouchRestPart",
     [](CallbackTest& t, int step) {
         if (step == 0) t.Touch();
         // The step that first sees the ball apart reports the exit in place of a stay, and the
         // one after it reports nothing.
         if (step == 3) t.Part();
     },
     {{"Enter"}, {"Stay"}, {"Stay"}, {"Exit"}, {}},
     {{"Enter"}, {"Stay"}, {"Stay"}, {"Exit"}, {}}},
    {"TouchForOneStep",
     [](CallbackTest& t, int step) {
         if (step == 0) t.Touch();
         if (step == 1) t.Part();
     },
     {{"Enter"}, {"Exit"}, {}},
     {{"Enter"}, {"Exit"}, {}}},
    {"TouchAndPartBetweenSteps",
     [](CallbackTest& t, int step) {
         // Contacts are determined by the step, so a touch that begins and ends between two steps
         // leaves no trace.
         if (step == 1) {
             t.Touch();
             t.Part();
         }
     },
     {{}, {}, {}},
     {{}, {}, {}}},
    {"DisableCollider",
     [](CallbackTest& t, int step) {
         if (step == 0) t.Touch();
         // Only the collider goes away. The ball's object and recorder stay active, so both sides
         // hear the exit.
         if (step == 2) t.ball->GetComponent<Collider2D>()->SetEnabled(false);
     },
     {{"Enter"}, {"Stay"}, {"Exit"}, {}},
     {{"Enter"}, {"Stay"}, {"Exit"}, {}}},
    {"DisableAndEnableBeforeTheStep",
     [](CallbackTest& t, int step) {
         if (step == 0) t.Touch();
         // The position never changes, but switching the collider off ends the old touch. The next
         // step reports that end and the new beginning together, exit first.
         if (step == 2) {
             t.ball->GetComponent<Collider2D>()->SetEnabled(false);
             t.ball->GetComponent<Collider2D>()->SetEnabled(true);
         }
     },
     {{"Enter"}, {"Stay"}, {"Exit", "Enter"}, {"Stay"}},
     {{"Enter"}, {"Stay"}, {"Exit", "Enter"}, {"Stay"}}},
    {"BodyNotSimulated",
     [](CallbackTest& t, int step) {
         if (step == 0) t.Touch();
         // The body leaves the simulation while its object stays active, so the ball still
         // receives its own exit, unlike in the deactivation case below.
         if (step == 2) t.ball->SetSimulated(false);
     },
     {{"Enter"}, {"Stay"}, {"Exit"}, {}},
     {{"Enter"}, {"Stay"}, {"Exit"}, {}}},
    {"ObjectDeactivated",
     [](CallbackTest& t, int step) {
         if (step == 0) t.Touch();
         if (step == 2) t.ball->gameObject()->SetActive(false);
     },
     // The ball's own receivers are inactive: only the zone hears of it.
     {{"Enter"}, {"Stay"}, {"Exit"}, {}},
     {{"Enter"}, {"Stay"}, {}, {}}},
    {"ObjectDestroyed",
     [](CallbackTest& t, int step) {
         if (step == 0) t.Touch();
         // The zone is still told that the touch ended, but the ball's recorder is destroyed with
         // its object and hears nothing.
         if (step == 2) Destroy(t.ball->gameObject());
     },
     {{"Enter"}, {"Stay"}, {"Exit"}, {}},
     {{"Enter"}, {"Stay"}, {}, {}}},
};

// Combines the eight sequences with both values of the trigger flag, which gives sixteen tests.
class CallbackSequenceTest : public CallbackTest,
                             public ::testing::WithParamInterface<std::tuple<SequenceCase, bool>> {};

TEST_P(CallbackSequenceTest, FollowsTheTouchingSet) {
    const auto& [c, trigger] = GetParam();
    Build(trigger);
    for (int step = 0; step < static_cast<int>(c.zoneHooks.size()); ++step) {
        // The action comes before the step of the same index, so the expected hooks at that index
        // already show its effect.
        c.act(*this, step);
        Events got = StepEvents();
        EXPECT_EQ(Hooks(got, "Zone", trigger), c.zoneHooks[static_cast<std::size_t>(step)]) << "step " << step;
        EXPECT_EQ(Hooks(got, "Ball", trigger), c.ballHooks[static_cast<std::size_t>(step)]) << "step " << step;
        // Nothing of the other kind ever shows up.
        EXPECT_THAT(Hooks(got, "Zone", !trigger), IsEmpty()) << "step " << step;
    }
}

INSTANTIATE_TEST_SUITE_P(Sequences, CallbackSequenceTest,
                         ::testing::Combine(::testing::ValuesIn(kSequences), ::testing::Bool()), [](const auto& info) {
                             // The kind is appended because both runs of a sequence share its name
                             // and test names have to be unique, as in "TouchRestPartTrigger" and
                             // "TouchRestPartCollision".
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "Trigger" : "Collision");
                         });

TEST_F(CallbackTest, ExitAfterDestroyNamesTheDepartedPartnerAsGone) {
    for (bool trigger : {false, true}) {
        Reset();
        Build(trigger);
        Touch();
        Step(2);
        // The partner no longer exists when the exit is delivered, so the line ends in "(gone)"
        // where a living partner's name would stand.
        Destroy(ball->gameObject());
        EXPECT_THAT(StepEvents(), ElementsAre(trigger ? "Zone TriggerExit (gone)" : "Zone CollisionExit (gone)"));
    }
}

TEST_F(CallbackTest, CollisionRecordNamesPartnerAndReceiver) {
    Build(false);
    Touch();
    ball->SetVelocity({0.0f, -1.0f});
    Step();
    auto* zoneRecorder = zone->gameObject()->GetComponent<Recorder>();
    auto* ballRecorder = ball->gameObject()->GetComponent<Recorder>();
    const Collision2D& seenByBall = ballRecorder->last;
    EXPECT_EQ(seenByBall.collider, zone);
    // The zone has no rigid body, so this reference is empty, and gameObject then names the
    // collider's own object.
    EXPECT_EQ(seenByBall.rigidbody.get(), nullptr);
    EXPECT_EQ(seenByBall.gameObject, zone->gameObject());
    // The fields starting with "other" describe the receiver's own side, the plain ones its
    // partner.
    EXPECT_EQ(seenByBall.otherRigidbody, ball);
    ASSERT_EQ(seenByBall.contactCount, 1);
    // The normal points from the partner towards the receiver: up for the ball lying on the zone,
    // and down in the zone's record of the same contact.
    EXPECT_NEAR(seenByBall.contacts()[0].normal.y, 1.0f, 1e-3f);
    EXPECT_TRUE(seenByBall.enabled);

    const Collision2D& seenByZone = zoneRecorder->last;
    EXPECT_EQ(seenByZone.rigidbody, ball);
    EXPECT_EQ(seenByZone.gameObject, ball->gameObject());
    EXPECT_EQ(seenByZone.otherCollider, zone);
    ASSERT_EQ(seenByZone.contactCount, 1);
    EXPECT_NEAR(seenByZone.contacts()[0].normal.y, -1.0f, 1e-3f);
    // Partner minus receiver.
    EXPECT_NEAR(seenByZone.relativeVelocity.y, -seenByBall.relativeVelocity.y, 1e-6f);
}

TEST_F(CallbackTest, ColliderOnChildReportsToItsObjectThenTheBodyObject) {
    Ground("Floor", {0.0f, -0.5f}, {10.0f, 1.0f});
    GameObject* cart = Make("Cart", {0.0f, 1.0f});
    cart->AddComponent<Rigidbody2D>();
    cart->AddComponent<Recorder>(&events);
    GameObject* wheel = Make("Wheel", {0.0f, 0.5f});
    // The cart has a body but no collider, and the wheel a collider but no body. Parenting makes
    // the wheel's collider part of the cart's body, so one contact has two receiving objects.
    wheel->transform()->SetParent(cart->transform());
    wheel->AddComponent<CircleCollider2D>();
    wheel->AddComponent<Recorder>(&events);
    // The cart needs time to settle, so that the recorded step holds a stay and no enter.
    Step(40);
    events.clear();
    Step();
    EXPECT_THAT(events, ElementsAre("Wheel CollisionStay Floor", "Cart CollisionStay Floor"));
}

TEST_F(CallbackTest, StepDispatchesGroupsInTheirOrder) {
    BoxCollider2D* floor = Ground("Floor", {0.0f, -0.5f}, {40.0f, 1.0f});
    floor->gameObject()->AddComponent<Recorder>(&events);
    BoxCollider2D* zone1 = Ground("Zone1", {0.0f, 10.0f}, {4.0f, 1.0f});
    zone1->SetIsTrigger(true);
    zone1->gameObject()->AddComponent<Recorder>(&events);
    BoxCollider2D* zone2 = Ground("Zone2", {10.0f, 10.0f}, {4.0f, 1.0f});
    zone2->SetIsTrigger(true);
    zone2->gameObject()->AddComponent<Recorder>(&events);
    auto ball = [&](const char* name, Vector2 at) {
        Rigidbody2D* b = Ball(name, at);
        b->SetGravityScale(0.0f);
        return b;
    };
    Rigidbody2D* stays = ball("Stays", {-6.0f, 0.5f});
    Rigidbody2D* leaves = ball("Leaves", {-3.0f, 0.5f});
    Rigidbody2D* arrives = ball("Arrives", {3.0f, 30.0f});
    Rigidbody2D* staysInside = ball("StaysInside", {0.0f, 10.0f});
    Rigidbody2D* leavesZone = ball("LeavesZone", {10.0f, 10.0f});
    Rigidbody2D* entersZone = ball("EntersZone", {20.0f, 30.0f});
    // This step establishes the touches of Stays, Leaves, StaysInside and LeavesZone. Their enter
    // events are discarded, leaving the next step with one exit, one enter and one stay of each
    // kind.
    Step();
    events.clear();

    leaves->SetPosition({-3.0f, 30.0f});
    arrives->SetPosition({3.0f, 0.5f});
    leavesZone->SetPosition({10.0f, 40.0f});
    entersZone->SetPosition({10.5f, 10.0f});
    Step();
    // Collisions come before triggers, and within each kind the exits precede the enters and the
    // enters the stays. The balls carry no recorders, so each pair gives a single line.
    EXPECT_THAT(events, ElementsAre("Floor CollisionExit Leaves", "Floor CollisionEnter Arrives",
                                    "Floor CollisionStay Stays", "Zone2 TriggerExit LeavesZone",
                                    "Zone2 TriggerEnter EntersZone", "Zone1 TriggerStay StaysInside"));
    (void)stays;
    (void)staysInside;
}

TEST_F(CallbackTest, TwoCollidersOfOneObjectGiveTwoCallbacks) {
    Build(false);
    auto* second = ball->gameObject()->AddComponent<BoxCollider2D>();
    // With half a height of 0.25 and an offset of -0.25, the box's lower edge is at 0.5 - 0.25 -
    // 0.25 = 0 after Touch, level with the circle's lowest point, so both colliders touch in the
    // same step.
    second->SetOffset({0.0f, -0.25f});
    second->SetSize({0.5f, 0.5f});
    Touch();
    // Callbacks belong to collider pairs, not object pairs. Both sides of the first pair are
    // served before the second pair begins.
    EXPECT_THAT(StepEvents(), ElementsAre("Zone CollisionEnter Ball", "Ball CollisionEnter Zone",
                                          "Zone CollisionEnter Ball", "Ball CollisionEnter Zone"));
}

TEST_F(CallbackTest, IgnoringAPairEndsItsContactAfterTheNextStep) {
    Build(false);
    Touch();
    Step(2);
    Physics2D::IgnoreCollision(ball->GetComponent<Collider2D>(), zone);
    // The arguments are swapped compared with the call above, which shows that the order of the
    // two colliders does not matter.
    EXPECT_TRUE(Physics2D::GetIgnoreCollision(zone, ball->GetComponent<Collider2D>()));
    EXPECT_THAT(StepEvents(), ElementsAre("Zone CollisionExit Ball", "Ball CollisionExit Zone"));
    EXPECT_THAT(StepEvents(), IsEmpty());
    Physics2D::IgnoreCollision(ball->GetComponent<Collider2D>(), zone, false);
    // Nothing has moved since the pair was ignored, so allowing it again yields a new enter for
    // the unchanged overlap.
    EXPECT_THAT(StepEvents(), ElementsAre("Zone CollisionEnter Ball", "Ball CollisionEnter Zone"));
}

// A handler that throws is logged and does not stop the others.
class Thrower final : public Behaviour, public ICollisionHandler2D {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Thrower>(); }
    void OnCollisionEnter2D(const Collision2D&) override { throw std::runtime_error("boom"); }
};

TEST_F(CallbackTest, ThrowingHandlerIsLoggedAndTheLaterOnesStillRun) {
    // The zone gets the thrower in front of its recorder. The zone's enter line therefore proves
    // that later handlers on the same object still run, and the ball's line that the other side
    // does too.
    Build<Thrower>(false);
    LogCapture log;
    Touch();
    EXPECT_THAT(StepEvents(), ElementsAre("Zone CollisionEnter Ball", "Ball CollisionEnter Zone"));
    EXPECT_TRUE(log.Contains("boom", LogLevel::Exception));
}

TEST_F(CallbackTest, ReceiversAddedOrRemovedDuringATouchChangeTheStaysFromTheNextStep) {
    for (bool trigger : {false, true}) {
        SCOPED_TRACE(trigger ? "trigger" : "collision");
        Reset();
        Clock::UseVirtual(std::chrono::milliseconds(20));
        zone = Ground("Zone", {0.0f, -0.5f}, {4.0f, 1.0f});
        zone->SetIsTrigger(trigger);
        // The ball starts in contact and neither side has a receiver yet, so the touch begins
        // without anyone being told.
        ball = Ball("Ball", {0.0f, 0.5f});
        ball->SetGravityScale(0.0f);
        GameObject* bystander = Make("Bystander", {20.0f, 20.0f});
        Step(2);
        const std::string stay = trigger ? "Zone TriggerStay Ball" : "Zone CollisionStay Ball";

        auto* recorder = zone->gameObject()->AddComponent<Recorder>(&events);
        // The new receiver joins a touch already in progress, so it hears a stay and no belated
        // enter.
        EXPECT_THAT(StepEvents(), ElementsAre(stay));
        // A change on an object outside the pair changes nothing for it.
        bystander->AddComponent<Recorder>(&events);
        EXPECT_THAT(StepEvents(), ElementsAre(stay));
        Destroy(recorder);
        // The touch itself continues; the pair only has no receiver left.
        EXPECT_THAT(StepEvents(), IsEmpty());
        ball->gameObject()->AddComponent<Recorder>(&events);
        // The receiver is now on the other object, so the pair speaks again, this time from the
        // ball's side.
        EXPECT_THAT(StepEvents(), ElementsAre(trigger ? "Ball TriggerStay Zone" : "Ball CollisionStay Zone"));
    }
}

// Records what each stay of the body's pairs carried, for comparing with the body's own records.
class PointsRecorder final : public Behaviour, public ICollisionHandler2D {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<PointsRecorder>(); }
    void OnCollisionStay2D(const Collision2D& c) override {
        enabled = c.enabled;
        // Points are appended, not replaced, so the reader has to clear the list before the step
        // it wants to look at.
        points.insert(points.end(), c.contacts().begin(), c.contacts().end());
    }
    std::vector<ContactPoint2D> points;
    bool enabled = false;
};

TEST_F(CallbackTest, CallbackPointsAreTheBodysContactRecordsOfThePair) {
    // A floor of two outlines meeting at x = 0: a box across the seam touches both, one contact
    // each; a second box rests on one outline only.
    auto* floor = Make("Floor", {0.0f, 0.0f})->AddComponent<PolygonCollider2D>();
    const std::vector<Vector2> left = {{-4.0f, -1.0f}, {0.0f, -1.0f}, {0.0f, 0.0f}, {-4.0f, 0.0f}};
    const std::vector<Vector2> right = {{0.0f, -1.0f}, {4.0f, -1.0f}, {4.0f, 0.0f}, {0.0f, 0.0f}};
    floor->SetPathCount(2);
    floor->SetPath(0, left);
    floor->SetPath(1, right);
    GameObject* across = Make("Across", {0.0f, 0.5f});
    auto* acrossBody = across->AddComponent<Rigidbody2D>();
    // Two units wide and centred on the seam, this box reaches from x = -1 to 1 and rests on both
    // outlines. The other one covers -3 to -2 and rests on the left outline only.
    across->AddComponent<BoxCollider2D>()->SetSize({2.0f, 1.0f});
    auto* acrossPoints = across->AddComponent<PointsRecorder>();
    GameObject* single = Make("Single", {-2.5f, 0.5f});
    auto* singleBody = single->AddComponent<Rigidbody2D>();
    single->AddComponent<BoxCollider2D>()->SetSize({1.0f, 1.0f});
    auto* singlePoints = single->AddComponent<PointsRecorder>();
    Step(30);

    for (auto [body, recorder] : {std::pair{acrossBody, acrossPoints}, std::pair{singleBody, singlePoints}}) {
        SCOPED_TRACE(body->gameObject()->name());
        recorder->points.clear();
        Step();
        // Read after the same step that filled the recorder. Another step in between could change
        // impulses and separations, and the comparisons below are exact.
        std::array<ContactPoint2D, 8> read;
        int count = body->GetContacts(read);
        ASSERT_EQ(static_cast<int>(recorder->points.size()), count);
        // A box lying flat has two contact points per outline: two outlines give 4, one gives 2.
        EXPECT_EQ(count, body == acrossBody ? 4 : 2);
        EXPECT_TRUE(recorder->enabled);
        for (int i = 0; i < count; ++i) {
            const ContactPoint2D& a = recorder->points[static_cast<std::size_t>(i)];
            const ContactPoint2D& b = read[static_cast<std::size_t>(i)];
            EXPECT_EQ(a.point, b.point) << i;
            EXPECT_EQ(a.normal, b.normal) << i;
            EXPECT_EQ(a.relativeVelocity, b.relativeVelocity) << i;
            EXPECT_EQ(a.normalImpulse, b.normalImpulse) << i;
            EXPECT_EQ(a.separation, b.separation) << i;
            EXPECT_EQ(a.collider, b.collider) << i;
            EXPECT_EQ(a.otherRigidbody, b.otherRigidbody) << i;
        }
    }
}

// Describes one deliberate fault: apply damages a single index of the world, and message is the
// part of the validation output that has to identify it.
struct Corruption {
    const char* name;
    std::function<void(physics_detail::WorldImpl&)> apply;
    const char* message;
};

TEST_F(CallbackTest, ValidateNamesTheIndexThatDisagrees) {
    // A resting ball on a floor and in a trigger zone, both with receivers.
    Build(false);
    BoxCollider2D* trigger = Ground("Trigger", {0.0f, 0.5f}, {2.0f, 2.0f});
    trigger->SetIsTrigger(true);
    trigger->gameObject()->AddComponent<Recorder>(&events);
    Touch();
    Step(3);
    auto& world = physics_detail::World();
    // Checking the undamaged world first shows that the deaths below come from the injected
    // faults.
    world.Validate(); // returns: everything agrees
    // The two touching pairs are the ball with the solid zone and the ball with the trigger. Only
    // the first belongs to the collision kind, list 0.
    ASSERT_EQ(world.pairs.touching.size(), 2u);
    ASSERT_EQ(world.dispatcher.handlerPairs[0].size(), 1u);
    // An index into the pair records, which the cases use to damage the solid pair directly.
    const std::uint32_t solid = world.dispatcher.handlerPairs[0][0];

    const Corruption cases[] = {
        {"body index", [](auto& w) { w.registry.bodies[0]->worldIndex = 7; }, "body 0 has index 7"},
        {"collider index", [](auto& w) { w.registry.colliders[1]->worldIndex = 0; }, "collider 1 has index 0"},
        {"move list", [](auto& w) { w.registry.moveRequests.push_back(w.registry.bodies[0]); }, "move request 0"},
        {"key index", [solid](auto& w) { w.pairs.index.Erase(w.pairs.pairs[solid].key); },
         "not the key index's record"},
        {"touching twice", [](auto& w) { w.pairs.touching.push_back(w.pairs.touching[0]); }, "listed twice"},
        {"sole contact", [solid](auto& w) { w.pairs.pairs[solid].touching = 2; }, "not its only touching one"},
        {"handler kind", [solid](auto& w) { w.dispatcher.handlerPairs[1].push_back(solid); }, "other kind's list"},
        {"collider state",
         [solid](auto& w) {
             auto& pair = w.pairs.pairs[solid];
             // After the swap both sides hold the other's state. The expected message names side
             // 0.
             std::swap(pair.colliderState[0], pair.colliderState[1]);
         },
         "another state than its collider's on side 0"},
        {"body state",
         [solid](auto& w) {
             auto& pair = w.pairs.pairs[solid];
             // The zone has no rigid body, so one side of the pair is empty. The fault has to go
             // to the side that has a body, since only there does clearing the state create a
             // disagreement.
             pair.bodyState[pair.body[0].get() ? 0 : 1] = nullptr;
         },
         "another state than its body's"},
        {"snapshot point",
         [](auto& w) {
             // The snapshot has to exist before one of its points can be altered.
             w.EnsureSnapshot();
             w.snapshot.points[0].pair = 9999;
         },
         "names pair 9999"},
    };
    for (const Corruption& c : cases) {
        SCOPED_TRACE(c.name);
        // The corruption happens in the dying child only.
        EXPECT_DEATH(
            {
                c.apply(world);
                world.Validate();
            },
            c.message);
    }
}

} // namespace
} // namespace physics_test
