#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Ecs/World.h"
#include "Game/Components/CanMove.h"
#include "Game/Components/ConveyorMode.h"
#include "Game/Components/PushCooldown.h"
#include "Game/Points/PointRef.h"

namespace {

// A conveyor's path is shared with the conveyor; removing a rider's component must neither clear
// the conveyor's lists nor leave the next rider with null ones.
TEST(FreshValues, SharedPathListsAreDroppedNotCleared) {
    ecs::World world;
    const ecs::Entity rider = world.NewEntity();
    const ecs::Entity next = world.NewEntity();

    const auto waypoints = std::make_shared<std::vector<Game::Point>>(3);
    auto path = std::make_shared<Game::WaypointsPath>();
    path->Add(1, {{0, 0}, {1, 0}});
    Game::ConveyorMode riding;
    riding.Waypoints = waypoints;
    riding.WaypointsPath = path;
    riding.TargetWaypointIndex = 2;
    world.Replace<Game::ConveyorMode>(rider, riding);
    world.Del<Game::ConveyorMode>(rider);

    EXPECT_EQ(waypoints->size(), 3u);
    EXPECT_EQ(path->Count(), 1);

    const Game::ConveyorMode* fresh = world.GetOrAdd<Game::ConveyorMode>(next);
    ASSERT_NE(fresh->Waypoints, nullptr);
    ASSERT_NE(fresh->WaypointsPath, nullptr);
    EXPECT_TRUE(fresh->Waypoints->empty());
    EXPECT_TRUE(fresh->WaypointsPath->Empty());
    EXPECT_EQ(fresh->TargetWaypointIndex, 0);

    const Game::PointRef* noPath = world.GetOrAdd<Game::PointRef>(next);
    ASSERT_NE(noPath->Waypoints, nullptr);
    ASSERT_NE(noPath->WaypointsPath, nullptr);
}

// Each fresh push starts with a new tag of its own, never the one a removed push carried.
TEST(FreshValues, PushTagIsNewEachTime) {
    ecs::World world;
    const ecs::Entity body = world.NewEntity();
    // Keeps the body alive once its push is removed.
    world.AddIfAbsent<Game::CanMove>(body);
    Game::PushCooldown push;
    push.Tag = Arvix::Tags::ArTag("6c1a2f0e-8f5b-4a71-9b8e-2d3c4b5a6978", "Enemies/Saw");
    push.Duration = 2;
    world.Replace<Game::PushCooldown>(body, push);
    world.Del<Game::PushCooldown>(body);

    const std::string firstFresh = world.GetOrAdd<Game::PushCooldown>(body)->Tag.Id_();
    EXPECT_NE(firstFresh, push.Tag.Id_());
    EXPECT_EQ(world.Get<Game::PushCooldown>(body)->Tag.Name_(), "None");
    EXPECT_FALSE(world.Get<Game::PushCooldown>(body)->Tag.IsNone());
    EXPECT_FLOAT_EQ(world.Get<Game::PushCooldown>(body)->Duration, 0.0f);

    world.Del<Game::PushCooldown>(body);
    const ecs::Entity other = world.NewEntity();
    world.AddIfAbsent<Game::CanMove>(other);
    EXPECT_NE(world.GetOrAdd<Game::PushCooldown>(other)->Tag.Id_(), firstFresh);
}

} // namespace
