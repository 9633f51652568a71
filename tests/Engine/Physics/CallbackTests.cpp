#include <functional>
#include <ostream>

#include "PhysicsTestSupport.h"

namespace physics_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Events = std::vector<std::string>;

class CallbackTest : public PhysicsTest {
public:
    // A static zone with its top at y = 0 and a weightless ball that a test moves in and out.
    template <class... Before>
    void Build(bool trigger) {
        zone = Ground("Zone", {0.0f, -0.5f}, {4.0f, 1.0f});
        zone->SetIsTrigger(trigger);
        (zone->gameObject()->AddComponent<Before>(), ...);
        zone->gameObject()->AddComponent<Recorder>(&events);
        ball = Ball("Ball", {0.0f, 3.0f});
        ball->SetGravityScale(0.0f);
        ball->gameObject()->AddComponent<Recorder>(&events);
    }
    void Touch() { ball->SetPosition({0.0f, 0.5f}); }
    void Part() { ball->SetPosition({0.0f, 3.0f}); }
    Events StepEvents() {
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
    std::vector<std::vector<std::string>> ballHooks;
};

// Test names then show the case, not its bytes (which hold addresses and change between runs).
void PrintTo(const SequenceCase& c, std::ostream* os) { *os << c.name; }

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
         if (step == 2) t.ball->GetComponent<Collider2D>()->SetEnabled(false);
     },
     {{"Enter"}, {"Stay"}, {"Exit"}, {}},
     {{"Enter"}, {"Stay"}, {"Exit"}, {}}},
    {"DisableAndEnableBeforeTheStep",
     [](CallbackTest& t, int step) {
         if (step == 0) t.Touch();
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
         if (step == 2) Destroy(t.ball->gameObject());
     },
     {{"Enter"}, {"Stay"}, {"Exit"}, {}},
     {{"Enter"}, {"Stay"}, {}, {}}},
};

class CallbackSequenceTest : public CallbackTest, public ::testing::WithParamInterface<std::tuple<SequenceCase, bool>> {};

TEST_P(CallbackSequenceTest, FollowsTheTouchingSet) {
    const auto& [c, trigger] = GetParam();
    Build(trigger);
    for (int step = 0; step < static_cast<int>(c.zoneHooks.size()); ++step) {
        c.act(*this, step);
        Events got = StepEvents();
        EXPECT_EQ(Hooks(got, "Zone", trigger), c.zoneHooks[static_cast<std::size_t>(step)]) << "step " << step;
        EXPECT_EQ(Hooks(got, "Ball", trigger), c.ballHooks[static_cast<std::size_t>(step)]) << "step " << step;
        // Nothing of the other kind ever shows up.
        EXPECT_THAT(Hooks(got, "Zone", !trigger), IsEmpty()) << "step " << step;
    }
}

INSTANTIATE_TEST_SUITE_P(Sequences, CallbackSequenceTest,
                         ::testing::Combine(::testing::ValuesIn(kSequences), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "Trigger" : "Collision");
                         });

TEST_F(CallbackTest, ExitAfterDestroyNamesTheDepartedPartnerAsGone) {
    for (bool trigger : {false, true}) {
        Reset();
        Build(trigger);
        Touch();
        Step(2);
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
    EXPECT_EQ(seenByBall.rigidbody.get(), nullptr);
    EXPECT_EQ(seenByBall.gameObject, zone->gameObject());
    EXPECT_EQ(seenByBall.otherRigidbody, ball);
    ASSERT_EQ(seenByBall.contactCount, 1);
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
    wheel->transform()->SetParent(cart->transform());
    wheel->AddComponent<CircleCollider2D>();
    wheel->AddComponent<Recorder>(&events);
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
    Step();
    events.clear();

    leaves->SetPosition({-3.0f, 30.0f});
    arrives->SetPosition({3.0f, 0.5f});
    leavesZone->SetPosition({10.0f, 40.0f});
    entersZone->SetPosition({10.5f, 10.0f});
    Step();
    EXPECT_THAT(events, ElementsAre("Floor CollisionExit Leaves", "Floor CollisionEnter Arrives",
                                    "Floor CollisionStay Stays", "Zone2 TriggerExit LeavesZone",
                                    "Zone2 TriggerEnter EntersZone", "Zone1 TriggerStay StaysInside"));
    (void)stays;
    (void)staysInside;
}

TEST_F(CallbackTest, TwoCollidersOfOneObjectGiveTwoCallbacks) {
    Build(false);
    auto* second = ball->gameObject()->AddComponent<BoxCollider2D>();
    second->SetOffset({0.0f, -0.25f});
    second->SetSize({0.5f, 0.5f});
    Touch();
    EXPECT_THAT(StepEvents(), ElementsAre("Zone CollisionEnter Ball", "Ball CollisionEnter Zone",
                                          "Zone CollisionEnter Ball", "Ball CollisionEnter Zone"));
}

TEST_F(CallbackTest, IgnoringAPairEndsItsContactAfterTheNextStep) {
    Build(false);
    Touch();
    Step(2);
    Physics2D::IgnoreCollision(ball->GetComponent<Collider2D>(), zone);
    EXPECT_TRUE(Physics2D::GetIgnoreCollision(zone, ball->GetComponent<Collider2D>()));
    EXPECT_THAT(StepEvents(), ElementsAre("Zone CollisionExit Ball", "Ball CollisionExit Zone"));
    EXPECT_THAT(StepEvents(), IsEmpty());
    Physics2D::IgnoreCollision(ball->GetComponent<Collider2D>(), zone, false);
    EXPECT_THAT(StepEvents(), ElementsAre("Zone CollisionEnter Ball", "Ball CollisionEnter Zone"));
}

// A handler that throws is logged and does not stop the others.
class Thrower final : public Behaviour, public ICollisionHandler2D {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Thrower>(); }
    void OnCollisionEnter2D(const Collision2D&) override { throw std::runtime_error("boom"); }
};

TEST_F(CallbackTest, ThrowingHandlerIsLoggedAndTheLaterOnesStillRun) {
    Build<Thrower>(false);
    LogCapture log;
    Touch();
    EXPECT_THAT(StepEvents(), ElementsAre("Zone CollisionEnter Ball", "Ball CollisionEnter Zone"));
    EXPECT_TRUE(log.Contains("boom", LogLevel::Exception));
}

} // namespace
} // namespace physics_test
