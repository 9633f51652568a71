// Path movers run through the real main loop: one body on a waypoint path (back and forth, one
// way, looped, closed, accelerated, pausing, answering commands) and groups of bodies on one path.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Ecs/World.h"
#include "Game/Authoring/PathMovementMultiplyAuthoring.h"
#include "Game/Components/CanMove.h"
#include "Game/Components/PathMovement.h"
#include "Game/Components/PathMovementMultiply.h"
#include "Game/Components/PathMovementSetMove.h"
#include "Game/Components/Rigidbody2DRef.h"
#include "Game/Points/PointRef.h"
#include "Game/Systems/FixedUpdate/PathMovementMultiplySystem.h"
#include "Game/Systems/FixedUpdate/PathMovementSystem.h"
#include "Game/Systems/Update/WaypointCooldownSystem.h"
#include "PathMoversSupport.h"

namespace {

using engine::Vector2;
using path_test::Waypoint;

enum class Command { None, Activate, Deactivate, MoveTo };

// Orders must stand in ascending time: the run only goes forward, so an earlier time after a later
// one would be carried out late. The waypoint counts for MoveTo alone.
struct Order {
    float at; // seconds
    Command command;
    int waypoint = 0;
};

// The table fills this by position, so a new or moved field shifts the meaning of the rows.
// Trailing fields left out take the defaults here: a row that stops after end gets tolerance 0.15,
// still moving, and no real limit on x.
struct Row {
    const char* what;
    std::vector<Game::Point> waypoints;
    bool closed = false;
    bool oneWay = false;
    bool loop = false;
    bool accelerate = false;
    float speed = 4.0f;
    std::vector<Order> orders{};
    float duration = 0.0f;
    Vector2 end{}; // where the body is at the end
    float tolerance = 0.15f;
    bool moving = true; // still has CanMove at the end
    float maxX = 1e9f;  // never went further right than this
};

class PathMovement : public system_test::SystemTest {
protected:
    // Path and settings go in before Convert, so the conversion finds them complete. The returned
    // mover is the scene side, through which a test gives commands; the state to check is read
    // from its entity.
    Game::PathMovementAuthoring* Mover(const Row& row) {
        engine::GameObject* object = path_test::KinematicPlatform();
        path_test::AddPath(object, row.waypoints, row.closed);
        auto* mover = object->AddComponent<Game::PathMovementAuthoring>();
        mover->maxSpeed = row.speed;
        mover->oneDirectionMove = row.oneWay;
        mover->loopMove = row.loop;
        mover->accelerationMovement = row.accelerate;
        Convert(object);
        return mover;
    }
    // Tests convert their movers first and then call this once per world. The systems for single
    // movers and for groups both run in each test, whichever kind it builds.
    void StartPathSystems() {
        AddFixed<Game::PathMovementSystem>();
        AddFixed<Game::PathMovementMultiplySystem>();
        AddFrame<Game::WaypointCooldownSystem>();
        Start();
    }
    // Rounds to the nearest frame instead of cutting off, so that a float product just under a
    // whole number does not lose one; 1.5 s is 90 frames.
    static int Frames(float seconds) { return static_cast<int>(std::lround(seconds * 60.0f)); }
};

TEST_F(PathMovement, FollowsThePathTable) {
    const std::vector<Game::Point> line{Waypoint(0, 0), Waypoint(4, 0)};
    const std::vector<Game::Point> longLine{Waypoint(0, 0), Waypoint(4, 0), Waypoint(8, 0)};
    // Expected ends follow from speed times time. The closed path covers 4 * 2.5 = 10 units: 8
    // along two sides, then 2 down the diagonal from (4, 4), which is 1.41 on each axis and gives
    // 2.6. The looping mover set going at 1.5 s has 0.8 s left, so it gets to 3.2. Tolerances are
    // wider where the body is caught in motion, as turns and whole steps shift it a little.
    const Row rows[] = {
        // Back and forth: 1 s per leg, turning at each end.
        {"back and forth, coming back", line, false, false, false, false, 4, {}, 1.5f, {2.0f, 0}, 0.3f},
        {"back and forth, out again", line, false, false, false, false, 4, {}, 2.6f, {2.2f, 0}, 0.3f},
        {"one way stops at the end", line, false, true, false, false, 4, {}, 2.0f, {4, 0}, 0.15f, false},
        {"one way sent back from the end",
         line,
         false,
         true,
         false,
         false,
         4,
         {{1.5f, Command::Deactivate}},
         3.2f,
         {0, 0},
         0.15f,
         false},
        {"one way sent to the end it rests at stays",
         line,
         false,
         true,
         false,
         false,
         4,
         {{1.5f, Command::Activate}},
         3.2f,
         {4, 0},
         0.15f,
         false},
        {"one way turned back mid-way",
         line,
         false,
         true,
         false,
         false,
         4,
         {{0.5f, Command::Deactivate}},
         2.0f,
         {0, 0},
         0.15f,
         false,
         2.3f},
        {"looping one way sent back stops at the start",
         line,
         false,
         true,
         true,
         false,
         4,
         {{1.5f, Command::Deactivate}},
         3.0f,
         {0, 0},
         0.15f,
         false},
        {"looping one way set going again",
         line,
         false,
         true,
         true,
         false,
         4,
         {{0.5f, Command::Deactivate}, {1.5f, Command::Activate}},
         2.3f,
         {3.2f, 0},
         0.4f,
         true},
        {"pauses at the far waypoint",
         {Waypoint(0, 0), Waypoint(4, 0, 0.5f)},
         false,
         false,
         false,
         false,
         4,
         {},
         1.4f,
         {4, 0}},
        {"goes on after the pause",
         {Waypoint(0, 0), Waypoint(4, 0, 0.5f)},
         false,
         false,
         false,
         false,
         4,
         {},
         2.0f,
         {2.0f, 0},
         0.4f},
        // Quirk kept: arriving back at waypoint 0 waits for the delay of the waypoint just left.
        {"back at the start, the far waypoint's delay",
         {Waypoint(0, 0), Waypoint(4, 0, 0.5f)},
         false,
         false,
         false,
         false,
         4,
         {},
         2.8f,
         {0, 0}},
        {"first pause on waypoint 0",
         {Waypoint(0, 0, 0.5f), Waypoint(4, 0)},
         false,
         false,
         false,
         false,
         4,
         {},
         0.4f,
         {0, 0},
         0.05f},
        {"closed path goes round",
         {Waypoint(0, 0), Waypoint(4, 0), Waypoint(4, 4)},
         true,
         false,
         false,
         false,
         4,
         {},
         2.5f,
         {2.6f, 2.6f},
         0.5f},
        {"go to waypoint 0 while heading out reverses at once",
         longLine,
         false,
         false,
         false,
         false,
         4,
         {{1.5f, Command::MoveTo, 0}},
         3.6f,
         {0, 0},
         0.15f,
         false,
         6.5f},
        {"go to a waypoint ahead stops there",
         longLine,
         false,
         false,
         false,
         false,
         4,
         {{0.2f, Command::MoveTo, 1}},
         2.0f,
         {4, 0},
         0.15f,
         false},
        {"accelerated on a short segment brakes into the waypoint",
         {Waypoint(0, 0), Waypoint(2, 0)},
         false,
         true,
         false,
         true,
         4,
         {},
         3.0f,
         {2, 0},
         0.12f,
         false},
        // 0.2 per step never comes within 0.1 of 4.1: the passed target is still seen.
        {"overshoot within one step",
         {Waypoint(0, 0), Waypoint(4.1f, 0)},
         false,
         true,
         false,
         false,
         10,
         {},
         1.5f,
         {4.1f, 0},
         0.15f,
         false,
         4.35f},
    };
    bool first = true;
    for (const Row& row : rows) {
        // Each row in a fresh world.
        if (!first) {
            // The test framework has already run SetUp for the first row and will run TearDown
            // after the last, so the pair is called by hand just between rows. The inner block has
            // closed by then, so no pointer into the old world is still in use.
            TearDown();
            SetUp();
        }
        first = false;
        {
            SCOPED_TRACE(row.what);
            Game::PathMovementAuthoring* mover = Mover(row);
            const ecs::Entity entity = mover->Entity();
            StartPathSystems();
            engine::Rigidbody2D* body = World().Get<Game::Rigidbody2DRef>(entity)->Rigidbody2D.get();
            float maxX = -1e9f;
            int frame = 0;
            // Runs up to a time counted from the start of the row, not for a length of time: an
            // order at 0.5 s and a duration of 2.0 s give 30 frames and then 90 more. Going one
            // frame at a time lets maxX catch positions that the end position would not show.
            auto runTo = [&](float seconds) {
                for (; frame < Frames(seconds); ++frame) {
                    RunFrames(1);
                    maxX = std::max(maxX, body->position().x);
                }
            };
            for (const Order& order : row.orders) {
                runTo(order.at);
                // For a one-way mover Activate sends it to the end and Deactivate back to the
                // start, and it moves on the way; neither just switches motion on or off.
                if (order.command == Command::Activate) mover->ActivateMove();
                if (order.command == Command::Deactivate) mover->DeactivateMove();
                if (order.command == Command::MoveTo) mover->MoveTo(order.waypoint);
            }
            runTo(row.duration);
            const Vector2 at = body->position();
            EXPECT_NEAR(at.x, row.end.x, row.tolerance);
            EXPECT_NEAR(at.y, row.end.y, row.tolerance);
            // CanMove tells a body at rest for good from one in a pause: the mover waiting at (4,
            // 0) after 1.4 s still has it, the one-way mover stopped there has not.
            EXPECT_EQ(World().Has<Game::CanMove>(entity), row.moving);
            // Catches a body that turns too late yet ends in the right place. Sent back at 0.5 s
            // it is near x = 2 and may not pass 2.3; the 4.1 path allows 4.35, one step of 0.2
            // beyond the target and a little more.
            EXPECT_LE(maxX, row.maxX);
        }
    }
}

TEST_F(PathMovement, WithoutCanMoveTheBodyIsHeldStill) {
    Row row{"held", {Waypoint(0, 0), Waypoint(4, 0)}};
    Game::PathMovementAuthoring* mover = Mover(row);
    StartPathSystems();
    RunFrames(20);
    // This mover goes back and forth, and for that kind DeactivateMove stops it where it is,
    // unlike the one-way rows of the table, which are sent to the start.
    mover->DeactivateMove();
    engine::Rigidbody2D* body = World().Get<Game::Rigidbody2DRef>(mover->Entity())->Rigidbody2D.get();
    // A velocity from outside must be cleared, not just left without a new one: at 3 the body
    // would drift 1.5 units in the 30 frames below.
    body->SetVelocity({3, 0});
    RunFrames(1);
    const float x = body->position().x;
    EXPECT_EQ(body->velocity(), Vector2());
    RunFrames(30);
    EXPECT_FLOAT_EQ(body->position().x, x);
}

TEST_F(PathMovement, AGoToCommandNamingNoSampleIsDroppedWithAnError) {
    path_test::ErrorCapture errors;
    Row row{"bad go-to", {Waypoint(0, 0), Waypoint(4, 0)}};
    Game::PathMovementAuthoring* mover = Mover(row);
    StartPathSystems();
    // Written directly: the scene operation itself refuses such an index.
    World().Replace<Game::PathMovementSetMove>(mover->Entity(), Game::PathMovementSetMove{7});
    RunFrames(40);
    EXPECT_FALSE(World().Has<Game::PathMovementSetMove>(mover->Entity()));
    EXPECT_TRUE(errors.Contains("waypoint 7")) << "one line names the command";
    EXPECT_EQ(errors.lines.size(), 1u);
    EXPECT_GT(World().Get<Game::Rigidbody2DRef>(mover->Entity())->Rigidbody2D->position().x, 1.5f)
        << "the mover carries on as before";
}

TEST_F(PathMovement, AMoverWhosePathCannotCarryItStandsStillAndIsReportedOnce) {
    path_test::ErrorCapture errors;
    engine::GameObject* object = path_test::KinematicPlatform();
    // No path component is added here, so the waypoints come from the PointRef written below;
    // Mover would have given the object a path of its own.
    object->AddComponent<Game::PathMovementAuthoring>()->maxSpeed = 4;
    const ecs::Entity single = Convert(object);
    // One waypoint and nothing baked: no segment 1 to head for.
    World().Replace<Game::PointRef>(single, Game::PointRef{std::make_shared<const std::vector<Game::Point>>(
                                                               std::vector{Waypoint(3, 0)}),
                                                           false, Game::EmptyWaypointsPath()});
    StartPathSystems();
    RunFrames(30);
    engine::Rigidbody2D* body = World().Get<Game::Rigidbody2DRef>(single)->Rigidbody2D.get();
    EXPECT_EQ(body->position(), Vector2());
    EXPECT_EQ(errors.lines.size(), 1u);
    EXPECT_TRUE(errors.Contains("fewer than two waypoints"));
}

// A group: three bodies under one object on a closed square path.
class PathGroup : public PathMovement {
protected:
    // The parent has no body of its own, so Bodies returns the cars alone. The cars start at y =
    // 1, 2 and 3; a fourth would sit on the waypoint (0, 4) itself.
    engine::GameObject* Group(bool closed, int bodies = 3) {
        engine::GameObject* group = engine::GameObject::Create("Train");
        path_test::AddPath(group, {Waypoint(0, 0), Waypoint(4, 0), Waypoint(4, 4), Waypoint(0, 4)}, closed);
        auto* authoring = group->AddComponent<Game::PathMovementMultiplyAuthoring>();
        authoring->maxSpeed = 4;
        for (int i = 0; i < bodies; ++i) {
            engine::GameObject* car = path_test::KinematicPlatform("Car" + std::to_string(i));
            car->transform()->SetParent(group->transform(), false);
            // On the closing segment (0, 4) -> (0, 0), where every body starts.
            car->transform()->SetPosition({0.0f, static_cast<float>(i + 1), 0.0f});
            auto* body = car->GetComponent<engine::Rigidbody2D>();
            body->SetPosition({0.0f, static_cast<float>(i + 1)});
            // Undoes the Kinematic type set by the builder, so the check after the start shows
            // that the group itself switches its bodies.
            body->SetBodyType(engine::RigidbodyType2D::Dynamic);
        }
        return group;
    }
    // Tests rely on creation order here: index 0 is the car at y = 1, index 2 the one at y = 3.
    std::vector<engine::Rigidbody2D*> Bodies(engine::GameObject* group) {
        return group->GetComponentsInChildren<engine::Rigidbody2D>();
    }
};

TEST_F(PathGroup, BodiesGoRoundTheClosedPathAndNeverPause) {
    engine::GameObject* group = Group(true);
    const ecs::Entity entity = Convert(group);
    StartPathSystems();
    const auto bodies = Bodies(group);
    for (auto* body : bodies) EXPECT_EQ(body->bodyType(), engine::RigidbodyType2D::Kinematic);
    // Down the closing segment, then along the first side. The first step runs at the length of
    // the unnormalised first direction times the speed (0.24 instead of 0.08 for a car at y = 3).
    RunFrames(60);
    std::vector<Vector2> after1s;
    for (auto* body : bodies) after1s.push_back(body->position());
    // One second is about 4 units: the car from y = 1 goes 1 down and 3 along, the car from y = 3
    // goes 3 down and 1 along.
    EXPECT_NEAR(after1s[0].x, 3.1f, 0.3f);
    EXPECT_NEAR(after1s[0].y, 0.0f, 0.15f);
    EXPECT_NEAR(after1s[2].x, 1.1f, 0.3f) << "turned the corner at waypoint 0 without a pause";
    // One lap is 16 units: 4 s later every car is about where it was (each corner is cut by up to
    // the reach distance).
    RunFrames(240);
    for (std::size_t i = 0; i < bodies.size(); ++i)
        EXPECT_NEAR((bodies[i]->position() - after1s[i]).magnitude(), 0.0f, 0.6f) << "car " << i;
    EXPECT_TRUE(World().Has<Game::CanMove>(entity));
}

TEST_F(PathGroup, AnOpenPathOrMismatchedListsLeaveTheGroupIdle) {
    path_test::ErrorCapture errors;
    engine::GameObject* open = Group(false);
    Convert(open);
    engine::GameObject* broken = Group(true);
    const ecs::Entity brokenEntity = Convert(broken);
    // One speed fewer than the conversion stored, so the list lengths no longer agree.
    World().Get<Game::PathMovementMultiply>(brokenEntity)->Speed.pop_back();
    StartPathSystems();
    RunFrames(30);
    for (engine::GameObject* group : {open, broken}) {
        float y = 1.0f;
        for (auto* body : Bodies(group)) EXPECT_EQ(body->position(), Vector2(0.0f, y++)) << "did not move";
    }
    EXPECT_EQ(errors.lines.size(), 2u) << "each group is reported once";
    EXPECT_TRUE(errors.Contains("not closed"));
    EXPECT_TRUE(errors.Contains("do not match"));
}

TEST_F(PathGroup, ADestroyedBodyIsSkipped) {
    engine::GameObject* group = Group(true);
    Convert(group);
    StartPathSystems();
    auto bodies = Bodies(group);
    // The list was taken before the destruction, so bodies[1] must not be used after this line.
    // The other two are expected where the undisturbed run has them after the same 60 frames.
    engine::Destroy(bodies[1]->gameObject());
    RunFrames(60);
    EXPECT_NEAR(bodies[0]->position().x, 3.1f, 0.3f);
    EXPECT_NEAR(bodies[2]->position().x, 1.1f, 0.3f);
}

} // namespace
