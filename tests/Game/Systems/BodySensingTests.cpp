/*
 * Checks three fixed-update systems that read or correct physics bodies: the player's rays to the
 * sides and below, the request that restores a body's authored state, and the speed cap. Each part
 * builds its bodies, converts them to entities, starts the world and runs one or two fixed steps.
 * The ray tests watch through a probe inside the system list, while the others read the bodies
 * directly afterwards.
 */
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "Engine/Physics/LayerMask.h"
#include "Engine/Physics/PhysicsMaterial2D.h"
#include "Game/Authoring/CircleCollider2DRefAuthoring.h"
#include "Game/Authoring/PlayerAuthoring.h"
#include "Game/Components/Physics2DReset.h"
#include "Game/Components/RaycastBottomCollision.h"
#include "Game/Components/RaycastLeftCollision.h"
#include "Game/Components/RaycastRightCollision.h"
#include "Game/Components/VelocityLimit.h"
#include "Game/Systems/FixedUpdate/Physics2DResetSystem.h"
#include "Game/Systems/FixedUpdate/PlayerRaycastCollisionSystem.h"
#include "Game/Systems/FixedUpdate/VelocityLimitSystem.h"
#include "SensingSupport.h"

namespace {

using engine::Vector2;
using Game::Physics2DResetFlags;

// ---- The player's three rays ----

// A ray of a player of radius 0.5 reaches (0.5 + 0.01) * sqrt(2) = 0.7212.
struct Obstacle {
    // The face toward the player is at this distance along `side` (-x, +x, -y or +y).
    float distance;
    // A unit vector from the player toward the obstacle; Add multiplies it by the distance.
    Vector2 side;
    bool trigger = false;
    const char* layer = "Default";
};

struct RayCase {
    const char* name;
    std::vector<Obstacle> obstacles;
    bool gravityUp;
    bool bottom;
    // An empty value means that no collision component is expected on that side; otherwise it is
    // the expected distance.
    std::optional<float> left, right;
};

const Vector2 Left{-1, 0}, Right{1, 0}, Below{0, -1}, Above{0, 1};

// The reach of 0.7212 lies between the 0.7 and 0.75 of the two floor rows, so they pin it from
// both sides. Upward gravity turns only the bottom ray: the side rays keep reporting world left
// and right.
const RayCase RayCases[] = {
    {"Nothing", {}, false, false, {}, {}},
    {"FloorWithinReach", {{0.7f, Below}}, false, true, {}, {}},
    {"FloorOutOfReach", {{0.75f, Below}}, false, false, {}, {}},
    {"WallsOnBothSides", {{0.6f, Left}, {0.7f, Right}}, false, false, 0.6f, 0.7f},
    {"TheNearestWallCounts", {{0.6f, Left}, {0.3f, Left}}, false, false, 0.3f, {}},
    {"TriggersAreNotHit", {{0.6f, Left, true}, {0.6f, Below, true}}, false, false, {}, {}},
    {"LayersThePlayerIgnoresAreNotHit",
     {{0.6f, Right, false, "JustNotWithPlayer"}, {0.6f, Left, false, "Ground"}},
     false,
     false,
     0.6f,
     {}},
    {"UnderUpwardGravityTheBottomRayPointsUp", {{0.6f, Above}}, true, true, {}, {}},
    {"UnderUpwardGravityTheFloorIsNotBelow", {{0.6f, Below}}, true, false, {}, {}},
    {"UnderUpwardGravityTheSideRaysStayWorldSides", {{0.6f, Left}, {0.5f, Right}}, true, false, 0.6f, 0.5f},
};

void PrintTo(const RayCase& c, std::ostream* os) { *os << c.name; }

// What the probe saw in one step. The two switches are global query settings, recorded to show
// that the system puts them back after its casts.
struct RaySeen {
    bool bottom = false;
    std::optional<float> left, right;
    bool hitsTriggers = false, startsInColliders = false;
};

class PlayerRays : public sensing_test::SensingTest {
protected:
    // The player, kinematic so that nothing pushes it off the origin.
    void AddPlayer() {
        engine::GameObject* object = Ball({0, 0}, 0.5f, "Player");
        object->SetLayer(engine::LayerMask::NameToLayer("Player"));
        object->GetComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
        WithBody(object);
        // The collider reference and the other authoring components are added before Convert makes
        // the entity.
        object->AddComponent<Game::CircleCollider2DRefAuthoring>()->Set(
            object->GetComponent<engine::CircleCollider2D>());
        object->AddComponent<Game::PlayerAuthoring>();
        player = Convert(object);
    }
    void Add(const Obstacle& o) {
        // A 0.5 thick slab, 4 long, its near face at the distance.
        const bool vertical = o.side.x != 0.0f;
        // The extra 0.25 is half the slab's thickness: a floor at 0.7 gets its centre at y =
        // -0.95, which puts its upper face at -0.7.
        const Vector2 centre = o.side * (o.distance + 0.25f);
        engine::GameObject* slab = Ground(centre, vertical ? Vector2(0.5f, 4) : Vector2(4, 0.5f));
        slab->SetLayer(engine::LayerMask::NameToLayer(o.layer));
        slab->GetComponent<engine::BoxCollider2D>()->SetIsTrigger(o.trigger);
    }
    void StartCasting() {
        AddFixed<Game::PlayerRaycastCollisionSystem>();
        // The probe is added after the ray system, so it runs with that step's results in place
        // and copies them, since the components are meant to last for one frame only.
        AddProbe().onRun = [this] {
            RaySeen s;
            s.bottom = World().Has<Game::RaycastBottomCollision>(player);
            if (const auto* left = World().Get<Game::RaycastLeftCollision>(player)) s.left = left->Distance;
            if (const auto* right = World().Get<Game::RaycastRightCollision>(player)) s.right = right->Distance;
            s.hitsTriggers = engine::Physics2D::QueryHitsTriggers();
            s.startsInColliders = engine::Physics2D::QueryStartsInColliders();
            seen.push_back(s);
        };
        // Registered after the probe, so the collision components are still there when it reads
        // them.
        fixed->OneFrame<Game::RaycastBottomCollision>()
            .OneFrame<Game::RaycastLeftCollision>()
            .OneFrame<Game::RaycastRightCollision>();
        Start();
    }

    ecs::Entity player;
    std::vector<RaySeen> seen;
};

class RayTable : public PlayerRays, public testing::WithParamInterface<RayCase> {};

TEST_P(RayTable, RaysTagWhatTheyHit) {
    const RayCase& c = GetParam();
    // Gravity is set before the player exists and before the first cast, as it decides where the
    // bottom ray points.
    if (c.gravityUp) engine::Physics2D::SetGravity({0, 9.81f});
    AddPlayer();
    for (const Obstacle& o : c.obstacles) Add(o);
    StartCasting();
    // The second step sees every collider in place.
    RunSteps(2);

    const RaySeen& last = seen.back();
    EXPECT_EQ(last.bottom, c.bottom);
    // Stops the test when one side has a value and the other has none, as the comparison below
    // dereferences both.
    ASSERT_EQ(last.left.has_value(), c.left.has_value());
    if (c.left) {
        EXPECT_NEAR(*last.left, *c.left, 1e-4f);
    }
    ASSERT_EQ(last.right.has_value(), c.right.has_value());
    if (c.right) {
        EXPECT_NEAR(*last.right, *c.right, 1e-4f);
    }
}

// The prefix is left empty, and each test is named after its row, so row names must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(, RayTable, testing::ValuesIn(RayCases),
                         [](const testing::TestParamInfo<RayCase>& info) { return std::string(info.param.name); });

// The box reaches 2 from the origin on every side, beyond the rays' 0.7212, so a ray could only
// report the collider it starts in.
TEST_F(PlayerRays, AColliderHoldingThePlayerIsNotHitAndTheQuerySwitchesAreRestored) {
    AddPlayer();
    Ground({0, 0}, {4, 4}, 0.0f, "Cave");
    StartCasting();
    RunSteps(2);
    const RaySeen& last = seen.back();
    EXPECT_FALSE(last.bottom);
    EXPECT_FALSE(last.left.has_value());
    EXPECT_FALSE(last.right.has_value());
    // The probe runs later in the same step, so it sees the switches as the following systems
    // would.
    EXPECT_TRUE(last.hitsTriggers) << "the project default is back for the rest of the list";
    EXPECT_TRUE(last.startsInColliders);
}

// ---- Reset requests ----

struct ResetCase {
    const char* name;
    // Kept as a plain int so that rows can combine flags or hold a bit without a name, such as
    // 128.
    int flags;
    bool position, rotation, drag, angularDrag, material;
    // Whether the request component is gone after the step. It stays only when the None bit is
    // set.
    bool removed;
};

void PrintTo(const ResetCase& c, std::ostream* os) { *os << c.name; }

// These values are cast to Physics2DResetFlags in the test, so they must match that enum. None is
// a bit of its own, not 0.
constexpr int None = 1, All = 2, Position = 4, Rotation = 8, AngularDrag = 16, LinearDrag = 32, Material = 64;

// No flag and None both restore nothing, but they differ in the request: with 0 it is removed,
// with None it stays. None also beats All, as 1 | 2 = 3 restores nothing. An unnamed bit acts like
// 0.
const ResetCase ResetCases[] = {
    {"NoFlag", 0, false, false, false, false, false, true},
    {"None", None, false, false, false, false, false, false},
    {"NoneWinsOverAll", None | All, false, false, false, false, false, false},
    {"All", All, true, true, true, true, true, true},
    {"AllWithOthers", All | Position, true, true, true, true, true, true},
    {"Position", Position, true, false, false, false, false, true},
    {"RotationAndLinearDrag", Rotation | LinearDrag, false, true, true, false, false, true},
    {"AngularDragAndMaterial", AngularDrag | Material, false, false, false, true, true, true},
    {"AnUnnamedBit", 128, false, false, false, false, false, true},
};

class ResetTable : public sensing_test::SensingTest, public testing::WithParamInterface<ResetCase> {};

TEST_P(ResetTable, TheRequestRestoresWhatItsFlagsName) {
    const ResetCase& c = GetParam();
    AddFixed<Game::Physics2DResetSystem>();
    engine::GameObject* object = Ball({1, 2});
    auto* body = object->GetComponent<engine::Rigidbody2D>();
    // Two separate objects, told apart by pointer below, so equal contents cannot hide a mix-up.
    const auto authored = std::make_shared<engine::PhysicsMaterial2D>();
    const auto changed = std::make_shared<engine::PhysicsMaterial2D>();
    // Set before WithBody and Convert, these are the authored values a reset must bring back; the
    // position (1, 2) comes from creating the ball.
    body->SetRotation(30);
    body->SetDrag(0.5f);
    body->SetAngularDrag(0.7f);
    body->SetSharedMaterial(authored);
    WithBody(object);
    const ecs::Entity entity = Convert(object);
    Start();

    // Every property is moved away from its authored value after the start, so each check below
    // can tell restored from untouched.
    body->SetPosition({5, 6});
    body->SetRotation(90);
    body->SetDrag(2);
    body->SetAngularDrag(3);
    body->SetSharedMaterial(changed);
    World().Replace<Game::Physics2DReset>(entity, Game::Physics2DReset{static_cast<Physics2DResetFlags>(c.flags)});
    RunFixedOnce();

    EXPECT_EQ(body->position(), c.position ? Vector2(1, 2) : Vector2(5, 6));
    EXPECT_FLOAT_EQ(body->rotation(), c.rotation ? 30.0f : 90.0f);
    EXPECT_FLOAT_EQ(body->drag(), c.drag ? 0.5f : 2.0f);
    EXPECT_FLOAT_EQ(body->angularDrag(), c.angularDrag ? 0.7f : 3.0f);
    EXPECT_EQ(body->sharedMaterial(), c.material ? authored : changed);
    // The request must not outlive its step unless None holds it, or it would reset the body again
    // later.
    EXPECT_EQ(World().Has<Game::Physics2DReset>(entity), !c.removed);
}

INSTANTIATE_TEST_SUITE_P(, ResetTable, testing::ValuesIn(ResetCases),
                         [](const testing::TestParamInfo<ResetCase>& info) { return std::string(info.param.name); });

// ---- Speed cap ----

class SpeedCap : public sensing_test::SensingTest {};

TEST_F(SpeedCap, CapsTheSpeedAndKeepsTheDirection) {
    struct Row {
        float limit;
        Vector2 velocity, expected;
    };
    // Above the limit the velocity is scaled by limit / speed: (6, -8) has speed 10, so a limit of
    // 5 halves it to (3, -4). With -5 the size of the limit counts, giving (3, 4) and not (-3,
    // -4). A limit of 0 stops the body, and slower bodies are not sped up to the limit.
    const Row rows[] = {
        {5, {3, 4}, {3, 4}},   // exactly at the limit
        {5, {6, -8}, {3, -4}}, // twice the limit: half the speed, same direction
        {5, {0.3f, 0.4f}, {0.3f, 0.4f}},
        {0, {1, 0}, {0, 0}},
        {-5, {6, 8}, {3, 4}}, // a negative cap is still a speed, not a reversal
    };
    AddFixed<Game::VelocityLimitSystem>();
    std::vector<engine::Rigidbody2D*> bodies;
    for (const Row& row : rows) {
        // The list's size before the push is the row's index, so the balls stand at x = 0, 3, 6, 9
        // and 12 and share a single step.
        engine::GameObject* object = Ball({3.0f * static_cast<float>(bodies.size()), 0});
        WithBody(object);
        World().Replace<Game::VelocityLimit>(Convert(object), Game::VelocityLimit{row.limit});
        bodies.push_back(object->GetComponent<engine::Rigidbody2D>());
        bodies.back()->SetVelocity(row.velocity);
    }
    Start();
    RunFixedOnce();
    // Bodies were added in row order, so the same index pairs a body with its expected velocity.
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        EXPECT_NEAR(bodies[i]->velocity().x, rows[i].expected.x, 1e-5f) << "row " << i;
        EXPECT_NEAR(bodies[i]->velocity().y, rows[i].expected.y, 1e-5f) << "row " << i;
    }
}

} // namespace
