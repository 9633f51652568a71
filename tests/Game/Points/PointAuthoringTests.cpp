/*
 * Checks how an authored path becomes a component on an ECS entity. Setup moves the waypoints from
 * object space to world space, bakes them and puts a PointRef on the entity that shares its lists
 * with the authoring component. The fixture supplies a world with one entity, and MakePath places
 * a path on a positioned object. A path that is too short or cannot be baked leaves the entity
 * without a PointRef. The remaining tests cover what a copy takes along and how a path is read
 * from JSON.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <boost/json.hpp>

#include "Ecs/World.h"
#include "Engine/Core/Log.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/ObjectSystem.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Reflection/Json.h"
#include "Game/Points/PointAuthoring.h"
#include "Game/Points/PointRef.h"
#include "Game/Points/PointView.h"
#include "Support/CopyCheck.h"
#include "Support/EngineTest.h"

namespace {

using engine::Vector2;
using Game::PaletteShapeTangentMode;
using Game::Point;
using Game::PointAuthoring;
using Game::PointRef;

// The handle is not zero, so a conversion that wrongly added the object's position to it would
// show.
Point Waypoint(PaletteShapeTangentMode mode, float x, float y) {
    Point point;
    point.tangentMode = mode;
    point.position = {x, y};
    point.rightTangentPosition = {0.5f, 0.5f};
    return point;
}

class PointAuthoringTest : public testing_support::EngineTest {
protected:
    // The default position is away from the origin, so local and world coordinates differ: a
    // waypoint at (1, 0) converts to (11, 5).
    PointAuthoring* MakePath(std::vector<Point> waypoints, engine::Vector3 at = {10, 5, 0}) {
        engine::GameObject* object = engine::GameObject::Create("Saw path");
        object->transform()->SetPosition(at);
        auto* authoring = object->AddComponent<PointAuthoring>();
        authoring->SetWaypoints(std::make_shared<std::vector<Point>>(std::move(waypoints)));
        return authoring;
    }

    // Must be declared before entity, whose initialiser uses it.
    ecs::World world;
    ecs::Entity entity = world.NewEntity();
};

TEST_F(PointAuthoringTest, ConvertsToWorldSpaceAndSharesItsListsWithTheComponent) {
    PointAuthoring* authoring =
        MakePath({Waypoint(PaletteShapeTangentMode::Linear, 0, 0), Waypoint(PaletteShapeTangentMode::Linear, 1, 0)});
    authoring->SetIsClosed(true);
    authoring->Setup(entity);

    const PointRef* component = world.Get<PointRef>(entity);
    ASSERT_NE(component, nullptr);
    // Pointers are compared, not contents: both sides must refer to one list, so a change made
    // through either is seen by the other.
    EXPECT_EQ(component->Waypoints.get(), authoring->Waypoints().get());
    EXPECT_EQ(component->WaypointsPath.get(), authoring->WaypointsPath().get());
    EXPECT_TRUE(component->IsClosed);
    EXPECT_EQ(authoring->Entity(), entity);

    const auto& waypoints = *authoring->Waypoints();
    EXPECT_EQ(waypoints[0].position, Vector2(10, 5));
    EXPECT_EQ(waypoints[1].position, Vector2(11, 5));
    // Tangent handles stay relative to their waypoint.
    EXPECT_EQ(waypoints[1].rightTangentPosition, Vector2(0.5f, 0.5f));
    const auto& segment = *component->WaypointsPath->Find(1);
    ASSERT_EQ(segment.size(), 2u);
    EXPECT_EQ(segment[1], Vector2(11, 5));
    // Key 0 is the closing segment, present because the path was marked closed before Setup.
    EXPECT_TRUE(component->WaypointsPath->Contains(0));
}

TEST_F(PointAuthoringTest, ReplacesAPathComponentAlreadyThere) {
    // The entity starts with an empty PointRef, so a Setup that kept an existing component would
    // fail the pointer comparison below.
    world.Replace<PointRef>(entity, PointRef{});
    PointAuthoring* authoring =
        MakePath({Waypoint(PaletteShapeTangentMode::Linear, 0, 0), Waypoint(PaletteShapeTangentMode::Linear, 1, 0)});
    authoring->Setup(entity);
    EXPECT_EQ(world.Get<PointRef>(entity)->Waypoints.get(), authoring->Waypoints().get());
}

TEST_F(PointAuthoringTest, FewerThanTwoWaypointsLeaveTheEntityWithoutAPath) {
    engine::GameObject* object = engine::GameObject::Create("Lonely");
    auto* authoring = object->AddComponent<PointAuthoring>();
    // A new component starts with a single waypoint, one fewer than a path needs, so no list has
    // to be set here.
    ASSERT_EQ(authoring->Waypoints()->size(), 1u);
    authoring->Setup(entity);
    EXPECT_FALSE(world.Has<PointRef>(entity));
    EXPECT_TRUE(authoring->Entity().IsNull());
}

TEST_F(PointAuthoringTest, APathThatCannotBeBakedIsLoggedAndLeftAsAuthored) {
    // Broken ends make this a curve, which has to be sampled, so the step of 0 set below makes the
    // bake fail. Two Linear ends would need no samples.
    PointAuthoring* authoring =
        MakePath({Waypoint(PaletteShapeTangentMode::Broken, 0, 0), Waypoint(PaletteShapeTangentMode::Broken, 4, 0)});
    authoring->SetAccuracyPath(0.0f);
    engine::LogCapture log;
    authoring->Setup(entity);

    EXPECT_TRUE(log.Contains("Saw path", engine::LogLevel::Error)) << log.Joined();
    EXPECT_TRUE(log.Contains("accuracyPath")) << log.Joined();
    EXPECT_FALSE(world.Has<PointRef>(entity));
    EXPECT_TRUE(authoring->Entity().IsNull());
    // Still the local (4, 0) and not (14, 5): a failed bake must not leave the waypoints
    // converted, or a second Setup would add the object's position twice.
    EXPECT_EQ((*authoring->Waypoints())[1].position, Vector2(4, 0));
}

TEST_F(PointAuthoringTest, CopiesOwnTheirWaypoints) {
    PointAuthoring* original =
        MakePath({Waypoint(PaletteShapeTangentMode::Linear, 0, 0), Waypoint(PaletteShapeTangentMode::Linear, 1, 0)});
    // The copy stands at x = 100 instead of the original's (10, 5), so its waypoint (1, 0)
    // converts to (101, 0). The original never runs Setup and keeps its local values.
    engine::GameObject* copyObject = engine::Instantiate(original->gameObject(), engine::Vector3{100, 0, 0});
    auto* copy = copyObject->GetComponent<PointAuthoring>();
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy->Waypoints().get(), original->Waypoints().get());

    copy->Setup(entity);
    // Converting the copy moves only the copy's waypoints.
    EXPECT_EQ((*copy->Waypoints())[1].position, Vector2(101, 0));
    EXPECT_EQ((*original->Waypoints())[1].position, Vector2(1, 0));
}

// The entity handle and the baked path belong to one converted object. A copy that kept them would
// point at the original's entity and share its segments.
TEST_F(PointAuthoringTest, ACopyOfAConvertedPathHasNeitherItsEntityNorItsBakedPath) {
    PointAuthoring* original =
        MakePath({Waypoint(PaletteShapeTangentMode::Linear, 0, 0), Waypoint(PaletteShapeTangentMode::Linear, 1, 0)});
    original->Setup(entity);
    ASSERT_EQ(original->Entity(), entity);
    const auto clone = original->Clone();
    const auto& copy = dynamic_cast<const PointAuthoring&>(*clone);
    EXPECT_TRUE(copy.Entity().IsNull());
    // The copy gets an empty path of its own, not a null pointer, so its path can be read before
    // its own Setup.
    ASSERT_NE(copy.WaypointsPath(), nullptr);
    EXPECT_NE(copy.WaypointsPath(), original->WaypointsPath());
    // Makes sure the original really has baked segments; without them the check on the copy would
    // prove nothing.
    ASSERT_FALSE(original->WaypointsPath()->Empty());
    EXPECT_TRUE(copy.WaypointsPath()->Empty());
}

// A copy carries every described field of a path and owns its waypoints.
template <class T>
class PointCopy : public testing_support::EngineTest {};

using CopiedPaths = ::testing::Types<Game::PointAuthoring, Game::PointView>;
// Runs the copy test once for each type in CopiedPaths, so another path type is covered by adding
// it to that list.
TYPED_TEST_SUITE(PointCopy, CopiedPaths);

TYPED_TEST(PointCopy, CarriesEveryAuthoredField) { testing_support::ExpectCopyCarriesDescribedFields<TypeParam>(); }

TEST_F(PointAuthoringTest, ContentWithAStepThatIsNotPositiveIsRejectedNamingTheField) {
    PointAuthoring authoring;
    engine::ReadContext context("level.json");
    // The error is expected, so it is kept out of the log; it is still collected in
    // context.errors.
    context.logErrors = false;
    engine::Read(boost::json::parse(R"({"accuracyPath": 0, "isClosed": true,
                                        "waypoints": [{"tangentMode": "Linear", "position": {"x": 1, "y": 2}}]})"),
                 authoring, context);
    ASSERT_EQ(context.errors.size(), 1u);
    EXPECT_EQ(context.errors[0].path, "accuracyPath");
    // The rejected 0 does not reach the field, which keeps its default of 1.
    EXPECT_FLOAT_EQ(authoring.AccuracyPath(), 1.0f);
    // The rest of the path still loads.
    EXPECT_TRUE(authoring.IsClosed());
    ASSERT_EQ(authoring.Waypoints()->size(), 1u);
    EXPECT_EQ((*authoring.Waypoints())[0].position, Vector2(1, 2));

    Game::PointView view;
    // A fresh context keeps the error from the first read out of this one.
    engine::ReadContext nullContext("level.json");
    nullContext.logErrors = false;
    engine::Read(boost::json::parse(R"({"waypoints": null, "accuracyPath": -2})"), view, nullContext);
    // A null list in the content becomes an empty list, so Waypoints can be dereferenced after
    // loading. The step of -2 is turned down just as 0 was.
    ASSERT_NE(view.Waypoints(), nullptr);
    EXPECT_TRUE(view.Waypoints()->empty());
    EXPECT_FLOAT_EQ(view.AccuracyPath(), 1.0f);
}

} // namespace
