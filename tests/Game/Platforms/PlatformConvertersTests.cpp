/*
 * Drives the platform converters directly, without prefabs or an ECS root. A test makes an
 * authoring component, usually through Authoring, which binds JSON onto it, then calls Setup with
 * an entity of the fixture's bare world and reads back the component that was written. The path
 * mover and the force stream remember that entity, and their later operations add or remove
 * components on it. For that reason tests also call those operations before Setup, on a copy, and
 * after the entity has been deleted. GivePath supplies the waypoints against which the mover
 * checks its targets.
 */
#include "Support/EngineTest.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "Ecs/World.h"
#include "Engine/Core/Log.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/ObjectSystem.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Physics/PolygonCollider2D.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Reflection/Json.h"
#include "Game/Authoring/BounceEffectAuthoring.h"
#include "Game/Authoring/CirclePathMovementObjectsAuthoring.h"
#include "Game/Authoring/ConveyorAuthoring.h"
#include "Game/Authoring/DropPlatformAuthoring.h"
#include "Game/Authoring/FollowPlayerAuthoring.h"
#include "Game/Authoring/ForceStreamAuthoring.h"
#include "Game/Authoring/LiquidZoneAuthoring.h"
#include "Game/Authoring/PathMovementAuthoring.h"
#include "Game/Authoring/PathMovementMultiplyAuthoring.h"
#include "Game/Authoring/PhasePlatformAuthoring.h"
#include "Game/Authoring/PlatformAuthoring.h"
#include "Game/Authoring/RelativeRotationAuthoring.h"
#include "Game/Authoring/RotatorAuthoring.h"
#include "Game/Authoring/ShadowAuthoring.h"
#include "Game/Authoring/ShadowIgnoreAuthoring.h"
#include "Game/Authoring/SpringAuthoring.h"
#include "Game/Authoring/TrampolineAuthoring.h"
#include "Game/Authoring/TrampolineProjectileAuthoring.h"
#include "Game/Authoring/VelocityJumpZoneAuthoring.h"
#include "Game/Components/CanActivate.h"
#include "Game/Components/CanMove.h"
#include "Game/Components/CirclePathMovementObjects.h"
#include "Game/Components/Conveyor.h"
#include "Game/Components/DropPlatform.h"
#include "Game/Components/ForceStream.h"
#include "Game/Components/LiquidZone.h"
#include "Game/Components/PathMovement.h"
#include "Game/Components/PathMovementChangeDirection.h"
#include "Game/Components/PathMovementMultiply.h"
#include "Game/Components/PathMovementSetMove.h"
#include "Game/Components/PhasePlatform.h"
#include "Game/Components/RelativeRotation.h"
#include "Game/Components/Shadow.h"
#include "Game/Components/Spring.h"
#include "Game/Components/Trampoline.h"
#include "Game/Components/VelocityJumpZone.h"
#include "Game/Points/PointRef.h"
#include "Game/Points/PointView.h"

namespace {

using namespace Game;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Scene files bind every authored field; a field type without a binding would drop them all.
static_assert(engine::JsonBindable<BounceEffectAuthoring>);
// The checks run at compile time, so a field of an unbindable type stops the build instead of
// surfacing as a failed test.
static_assert(engine::JsonBindable<CirclePathMovementObjectsAuthoring>);
static_assert(engine::JsonBindable<ConveyorAuthoring>);
static_assert(engine::JsonBindable<DropPlatformAuthoring>);
static_assert(engine::JsonBindable<ForceStreamAuthoring>);
static_assert(engine::JsonBindable<LiquidZoneAuthoring>);
static_assert(engine::JsonBindable<PathMovementAuthoring>);
static_assert(engine::JsonBindable<PathMovementMultiplyAuthoring>);
static_assert(engine::JsonBindable<PhasePlatformAuthoring>);
static_assert(engine::JsonBindable<RelativeRotationAuthoring>);
static_assert(engine::JsonBindable<RotatorAuthoring>);
static_assert(engine::JsonBindable<ShadowAuthoring>);
static_assert(engine::JsonBindable<SpringAuthoring>);
static_assert(engine::JsonBindable<TrampolineAuthoring>);
static_assert(engine::JsonBindable<VelocityJumpZoneAuthoring>);

class PlatformConverters : public testing_support::EngineTest {
protected:
    // Creates an object with the converter on it and fills the fields from JSON. Fields that the
    // JSON leaves out keep their authored defaults, so the default "{}" tests exactly those. The
    // object owns the returned component; callers must not delete it.
    template <class T>
    T* Authoring(const char* objectName, const char* json = "{}") {
        auto* authoring = GameObject::Create(objectName)->AddComponent<T>();
        engine::ReadContext context("level.json");
        engine::Read(boost::json::parse(json), *authoring, context);
        // The streamed text is evaluated only when the expectation fails, so front() is never
        // called on an empty error list.
        EXPECT_FALSE(context.HasErrors()) << context.errors.front().path << ": " << context.errors.front().message;
        return authoring;
    }
    // Gives the entity a path of `count` waypoints.
    void GivePath(ecs::Entity target, int count) {
        PointRef path;
        // The points are default ones, as the tests depend on their number alone. A count of 0
        // gives a list that exists but is empty, which is a different case from an entity with no
        // PointRef at all.
        path.Waypoints = std::make_shared<std::vector<Point>>(count);
        world.Replace<PointRef>(target, path);
    }

    ecs::World world;
    // Must stay below world: members are initialised in the order they are declared, and this
    // initialiser already calls into the world.
    ecs::Entity entity = world.NewEntity();
};

// Setup copies the authored settings and sets the mover on its way. The presence of CanMove is
// what marks an entity as allowed to move, and ActivateMove and DeactivateMove add and remove it.
TEST_F(PlatformConverters, APathMoverHeadsForWaypointOneAndMovesOnlyWhenAllowed) {
    auto* mover = Authoring<PathMovementAuthoring>("Lift", R"({"canMoveByDefault": false, "loopMove": true,
        "accelerationMovement": true, "maxSpeed": 3.5})");
    mover->Setup(entity);
    const PathMovement& movement = *world.Get<PathMovement>(entity);
    EXPECT_FLOAT_EQ(movement.MaxSpeed, 3.5f);
    EXPECT_TRUE(movement.AccelerationMovement);
    EXPECT_TRUE(movement.LoopMove);
    EXPECT_FALSE(movement.OneDirectionMove);
    EXPECT_EQ(movement.SignTargetWaypointIndex, 1);
    // Waypoints count from 0, so the first leg leads to the second waypoint, with the index
    // growing by the sign of 1.
    EXPECT_EQ(movement.TargetWaypointIndex, 1);
    EXPECT_EQ(movement.TargetPathIndex, 0);
    EXPECT_FALSE(world.Has<CanMove>(entity));

    mover->ActivateMove();
    EXPECT_TRUE(world.Has<CanMove>(entity));
    mover->DeactivateMove();
    EXPECT_FALSE(world.Has<CanMove>(entity));
    // A mover that is not one-directional is switched through CanMove alone; no direction command
    // may be left behind.
    EXPECT_FALSE(world.Has<PathMovementChangeDirection>(entity));

    // A fresh entity is needed, since the fixture's one has already been through activation and
    // deactivation.
    ecs::Entity defaulted = world.NewEntity();
    Authoring<PathMovementAuthoring>("Lift 2")->Setup(defaulted);
    EXPECT_TRUE(world.Has<CanMove>(defaulted)) << "movers move by default";
}

// With oneDirectionMove set, the same two calls write a PathMovementChangeDirection command
// instead of touching CanMove. Activating asks for the end position and deactivating for the
// start, so EndPosition goes from true to false.
TEST_F(PlatformConverters, AOneDirectionMoverIsCommandedInsteadOfStopped) {
    auto* mover = Authoring<PathMovementAuthoring>("Gate", R"({"oneDirectionMove": true})");
    mover->Setup(entity);
    mover->ActivateMove();
    const auto* command = world.Get<PathMovementChangeDirection>(entity);
    ASSERT_NE(command, nullptr);
    EXPECT_FALSE(command->WasUse);
    EXPECT_TRUE(command->EndPosition);

    // Plays the part of whoever consumes the command. Without it, the check after DeactivateMove
    // could not tell a newly written command from the old one.
    world.Get<PathMovementChangeDirection>(entity)->WasUse = true;
    mover->DeactivateMove();
    EXPECT_FALSE(world.Get<PathMovementChangeDirection>(entity)->WasUse) << "a fresh command";
    EXPECT_FALSE(world.Get<PathMovementChangeDirection>(entity)->EndPosition);
    EXPECT_TRUE(world.Has<CanMove>(entity)) << "CanMove is left alone";
}

// The rule is that the last waypoint leads to the first and anything else leads to the last. With
// 4 waypoints the last index is 3, so three calls from no command at all give 3, then 0, then 3
// again.
TEST_F(PlatformConverters, ChangeOppositeValueSwingsBetweenTheFirstAndLastWaypoint) {
    auto* mover = Authoring<PathMovementAuthoring>("Shuttle");
    mover->Setup(entity);
    GivePath(entity, 4);
    std::vector<int> targets;
    for (int i = 0; i < 3; ++i) {
        mover->ChangeOppositeValue();
        targets.push_back(world.Get<PathMovementSetMove>(entity)->TargetIndex);
    }
    EXPECT_EQ(targets, (std::vector<int>{3, 0, 3}));

    // Target 1 is neither end of the path. It is not the last waypoint, so the next swing goes to
    // 3 and not to 0.
    mover->MoveTo(1);
    EXPECT_EQ(world.Get<PathMovementSetMove>(entity)->TargetIndex, 1);
    mover->ChangeOppositeValue();
    EXPECT_EQ(world.Get<PathMovementSetMove>(entity)->TargetIndex, 3) << "any target but the last goes to the last";
}

// Covers both ways of having no waypoints: first no PointRef, then a PointRef with an empty list.
// Each call has to log one warning that names the object, which makes two. Without the refusal the
// last index would come out as 0 - 1 = -1.
TEST_F(PlatformConverters, ChangeOppositeValueWithoutWaypointsIsReportedAndChangesNothing) {
    auto* mover = Authoring<PathMovementAuthoring>("Shuttle");
    mover->Setup(entity);
    engine::LogCapture log;
    mover->ChangeOppositeValue();
    GivePath(entity, 0);
    mover->ChangeOppositeValue();
    EXPECT_FALSE(world.Has<PathMovementSetMove>(entity));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2u) << log.Joined();
    EXPECT_TRUE(log.Contains("'Shuttle'", engine::LogLevel::Warning));
}

TEST_F(PlatformConverters, MoveToAcceptsOnlyAWaypointOfThePath) {
    auto* mover = Authoring<PathMovementAuthoring>("Shuttle");
    mover->Setup(entity);
    {
        // The inner scope ends this capture before the loop below opens its own.
        engine::LogCapture log;
        mover->MoveTo(0);
        EXPECT_FALSE(world.Has<PathMovementSetMove>(entity)) << "no path, no waypoint to name";
        EXPECT_TRUE(log.Contains("MoveTo(0)", engine::LogLevel::Warning)) << log.Joined();
    }
    GivePath(entity, 4);
    struct Case {
        int pointID;
        int expectedTarget; // -1: refused, the previous command stays
    };
    // With 4 waypoints the valid ids are 0 to 3. The rows try both ends of that range and the
    // first value outside each of them.
    for (const Case& c : {Case{3, 3}, Case{4, -1}, Case{-1, -1}, Case{0, 0}}) {
        // Every row starts from target 2, which no row asks for. A refused call is then seen to
        // leave 2 in place, and an accepted one is seen to change it.
        world.Replace<PathMovementSetMove>(entity, PathMovementSetMove{2});
        engine::LogCapture log;
        mover->MoveTo(c.pointID);
        const int expected = c.expectedTarget < 0 ? 2 : c.expectedTarget;
        EXPECT_EQ(world.Get<PathMovementSetMove>(entity)->TargetIndex, expected) << c.pointID;
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), c.expectedTarget < 0 ? 1u : 0u) << c.pointID;
        if (c.expectedTarget < 0) {
            EXPECT_TRUE(log.Contains("'Shuttle'", engine::LogLevel::Warning)) << log.Joined();
        }
    }
}

// Scene callbacks can fire at awkward moments: before the converter has an entity, or after that
// entity has been deleted. In both cases the operation must do nothing, even if another entity now
// occupies the old slot.
TEST_F(PlatformConverters, SceneWiredOperationsNeverReachAnEntityTheyDoNotOwn) {
    auto* mover = Authoring<PathMovementAuthoring>("Lift", R"({"canMoveByDefault": false})");
    auto* stream = Authoring<ForceStreamAuthoring>("Fan", R"({"activeByDefault": false})");
    const std::vector<std::pair<const char*, std::function<void()>>> operations = {
        {"ActivateMove", [&] { mover->ActivateMove(); }},
        {"DeactivateMove", [&] { mover->DeactivateMove(); }},
        {"MoveTo", [&] { mover->MoveTo(2); }},
        {"ChangeOppositeValue", [&] { mover->ChangeOppositeValue(); }},
        {"SetState", [&] { stream->SetState(true); }},
        {"ChangeOppositeState", [&] { stream->ChangeOppositeState(); }},
    };
    // Lists the component types through which the operations below could leave a trace on an
    // entity.
    auto untouched = [&](ecs::Entity e) {
        return !world.Has<CanMove>(e) && !world.Has<PathMovementSetMove>(e) &&
               !world.Has<PathMovementChangeDirection>(e) && !world.Has<CanActivate>(e);
    };
    // Nothing is asserted here; the calls only have to get through without an entity to work on.
    for (const auto& [name, call] : operations) call(); // before conversion: no entity yet

    mover->Setup(entity);
    stream->Setup(entity);
    world.DelEntity(entity);
    ecs::Entity stranger = world.NewEntity();
    // Three waypoints make MoveTo(2) and ChangeOppositeValue valid for the stranger. Otherwise
    // they could be refused for want of a path, and the test would pass for the wrong reason.
    GivePath(stranger, 3);
    // The stranger has the same Id as the deleted entity, so an operation that compared the Id
    // alone would write to it. If the slot were not reused, the checks below would prove nothing.
    ASSERT_EQ(stranger.Id, entity.Id) << "the fixture needs the slot reused";
    for (const auto& [name, call] : operations) {
        call();
        EXPECT_TRUE(untouched(stranger)) << name;
    }
}

// The authored numbers all differ from one another, so two fields swapped in the copy would show
// up.
TEST_F(PlatformConverters, AForceStreamCopiesEveryFieldAndSwitchesOnAndOff) {
    auto* stream = Authoring<ForceStreamAuthoring>("Fan", R"({"useColliderMask": true, "colliderMask": 40,
        "useGlobalAngle": true, "forceAngle": 30, "forceMagnitude": 12, "forceVariation": 0.5, "useMassInForce": true,
        "useVelocityThreshold": true, "velocityUpThreshold": 4, "velocityDownThreshold": -2, "useJumpMultiplier": true,
        "jumpInAir": true, "drag": 0.25, "angularDrag": 0.75})");
    stream->Setup(entity);
    const ForceStream& written = *world.Get<ForceStream>(entity);
    EXPECT_TRUE(written.UseColliderMask);
    EXPECT_EQ(written.ColliderMask.value, 40);
    EXPECT_TRUE(written.UseGlobalAngle);
    EXPECT_FLOAT_EQ(written.ForceAngle, 30.0f);
    EXPECT_FLOAT_EQ(written.ForceMagnitude, 12.0f);
    EXPECT_FLOAT_EQ(written.ForceVariation, 0.5f);
    EXPECT_TRUE(written.UseMassInForce);
    EXPECT_TRUE(written.UseVelocityThreshold);
    EXPECT_FLOAT_EQ(written.VelocityUpThreshold, 4.0f);
    EXPECT_FLOAT_EQ(written.VelocityDownThreshold, -2.0f);
    EXPECT_TRUE(written.UseJumpMultiplier);
    // The JSON sets useJumpMultiplier but no multiplier, so this value comes from the authoring
    // component's default.
    EXPECT_FLOAT_EQ(written.JumpMultiplier, 1.0f) << "authored default";
    EXPECT_TRUE(written.JumpInAir);
    EXPECT_FLOAT_EQ(written.Drag, 0.25f);
    EXPECT_FLOAT_EQ(written.AngularDrag, 0.75f);

    EXPECT_TRUE(world.Has<CanActivate>(entity)) << "active by default";
    // The flip goes by whether CanActivate is present at the moment: it is removed if found and
    // added if not.
    stream->ChangeOppositeState();
    EXPECT_FALSE(world.Has<CanActivate>(entity));
    stream->ChangeOppositeState();
    EXPECT_TRUE(world.Has<CanActivate>(entity)) << "two flips restore the state";
    stream->SetState(false);
    // Switching off twice must be harmless, as the second call finds no component left to remove.
    stream->SetState(false);
    EXPECT_FALSE(world.Has<CanActivate>(entity));

    ecs::Entity idle = world.NewEntity();
    Authoring<ForceStreamAuthoring>("Idle fan", R"({"activeByDefault": false})")->Setup(idle);
    EXPECT_FALSE(world.Has<CanActivate>(idle));
}

TEST_F(PlatformConverters, ACopiedConverterHasNotConvertedYet) {
    // canMoveByDefault is off so that the entity has no CanMove after Setup. With the default it
    // would be there already, and the last check on the entity could not show whether the copy had
    // added it.
    auto* mover = Authoring<PathMovementAuthoring>("Lift", R"({"canMoveByDefault": false})");
    mover->Setup(entity);
    auto* copy = engine::Instantiate(mover);
    ASSERT_NE(copy, nullptr);
    // Setup stored the entity in the original, and copying a component normally takes its fields
    // along. The remembered entity has to be left out, so the copy starts as if it had never been
    // converted.
    EXPECT_TRUE(copy->Entity().IsNull());
    copy->ActivateMove();
    EXPECT_FALSE(world.Has<CanMove>(entity)) << "the copy must not drive the original's entity";
    EXPECT_TRUE(engine::Instantiate(Authoring<ForceStreamAuthoring>("Fan"))->Entity().IsNull());
}

// Starting invisible is expressed through the timer: it begins at visibleTime, as if the visible
// phase had already run out, and otherwise at 0. The two times differ, 2 and 3, so a timer set
// from invisibleTime would be noticed.
TEST_F(PlatformConverters, APhasePlatformAskedToStartGoneStartsItsInvisiblePhase) {
    struct Case {
        const char* json;
        float timer;
    };
    for (const Case& c : {Case{R"({"invisibleInStart": true, "visibleTime": 2, "invisibleTime": 3})", 2.0f},
                          Case{R"({"invisibleInStart": false, "visibleTime": 2, "invisibleTime": 3})", 0.0f}}) {
        ecs::Entity platform = world.NewEntity();
        Authoring<PhasePlatformAuthoring>("Phase", c.json)->Setup(platform);
        EXPECT_FLOAT_EQ(world.Get<PhasePlatform>(platform)->Timer, c.timer) << c.json;
        EXPECT_FLOAT_EQ(world.Get<PhasePlatform>(platform)->InvisibleTime, 3.0f);
    }
}

TEST_F(PlatformConverters, AMultiBodyMoverTakesEveryActiveBodyAndMakesItKinematic) {
    GameObject* train = GameObject::Create("Train");
    auto* engineBody = train->AddComponent<engine::Rigidbody2D>();
    GameObject* first = GameObject::Create("Car 1");
    first->transform()->SetParent(train->transform());
    auto* firstBody = first->AddComponent<engine::Rigidbody2D>();
    GameObject* second = GameObject::Create("Car 2");
    // Car 2 hangs below Car 1, so a search limited to the train's direct children would miss it.
    second->transform()->SetParent(first->transform());
    auto* secondBody = second->AddComponent<engine::Rigidbody2D>();
    GameObject* parked = GameObject::Create("Parked");
    parked->transform()->SetParent(train->transform());
    auto* parkedBody = parked->AddComponent<engine::Rigidbody2D>();
    // Has to happen before Setup, which skips bodies on inactive objects. The parked body then
    // keeps its Dynamic type.
    parked->SetActive(false);

    // Added by hand, not through Authoring, because the converter has to sit on the object that
    // already carries the hierarchy.
    auto* mover = train->AddComponent<PathMovementMultiplyAuthoring>();
    mover->maxSpeed = 4;
    mover->Setup(entity);
    const PathMovementMultiply& movement = *world.Get<PathMovementMultiply>(entity);
    ASSERT_EQ(movement.Rigidbody2Ds.size(), 3u);
    // The order is the mover's own body, then parents ahead of their children.
    EXPECT_EQ(movement.Rigidbody2Ds[0].get(), engineBody);
    EXPECT_EQ(movement.Rigidbody2Ds[1].get(), firstBody);
    EXPECT_EQ(movement.Rigidbody2Ds[2].get(), secondBody);
    for (const auto& body : movement.Rigidbody2Ds) EXPECT_EQ(body->bodyType(), engine::RigidbodyType2D::Kinematic);
    EXPECT_EQ(parkedBody->bodyType(), engine::RigidbodyType2D::Dynamic);
    // The lists run parallel to Rigidbody2Ds, one entry per body under the same index, so their
    // sizes have to agree. They start at zero, including the target index, which the single-body
    // mover starts at 1.
    EXPECT_EQ(movement.Speed, std::vector<float>(3, 0.0f));
    EXPECT_EQ(movement.Braking, std::vector<bool>(3, false));
    EXPECT_EQ(movement.Direction.size(), 3u);
    EXPECT_EQ(movement.SignTargetWaypointIndex, std::vector<int>(3, 0));
    EXPECT_EQ(movement.TargetWaypointIndex, std::vector<int>(3, 0));
    EXPECT_EQ(movement.TargetPathIndex, std::vector<int>(3, 0));
    EXPECT_FLOAT_EQ(movement.MaxSpeed, 4.0f);
    EXPECT_TRUE(world.Has<CanMove>(entity));
}

// Setup reads positions and axes from the transforms at the time it is called, so objects are
// placed and turned before it. The launch direction is the transform's up axis, not a separate
// authored field.
TEST_F(PlatformConverters, LaunchersTakeTheirAxesFromTheObjectAtConversion) {
    // A trampoline without a collider transform uses its own.
    auto* trampoline = Authoring<TrampolineAuthoring>("Trampoline");
    trampoline->transform()->SetPosition(Vector3(2, 3, 0));
    trampoline->transform()->SetEulerAngles(Vector3(0, 0, 90));
    trampoline->Setup(entity);
    const Trampoline& own = *world.Get<Trampoline>(entity);
    EXPECT_FLOAT_EQ(own.JumpPoint.x, 2.0f);
    EXPECT_FLOAT_EQ(own.JumpPoint.y, 3.0f);
    // A turn of 90 degrees about z carries the up axis (0, 1) to (-1, 0). The rotation leaves
    // small rounding errors, hence NEAR and not FLOAT_EQ.
    EXPECT_NEAR(own.JumpDirection.x, -1.0f, 1e-5f);
    EXPECT_NEAR(own.JumpDirection.y, 0.0f, 1e-5f);
    EXPECT_FLOAT_EQ(own.JumpHeight, 6.0f);
    EXPECT_FLOAT_EQ(own.JumpCooldown, 0.2f);

    // With one, its position and up axis.
    GameObject* pad = GameObject::Create("Pad");
    // Passing false keeps the pad's local pose instead of preserving its world pose, so the local
    // values set next are measured from the trampoline.
    pad->transform()->SetParent(trampoline->transform(), false);
    pad->transform()->SetLocalPosition(Vector3(1, 0, 0));
    pad->transform()->SetLocalEulerAngles(Vector3(0, 0, -90));
    trampoline->colliderTransform = pad->transform();
    ecs::Entity padded = world.NewEntity();
    // The same converter is run again on a second entity, now with a collider transform, so the
    // two results differ only because of the pad.
    trampoline->Setup(padded);
    const Trampoline& withPad = *world.Get<Trampoline>(padded);
    EXPECT_NEAR(withPad.JumpPoint.x, 2.0f, 1e-5f);
    // The pad's local offset (1, 0) is turned by the trampoline's 90 degrees into (0, 1). Added to
    // (2, 3), it gives the jump point (2, 4).
    EXPECT_NEAR(withPad.JumpPoint.y, 4.0f, 1e-5f);
    // The pad's own -90 degrees cancel the parent's 90, so its up axis points straight up again.
    EXPECT_NEAR(withPad.JumpDirection.y, 1.0f, 1e-5f);
    EXPECT_FLOAT_EQ(withPad.JumpDirection.z, 0.0f);
    EXPECT_NEAR(trampoline->GetJumpDirection().y, 1.0f, 1e-5f);

    // A spring launches along its up axis; its visual rests where it was.
    auto* spring = Authoring<SpringAuthoring>("Spring", R"({"impulse": 15, "reactionTime": 0.1, "pushCooldown": 0.5,
        "checkGround": true})");
    // Turning by -90 degrees carries the up axis to (1, 0), so this spring pushes to the right.
    spring->transform()->SetEulerAngles(Vector3(0, 0, -90));
    GameObject* coil = GameObject::Create("Coil");
    coil->transform()->SetParent(spring->transform(), false);
    coil->transform()->SetLocalPosition(Vector3(0, 0.25f, 0));
    spring->graphicTransform = coil->transform();
    ecs::Entity sprung = world.NewEntity();
    spring->Setup(sprung);
    const Spring& written = *world.Get<Spring>(sprung);
    EXPECT_NEAR(written.Direction.x, 1.0f, 1e-5f);
    EXPECT_NEAR(written.Direction.y, 0.0f, 1e-5f);
    // The rest position is kept in local space. In world space the spring's turn would swing the
    // coil's offset onto x and leave y at about 0.
    EXPECT_FLOAT_EQ(written.DefaultGraphicPosition.y, 0.25f);
    EXPECT_EQ(written.GraphicTransform.get(), coil->transform());
    EXPECT_FLOAT_EQ(written.Impulse, 15.0f);
    EXPECT_FLOAT_EQ(written.ReactionTime, 0.1f);
    EXPECT_FLOAT_EQ(written.PushCooldown, 0.5f);
    EXPECT_TRUE(written.CheckGround);
    // A converted spring is idle: not triggered, and with no entity waiting to be pushed.
    EXPECT_FALSE(written.Activate);
    EXPECT_TRUE(written.PushEntity.IsNull());
}

TEST_F(PlatformConverters, ConvertersThatRenameFieldsPutEachValueInItsPlace) {
    // The authored and the component orders differ: a positional copy would swap these.
    auto* conveyor = Authoring<ConveyorAuthoring>("Belt", R"({"type": "Dynamic", "maxVelocity": 1, "effectCooldown": 2,
        "upMultiplierVelocity": 3, "downMultiplierVelocity": 4, "oneDirection": true, "checkBottomCollision": false,
        "checkGround": true})");
    conveyor->Setup(entity);
    const Conveyor& belt = *world.Get<Conveyor>(entity);
    // The enum is written by name in the JSON and has to arrive as the matching enumerator.
    EXPECT_EQ(belt.Type, ConveyorType::Dynamic);
    EXPECT_FLOAT_EQ(belt.MaxVelocity, 1.0f);
    EXPECT_FLOAT_EQ(belt.EffectCooldown, 2.0f);
    EXPECT_FLOAT_EQ(belt.UpMultiplierVelocity, 3.0f);
    EXPECT_FLOAT_EQ(belt.DownMultiplierVelocity, 4.0f);
    EXPECT_TRUE(belt.OneDirection);
    EXPECT_FALSE(belt.CheckBottomCollision);
    EXPECT_TRUE(belt.CheckGround);
    // disableControl is absent from the JSON above, so this is the converter's default.
    EXPECT_TRUE(belt.DisableControl) << "authored default";
    EXPECT_FLOAT_EQ(conveyor->AccuracyPath(), 0.5f);

    auto* zone = Authoring<VelocityJumpZoneAuthoring>("Updraft", R"({"changeDefaultValue": true, "jumpVelocity": 9,
        "minJumpVelocity": 5, "jumpVelocityMultiplierUp": 1.5, "jumpVelocityMultiplierDown": 0.5,
        "jumpCooldown": 0.3})");
    ecs::Entity updraft = world.NewEntity();
    zone->Setup(updraft);
    const VelocityJumpZone& jump = *world.Get<VelocityJumpZone>(updraft);
    // The authored field is called changeDefaultValue and the component's ChangeValue, so the copy
    // has to name both.
    EXPECT_TRUE(jump.ChangeValue);
    EXPECT_FLOAT_EQ(jump.JumpVelocity, 9.0f);
    EXPECT_FLOAT_EQ(jump.MinJumpVelocity, 5.0f);
    EXPECT_FLOAT_EQ(jump.JumpVelocityMultiplierUp, 1.5f);
    EXPECT_FLOAT_EQ(jump.JumpVelocityMultiplierDown, 0.5f);
    EXPECT_FLOAT_EQ(jump.JumpCooldown, 0.3f);

    auto* liquid = Authoring<LiquidZoneAuthoring>("Pool", R"({"jumpZoneBorder": 0.5, "minJumpMultiplier": 0.8,
        "maxJumpMultiplier": 1.2, "jumpCooldown": 0.4, "splashOffset": {"x": 0, "y": 0.1, "z": 0},
        "damageLineVerticalOffset_": -0.7})");
    GameObject* bubbles = GameObject::Create("Bubbles");
    // Object references are assigned in code, as the JSON here carries plain values only.
    liquid->bubbleVFX = bubbles;
    ecs::Entity pool = world.NewEntity();
    liquid->Setup(pool);
    const LiquidZone& water = *world.Get<LiquidZone>(pool);
    EXPECT_FLOAT_EQ(water.JumpZoneBorder, 0.5f);
    EXPECT_FLOAT_EQ(water.MinJumpMultiplier, 0.8f);
    EXPECT_FLOAT_EQ(water.MaxJumpMultiplier, 1.2f);
    EXPECT_FLOAT_EQ(water.JumpCooldown, 0.4f);
    EXPECT_FLOAT_EQ(water.SplashOffset.y, 0.1f);
    EXPECT_FLOAT_EQ(water.DamageLineVerticalOffset, -0.7f);
    EXPECT_EQ(water.BubbleVFX.get(), bubbles);
    // The object was active when created, so it is Setup that switched it off.
    EXPECT_FALSE(bubbles->activeSelf()) << "bubbles wait until used";
}

// With nothing assigned, both getters look on the converter's own object. Finding nothing gives
// null, and that result must not stick: once the components are added, the same calls have to find
// them.
TEST_F(PlatformConverters, AConveyorFindsItsOwnColliderAndPathWhenNoneIsAssigned) {
    auto* conveyor = Authoring<ConveyorAuthoring>("Belt");
    EXPECT_EQ(conveyor->Collider2D(), nullptr);
    EXPECT_EQ(conveyor->PointView(), nullptr);
    auto* collider = conveyor->gameObject()->AddComponent<engine::PolygonCollider2D>();
    auto* path = conveyor->gameObject()->AddComponent<PointView>();
    EXPECT_EQ(conveyor->Collider2D(), collider);
    // The getter returns the interface pointer, so the view is converted to the same type before
    // the two are compared.
    EXPECT_EQ(conveyor->PointView(), static_cast<IPoint*>(path));
    // The getter stores the collider it found in the field.
    EXPECT_EQ(conveyor->collider2D_.get(), collider) << "remembered";
}

TEST_F(PlatformConverters, RelativeRotationStartsFromTheParentsPosition) {
    GameObject* wheel = GameObject::Create("Wheel");
    wheel->transform()->SetPosition(Vector3(-4, 1.5f, 0));
    auto* rotation = Authoring<RelativeRotationAuthoring>("Spokes", R"({"relativeMultiplier": 2})");
    rotation->parentObject = wheel;
    rotation->Setup(entity);
    const RelativeRotation& written = *world.Get<RelativeRotation>(entity);
    // The previous position is taken from the parent at conversion. Left at zero, it would make
    // the parent appear to have moved by (-4, 1.5) before the first update.
    EXPECT_FLOAT_EQ(written.PrevPosition.x, -4.0f);
    EXPECT_FLOAT_EQ(written.PrevPosition.y, 1.5f);
    EXPECT_FLOAT_EQ(written.RelativeMultiplier, 2.0f);
    EXPECT_EQ(written.ParentObject.get(), wheel);
}

// Converter and component hold the same list, so a change made through one is seen by the other. A
// copied object must not join in that sharing: it needs a list of its own that refers to its own
// children.
TEST_F(PlatformConverters, ACircleMoverSharesItsListAndACopyCirclesItsOwnObjects) {
    GameObject* hub = GameObject::Create("Hub");
    GameObject* blade = GameObject::Create("Blade");
    blade->transform()->SetParent(hub->transform());
    auto* circle = hub->AddComponent<CirclePathMovementObjectsAuthoring>();
    circle->objects->emplace_back(blade);
    circle->Setup(entity);
    EXPECT_FLOAT_EQ(world.Get<CirclePathMovementObjects>(entity)->Speed, 2.0f);
    // Compares the pointers to the lists, not their contents; an equal but separate list would
    // fail.
    EXPECT_EQ(world.Get<CirclePathMovementObjects>(entity)->Objects, circle->Objects()) << "shared, not copied";

    GameObject* copy = engine::Instantiate(hub);
    auto* copied = copy->GetComponent<CirclePathMovementObjectsAuthoring>();
    ASSERT_EQ(copied->Objects()->size(), 1u);
    EXPECT_EQ((*copied->Objects())[0].get(), copy->transform()->GetChild(0)->gameObject());
    // Had the copy shared the list, redirecting its entry to the new blade would have changed the
    // original's entry too.
    EXPECT_EQ((*circle->Objects())[0].get(), blade) << "the original keeps its own blade";
}

// Only the two times are authored. The running state has to start empty: drop not triggered, timer
// at 0 and no tween in progress.
TEST_F(PlatformConverters, DropPlatformsStartAtRest) {
    auto* drop = Authoring<DropPlatformAuthoring>("Crumble", R"({"timeToDrop": 0.6, "timeToReset": 3})");
    drop->Setup(entity);
    const DropPlatform& written = *world.Get<DropPlatform>(entity);
    EXPECT_FLOAT_EQ(written.TimeToDrop, 0.6f);
    EXPECT_FLOAT_EQ(written.TimeToReset, 3.0f);
    EXPECT_FALSE(written.ActivateDrop);
    EXPECT_FLOAT_EQ(written.Timer, 0.0f);
    EXPECT_TRUE(written.DropTweener.IsNone());
}

// Without a shadowPrefab, Setup must add no Shadow at all, so that readers do not meet one whose
// ShadowObject is empty. The warning names both the object and the unset field, so the fault can
// be found in the scene.
TEST_F(PlatformConverters, AShadowWithoutATemplateIsReportedAndLeavesNoShadow) {
    auto* caster = Authoring<ShadowAuthoring>("Crate");
    engine::LogCapture log;
    caster->Setup(entity);
    EXPECT_FALSE(world.Has<Shadow>(entity));
    EXPECT_TRUE(log.Contains("'Crate'", engine::LogLevel::Warning)) << log.Joined();
    EXPECT_TRUE(log.Contains("shadowPrefab", engine::LogLevel::Warning));
}

} // namespace
