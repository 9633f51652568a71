/*
 * Checks that platform, launcher, liquid, eye and shadow prefabs turn into entities with the
 * expected components, and that scene data can name their converters and operations. The placing
 * tests run one frame on the ECS root made in SetUp, place a prefab, go from the object to its
 * ArEntity view and look the entity up in the root's default world. One test loads a whole scene
 * file instead, to see shadows made during loading. The last two place nothing and query the
 * component and callback registries.
 */
#include "Support/ContentTest.h"

#include <filesystem>
#include <functional>
#include <string>
#include <typeindex>
#include <vector>

#include "Arvix/ECS/ArEntity.h"
#include "Arvix/ECS/EcsFixtures.h"
#include "Arvix/ECS/ECSTypes.h"
#include "Ecs/World.h"
#include "Engine/Core/Log.h"
#include "Engine/Animation/AnimationTypes.h"
#include "Engine/Graphics/GraphicsTypes.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Physics/PhysicsContent.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Scenes/Assets.h"
#include "Engine/Scenes/Prefabs.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/Scenes/CallbackList.h"
#include "Engine/Scenes/ComponentRegistry.h"
#include "Game/Authoring/ForceStreamAuthoring.h"
#include "Game/Authoring/PathMovementAuthoring.h"
#include "Game/Authoring/ContactAndAnimationTypes.h"
#include "Game/Authoring/PlatformAuthoringTypes.h"
#include "Game/Authoring/ReferenceAuthoringTypes.h"
#include "Game/Components/BounceEffect.h"
#include "Game/Components/CanActivate.h"
#include "Game/Components/CanMove.h"
#include "Game/Components/CirclePathMovementObjects.h"
#include "Game/Components/Conveyor.h"
#include "Game/Components/DropPlatform.h"
#include "Game/Components/Eyes.h"
#include "Game/Components/FollowPlayer.h"
#include "Game/Components/ForceStream.h"
#include "Game/Components/LiquidZone.h"
#include "Game/Components/PathMovement.h"
#include "Game/Components/PathMovementMultiply.h"
#include "Game/Components/PhasePlatform.h"
#include "Game/Components/Platform.h"
#include "Game/Components/RelativeRotation.h"
#include "Game/Components/Rotator.h"
#include "Game/Components/Shadow.h"
#include "Game/Components/ShadowIgnore.h"
#include "Game/Components/Spring.h"
#include "Game/Components/Trampoline.h"
#include "Game/Components/TrampolineProjectile.h"
#include "Game/Components/VelocityJumpZone.h"
#include "Game/Points/PointRef.h"
#include "Game/Points/PointsTypes.h"

namespace {

using namespace Game;
using engine::GameObject;

constexpr const char* kMovingPlatform = "233845a0-4417-4a65-becc-74eb0b63a7fe";
constexpr const char* kPlatformTrain = "762ec970-5e73-49c4-b9e6-f4d91a22e0f6";
constexpr const char* kCirclePlatform = "819ae865-4d85-4e7e-9064-1a3f5d5280ff";
constexpr const char* kRotatingGear = "22470bbb-d95c-42e8-b59c-2cdeec099aeb";
constexpr const char* kWheelSpokes = "ab8a04b1-e212-4806-accb-93f92389317b";
constexpr const char* kPhasePlatform = "0c983436-5034-4216-811e-1e9da0e41587";
constexpr const char* kDropPlatform = "52bf108b-9d07-4f7b-b94f-cb1a3ede4464";
constexpr const char* kPlayerFollower = "24badbe2-190f-445b-9117-0a15087182a7";
constexpr const char* kConveyor = "c29e5f3f-13d1-4b92-8e1e-59702d8696c9";
constexpr const char* kForceStream = "362bd9b8-2b10-4222-9ba2-48c6ea204ebe";
constexpr const char* kSpring = "a8fefe9a-af14-47ee-869e-7c56b940b865";
constexpr const char* kTrampoline = "3196b926-7525-41b0-8bf0-2e7e78197d63";
constexpr const char* kTrampolineBall = "25359e6d-0e95-4f7f-8cdd-a826b34f0508";
constexpr const char* kBouncer = "108b912b-ef59-475a-bace-5e6e917ba72a";
constexpr const char* kVelocityJumpZone = "73d955bc-6bd1-4c03-b044-e96b9659cb40";
constexpr const char* kLiquid = "03725c78-d10a-414c-a29a-6fa46162f426";
constexpr const char* kShadow = "61f0f74e-c93e-4e65-af2d-8f531ebe3c91";
constexpr const char* kShadowCaster = "3abd6bb9-4292-440f-9c41-bb882bbdd921";
constexpr const char* kEyes = "11b41fad-ed92-4d59-a012-9c546525c59a";

class PlatformPrefabs : public testing_support::ContentTest {
protected:
    // GoogleTest calls this once, ahead of the suite's first test. The prefabs and the registry
    // lookups in the last two tests both rely on these registrations.
    static void SetUpTestSuite() {
        Arvix::ECS::RegisterECSTypes();
        engine::RegisterGraphicsTypes();
        engine::RegisterPhysicsTypes();
        RegisterReferenceAuthoringTypes();
        RegisterPointsTypes();
        RegisterPlatformAuthoringTypes();
        engine::RegisterAnimationTypes();
        RegisterContactAndAnimationTypes();
    }
    void SetUp() override {
        ContentTest::SetUp();
        root = GameObject::Create("Context")->AddComponent<ecs_fixtures::EcsRoot>();
    }

    // Tests that compare world coordinates pass their own position rather than lean on this
    // default.
    static GameObject* Place(const char* id, engine::Vector3 at = {4, 1, 0}) {
        return testing_support::PlaceCleanly(id, at);
    }
    // Accepts null and objects without a view, and answers both with a default entity. Nothing is
    // dereferenced blindly here, so the caller has to test the entity, or the component it gets
    // from it.
    static ecs::Entity EntityOf(const GameObject* object) {
        const auto* view = object ? object->GetComponent<Arvix::ECS::ArEntity>() : nullptr;
        return view ? view->Entity() : ecs::Entity{};
    }
    // The object must be non-null and have a child at this index; neither is checked.
    static GameObject* Child(const GameObject* object, int index) {
        return object->transform()->GetChild(index)->gameObject();
    }
    ecs::World& World() { return root->worlds.Default(); }

    ecs_fixtures::EcsRoot* root = nullptr;
};

// Builds a predicate that holds when the entity has every listed component. The fold joins the
// single checks with &&, so Has<Conveyor, PointRef>() is false for an entity with a Conveyor and
// no PointRef. The lambda captures nothing and can be kept in a table.
template <class... T>
std::function<bool(ecs::World&, ecs::Entity)> Has() {
    return [](ecs::World& world, ecs::Entity e) { return (world.Has<T>(e) && ...); };
}

TEST_F(PlatformPrefabs, EveryObjectKindConvertsWithItsComponents) {
    struct Case {
        const char* name;
        const char* id;
        int child; // -1: the root carries the entity
        std::function<bool(ecs::World&, ecs::Entity)> has;
    };
    // One row per kind of object, with the components its entity must have at least; extra
    // components do not fail a row.
    const std::vector<Case> cases = {
        {"moving platform", kMovingPlatform, -1, Has<PathMovement, CanMove, PointRef, Platform>()},
        {"platform train", kPlatformTrain, -1, Has<PathMovementMultiply, CanMove, PointRef>()},
        {"circle platform", kCirclePlatform, -1, Has<CirclePathMovementObjects>()},
        {"rotating gear", kRotatingGear, 0, Has<Rotator>()},
        {"wheel spokes", kWheelSpokes, 0, Has<RelativeRotation>()},
        {"phase platform", kPhasePlatform, -1, Has<PhasePlatform>()},
        {"drop platform", kDropPlatform, -1, Has<DropPlatform>()},
        {"player follower", kPlayerFollower, -1, Has<FollowPlayer>()},
        {"conveyor", kConveyor, -1, Has<Conveyor, PointRef>()},
        {"force stream", kForceStream, -1, Has<ForceStream, CanActivate, ShadowIgnore>()},
        {"spring", kSpring, -1, Has<Spring>()},
        {"trampoline", kTrampoline, -1, Has<Trampoline>()},
        {"trampoline ball", kTrampolineBall, -1, Has<TrampolineProjectile>()},
        {"bouncer", kBouncer, -1, Has<BounceEffect>()},
        {"velocity jump zone", kVelocityJumpZone, -1, Has<VelocityJumpZone>()},
        {"liquid", kLiquid, -1, Has<LiquidZone>()},
        {"shadow caster", kShadowCaster, -1, Has<Shadow>()},
    };
    RunFrames(1);
    // Copies from earlier rows stay in the world while later ones are placed. A failed ASSERT ends
    // the whole loop, since the row has no entity to examine, while a missing component is
    // recorded and the loop goes on.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* placed = Place(c.id);
        ASSERT_NE(placed, nullptr);
        // The gear and the wheel spokes carry their entity on the first child, so looking at the
        // placed root would miss it.
        const ecs::Entity entity = EntityOf(c.child < 0 ? placed : Child(placed, c.child));
        ASSERT_TRUE(World().IsAlive(entity));
        EXPECT_TRUE(c.has(World(), entity));
    }
}

// References between parts of a prefab have to be redirected when it is copied. Each group below
// compares a stored pointer with a child of the placed object, or checks a value or state taken
// from one, which a reference left on the template would not satisfy.
TEST_F(PlatformPrefabs, ReferencesInsideAPlacedCopyPointAtTheCopy) {
    RunFrames(1);
    GameObject* eye = Place(kEyes);
    const Eyes* eyes = World().Get<Eyes>(EntityOf(eye));
    ASSERT_NE(eyes, nullptr);
    EXPECT_FLOAT_EQ(eyes->maxDistance, 0.08f);
    EXPECT_EQ(eyes->transform.get(), Child(eye, 0)->transform()) << "the copy's own pupil";

    GameObject* circle = Place(kCirclePlatform);
    const auto& seats = *World().Get<CirclePathMovementObjects>(EntityOf(circle))->Objects;
    ASSERT_EQ(seats.size(), 2u);
    EXPECT_EQ(seats[0].get(), Child(circle, 0));
    EXPECT_EQ(seats[1].get(), Child(circle, 1));

    GameObject* train = Place(kPlatformTrain);
    const auto& bodies = World().Get<PathMovementMultiply>(EntityOf(train))->Rigidbody2Ds;
    ASSERT_EQ(bodies.size(), 2u);
    // The first child's body sits at index 1, not 0, because the mover's own body is listed ahead
    // of those of its children.
    EXPECT_EQ(bodies[1]->gameObject(), Child(train, 0));
    EXPECT_EQ(bodies[1]->bodyType(), engine::RigidbodyType2D::Kinematic);

    GameObject* liquid = Place(kLiquid);
    EXPECT_FALSE(Child(liquid, 0)->activeSelf()) << "the copy's own bubbles are switched off";
    EXPECT_FLOAT_EQ(World().Get<LiquidZone>(EntityOf(liquid))->DamageLineVerticalOffset, -100.0f)
        << "water hurts nothing";

    GameObject* drop = Place(kDropPlatform);
    EXPECT_EQ(World().Get<DropPlatform>(EntityOf(drop))->GraphicContainerTransform.get(), Child(drop, 0)->transform());

    GameObject* trampoline = Place(kTrampoline, {1, 2, 0});
    const Trampoline& bounce = *World().Get<Trampoline>(EntityOf(trampoline));
    EXPECT_FLOAT_EQ(bounce.JumpPoint.x, 1.0f);
    // The root stands at y = 2, so 2.2 can come only from the pad, which sits 0.2 above it. Using
    // the root's own position would give 2.0.
    EXPECT_FLOAT_EQ(bounce.JumpPoint.y, 2.2f) << "the pad's position";
}

// Converting a caster also creates a second object for its shadow. With the caster at (4, 1) the
// shadow keeps x = 4 and lands half a unit lower, at y = 0.5, and it gets an entity of its own.
TEST_F(PlatformPrefabs, AShadowIsADetachedConvertedCopyPlacedBelowItsCaster) {
    RunFrames(1);
    GameObject* caster = Place(kShadowCaster, {4, 1, 0});
    const Shadow& shadow = *World().Get<Shadow>(EntityOf(caster));
    ASSERT_TRUE(shadow.ShadowObject);
    engine::Transform* placed = shadow.ShadowObject->transform();
    // Without a parent the shadow does not inherit the caster's movement, rotation or scale, and
    // the local scale read below is its world scale as well.
    EXPECT_EQ(placed->parent(), nullptr) << "lives outside the caster's hierarchy";
    EXPECT_FLOAT_EQ(placed->position().x, 4.0f);
    EXPECT_FLOAT_EQ(placed->position().y, 0.5f);
    EXPECT_FLOAT_EQ(placed->localScale().y, 0.5f);
    EXPECT_TRUE(World().IsAlive(shadow.ShadowObject->Entity())) << "the copy converted too";
    EXPECT_NE(shadow.ShadowObject->Entity(), EntityOf(caster));
    // The component remembers the same scale of 0.5 that the shadow object was given.
    EXPECT_FLOAT_EQ(shadow.DefaultScale.y, 0.5f);
    EXPECT_FLOAT_EQ(shadow.MaxAngleVisible, 45.0f);
    EXPECT_FLOAT_EQ(shadow.FadeTime, 0.25f);
}

// Here the casters come from a scene file and convert as part of loading it, so each shadow has to
// be instantiated while the scene is still being built.
TEST_F(PlatformPrefabs, ShadowsAreMadeWhileASceneIsStillLoading) {
    RunFrames(1);
    engine::Scene scene;
    std::string error;
    // Opened before the load, so that warnings and errors from conversion are caught along with
    // those from the frame that follows.
    engine::LogCapture log;
    ASSERT_TRUE(
        engine::SceneManager::LoadSceneFileNow(std::filesystem::path(GAME_TEST_DATA_DIR) / "Platforms" / "casters.json",
                                               scene, error))
        << error;
    RunFrames(1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0u) << log.Joined();
    int casters = 0;
    for (GameObject* object : scene.GetRootGameObjects()) {
        const Shadow* shadow = World().Get<Shadow>(EntityOf(object));
        // Roots that are not casters are passed over.
        if (!shadow) continue;
        ++casters;
        ASSERT_TRUE(shadow->ShadowObject) << object->name();
        EXPECT_EQ(shadow->ShadowObject->transform()->parent(), nullptr);
        EXPECT_FLOAT_EQ(shadow->ShadowObject->transform()->position().x, object->transform()->position().x);
        EXPECT_TRUE(World().IsAlive(shadow->ShadowObject->Entity()));
    }
    // Without this count the test would pass with no caster converted, since the checks in the
    // loop would not have run.
    EXPECT_EQ(casters, 2);
}

TEST_F(PlatformPrefabs, SceneFilesCanNameEveryConverterOfTheFamily) {
    // These strings are the type names scene files use, so renaming a converter without its
    // registration shows up here. EXPECT keeps the loop going and lets one run report every
    // missing name.
    for (const char* name : {"PlatformAuthoring",         "CirclePathMovementObjectsAuthoring",
                             "RotatorAuthoring",          "RelativeRotationAuthoring",
                             "PhasePlatformAuthoring",    "DropPlatformAuthoring",
                             "FollowPlayerAuthoring",     "BounceEffectAuthoring",
                             "VelocityJumpZoneAuthoring", "TrampolineProjectileAuthoring",
                             "ShadowIgnoreAuthoring",     "TrampolineAnimationsAuthoring",
                             "PathMovementAuthoring",     "PathMovementMultiplyAuthoring",
                             "ConveyorAuthoring",         "ForceStreamAuthoring",
                             "SpringAuthoring",           "TrampolineAuthoring",
                             "LiquidZoneAuthoring",       "ShadowAuthoring"})
        EXPECT_NE(engine::ComponentRegistry::Find(name), nullptr) << name;
}

// An operation is looked up by converter type and method name, and must also declare the kind of
// argument it takes: an int for MoveTo, a bool for SetState, nothing for the others listed.
TEST_F(PlatformPrefabs, SceneDataCanWireThePathAndStreamOperations) {
    using engine::SceneCallbackRegistry;
    using Argument = SceneCallbackRegistry::Argument;
    struct Case {
        std::type_index type;
        const char* name;
        Argument argument;
    };
    for (const Case& c : {Case{typeid(PathMovementAuthoring), "ActivateMove", Argument::None},
                          Case{typeid(PathMovementAuthoring), "DeactivateMove", Argument::None},
                          Case{typeid(PathMovementAuthoring), "MoveTo", Argument::Int},
                          Case{typeid(PathMovementAuthoring), "ChangeOppositeValue", Argument::None},
                          Case{typeid(ForceStreamAuthoring), "SetState", Argument::Bool},
                          Case{typeid(ForceStreamAuthoring), "ChangeOppositeState", Argument::None}}) {
        const auto* operation = SceneCallbackRegistry::Find(c.type, c.name);
        // Stops at an unknown operation, because the next line reads through the pointer.
        ASSERT_NE(operation, nullptr) << c.name;
        EXPECT_EQ(operation->argument, c.argument) << c.name;
    }
}

} // namespace
