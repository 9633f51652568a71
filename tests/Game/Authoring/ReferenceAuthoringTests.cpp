/*
 * Exercises the converters that write references to engine objects, and values taken from them,
 * into ECS components. A test typically builds a GameObject, adds engine components and a
 * converter, calls Setup with an entity and reads the result back from the world. Settings have to
 * be in place before Setup, because that call reads them. Two paths work apart from Setup: a sound
 * can be queued by Play, and a rotation limit acts while frames run.
 */
#include "Support/EngineTest.h"

#include <cmath>
#include <memory>
#include <vector>

#include <boost/json.hpp>
#include <fmt/format.h>

#include "Ecs/World.h"
#include "Engine/Animation/AnimationTypes.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Audio/EventReference.h"
#include "Engine/Core/Log.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Physics/BoxCollider2D.h"
#include "Engine/Physics/CircleCollider2D.h"
#include "Engine/Physics/HingeJoint2D.h"
#include "Engine/Physics/PhysicsMaterial2D.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Reflection/Json.h"
#include "Engine/Scenes/AssetIndex.h"
#include "Engine/Scenes/Assets.h"
#include "Engine/Scenes/CallbackList.h"
#include "Engine/Scenes/ComponentRegistry.h"
#include "Game/Authoring/AnimatorAuthoring.h"
#include "Game/Authoring/ArCollision2DProvider.h"
#include "Game/Authoring/CircleCollider2DRefAuthoring.h"
#include "Game/Authoring/Collider2DRefAuthoring.h"
#include "Game/Authoring/Collision2DAuthoring.h"
#include "Game/Authoring/HingeJoint2DAuthoring.h"
#include "Game/Authoring/ReferenceAuthoringTypes.h"
#include "Game/Authoring/Rigidbody2DAuthoring.h"
#include "Game/Authoring/SoundEventAuthoring.h"
#include "Game/Authoring/SpriteRendererAuthoring.h"
#include "Game/Authoring/VisibilityBoundsAuthoring.h"
#include "Game/Components/CircleCollider2DRef.h"
#include "Game/Components/Collider2DRef.h"
#include "Game/Components/HingeJoint2DRef.h"
#include "Game/Components/Physics2DMaterialDefaults.h"
#include "Game/Components/Rigidbody2DDefaults.h"
#include "Game/Components/Rigidbody2DPrevVelocity.h"
#include "Game/Components/Rigidbody2DRef.h"
#include "Game/Components/SoundEventContainer.h"
#include "Game/Components/SpriteRendererRef.h"
#include "Game/Components/VisibilityBounds.h"

namespace {

using engine::GameObject;

// Gives each test its own world with one entity ready; tests that compare several conversions make
// further entities themselves.
class ReferenceAuthoring : public testing_support::EngineTest {
protected:
    ecs::World world;
    // Must stay declared after world, because members are initialised in declaration order and
    // this initialiser calls into it.
    ecs::Entity entity = world.NewEntity();
};

// Covers three cases: a converter with nothing assigned, an assigned circle, and an unassigned
// circle converter. The circle converter writes two components, the specific one and the general
// Collider2DRef, so a second converter on the same entity can change one and leave the other.
TEST_F(ReferenceAuthoring, CollidersFallBackToTheOwnOneAndTheLaterWriterWins) {
    GameObject* crate = GameObject::Create("Crate");
    auto* box = crate->AddComponent<engine::BoxCollider2D>();
    crate->AddComponent<Game::Collider2DRefAuthoring>()->Setup(entity);
    EXPECT_EQ(world.Get<Game::Collider2DRef>(entity)->Collider2D.get(), box);

    GameObject* ball = GameObject::Create("Ball");
    // The box goes on before the circle so that "first collider" and "assigned collider" are
    // different objects in the checks below.
    ball->AddComponent<engine::BoxCollider2D>();
    auto* circle = ball->AddComponent<engine::CircleCollider2D>();
    auto* circleAuthoring = ball->AddComponent<Game::CircleCollider2DRefAuthoring>();
    circleAuthoring->Set(circle);
    ecs::Entity other = world.NewEntity();
    circleAuthoring->Setup(other);
    EXPECT_EQ(world.Get<Game::CircleCollider2DRef>(other)->CircleCollider2D.get(), circle);
    EXPECT_EQ(world.Get<Game::Collider2DRef>(other)->Collider2D.get(), circle);

    // A later plain converter replaces Collider2DRef, here with the object's first collider.
    ball->AddComponent<Game::Collider2DRefAuthoring>()->Setup(other);
    // The plain converter has nothing assigned and finds the box, which was added first; the
    // circle's own component is not touched by it.
    EXPECT_NE(world.Get<Game::Collider2DRef>(other)->Collider2D.get(), circle);
    EXPECT_EQ(world.Get<Game::CircleCollider2DRef>(other)->CircleCollider2D.get(), circle);

    // An unassigned circle converter looks nothing up.
    auto* empty = GameObject::Create("Empty")->AddComponent<Game::CircleCollider2DRefAuthoring>();
    // A circle is present on the object, so the null references below show that no search took
    // place, not that there was nothing to find.
    empty->gameObject()->AddComponent<engine::CircleCollider2D>();
    ecs::Entity third = world.NewEntity();
    empty->Setup(third);
    // Both components are still added, only with null references inside, so a reader has to test
    // the reference and not just the component's presence.
    EXPECT_FALSE(world.Get<Game::CircleCollider2DRef>(third)->CircleCollider2D);
    EXPECT_FALSE(world.Get<Game::Collider2DRef>(third)->Collider2D);
}

// Neither converter is given anything, so both search their own object. Joints are collected as a
// list in the order they were added, and the converter also stores that list in its own field.
TEST_F(ReferenceAuthoring, UnassignedJointsAndRendererAreTakenFromTheObject) {
    GameObject* chain = GameObject::Create("Chain");
    chain->AddComponent<engine::Rigidbody2D>();
    auto* first = chain->AddComponent<engine::HingeJoint2D>();
    auto* second = chain->AddComponent<engine::HingeJoint2D>();
    auto* sprite = chain->AddComponent<engine::SpriteRenderer>();
    auto* joints = chain->AddComponent<Game::HingeJoint2DAuthoring>();
    joints->Setup(entity);
    chain->AddComponent<Game::SpriteRendererAuthoring>()->Setup(entity);

    const auto& written = world.Get<Game::HingeJoint2DRef>(entity)->HingeJoints2D;
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(written[0].get(), first);
    EXPECT_EQ(written[1].get(), second);
    EXPECT_EQ(joints->OverrideJoint().size(), 2u) << "kept in the field";
    EXPECT_EQ(world.Get<Game::SpriteRendererRef>(entity)->SpriteRenderer.get(), sprite);
}

// The test adds no provider itself, so one found afterwards was put there by the converter.
TEST_F(ReferenceAuthoring, CollisionConverterBindsANewProviderToTheEntity) {
    GameObject* object = GameObject::Create("Bumper");
    object->AddComponent<Game::Collision2DAuthoring>()->Setup(entity);
    EXPECT_NE(object->GetComponent<Game::ArCollision2DProvider>(), nullptr);
}

// Adds what an Animator needs to the base fixture: registered animation types and a content root
// from which its controller can be loaded.
class AnimatorConversion : public ReferenceAuthoring {
protected:
    void SetUp() override {
        // The base set-up comes first, so the registrations below happen in an engine that is
        // already prepared.
        ReferenceAuthoring::SetUp();
        engine::RegisterAnimationTypes();
        engine::AssetIndex::SetContentRoot(GAME_TEST_DATA_DIR "/Authoring");
    }

    // Builds a new "Door" with an animator, fills the converter from JSON and runs it on the
    // fixture's entity. Going through the reader means the field names in the JSON are tested
    // along with the conversion. The returned animator belongs to the object; callers read its
    // state to see what Setup started.
    engine::Animator* Convert(const char* json) {
        GameObject* object = GameObject::Create("Door");
        auto animator = std::make_unique<engine::Animator>();
        // The controller is chosen while the test still owns the animator, before the object takes
        // it over.
        animator->controller.id = "2b7f4c1e-9a3d-4e52-8f61-0c8d7e6a5b94";
        auto* placed = static_cast<engine::Animator*>(object->AddComponentInstance(std::move(animator)));
        auto* authoring = object->AddComponent<Game::AnimatorAuthoring>();
        engine::ReadContext context("level.json");
        engine::Read(boost::json::parse(json), *authoring, context);
        authoring->Setup(entity);
        return placed;
    }
};

// Time is the start frame divided by the frame count: 15 / 60 = 0.25. With start frame 0 the named
// state is not played at all, so the animator remains in "Closed" even though animState says
// "Swing".
TEST_F(AnimatorConversion, StartFrameBecomesNormalisedTime) {
    const engine::AnimatorStateInfo started =
        Convert(R"({"animState": "Swing", "startAnimFrame": 15, "allAnimFrames": 60})")->CurrentState();
    EXPECT_EQ(started.name, "Swing");
    EXPECT_FLOAT_EQ(started.normalizedTime, 0.25f);

    const engine::AnimatorStateInfo untouched =
        Convert(R"({"animState": "Swing", "startAnimFrame": 0, "allAnimFrames": 60})")->CurrentState();
    EXPECT_EQ(untouched.name, "Closed") << "frame 0 plays nothing";
}

TEST_F(AnimatorConversion, AMissingFrameCountIsReportedNotDividedBy) {
    // Has to exist before Convert runs, since the warning is logged during the conversion.
    engine::LogCapture log;
    const engine::AnimatorStateInfo state =
        Convert(R"({"animState": "Swing", "startAnimFrame": 15, "allAnimFrames": 0})")->CurrentState();
    EXPECT_EQ(state.name, "Closed");
    // 15 / 0 in floating point would give infinity; a finite time in the untouched state shows the
    // division was skipped.
    EXPECT_TRUE(std::isfinite(state.normalizedTime));
    // The warning has to name both the object and the field, so that whoever edits the level can
    // find the bad value.
    EXPECT_TRUE(log.Contains("'Door'", engine::LogLevel::Warning)) << log.Joined();
    EXPECT_TRUE(log.Contains("allAnimFrames", engine::LogLevel::Warning));
}

// Builds a distinct reference per number by writing it as the last two digits of the GUID:
// Sound(3) ends in "03". Keep ids below 100, because a third digit would make the text too long
// for a GUID, and the parse result is dereferenced unchecked.
engine::EventReference Sound(std::uint8_t id) {
    return *engine::EventReference::Parse(fmt::format("00000000-0000-0000-0000-0000000000{:02}", id));
}

// The flags passed to Set are, in order, relative velocity, rotation velocity and played from
// outside. Without the last one, Setup writes a loop and Play does nothing; with it, Setup only
// remembers the entity and each later Play can queue a one-shot.
TEST_F(ReferenceAuthoring, SoundLoopsReplaceEachOtherAndOneShotsQueueOnlyWhenCalledFromOutside) {
    GameObject* fan = GameObject::Create("Fan");
    auto* hum = fan->AddComponent<Game::SoundEventAuthoring>();
    hum->Set(Sound(1), true, true, false);
    auto* whirr = fan->AddComponent<Game::SoundEventAuthoring>();
    whirr->Set(Sound(2), true, false, false);
    hum->Setup(entity);
    whirr->Setup(entity);
    const auto& loops = world.Get<Game::SoundEventContainer>(entity)->SoundEvents;
    // Two converters ran on this entity, yet one loop remains: the second took the place of the
    // first instead of joining it.
    ASSERT_EQ(loops.size(), 1u);
    EXPECT_EQ(loops[0].EventReference, Sound(2));
    EXPECT_EQ(loops[0].SoundType, Game::SoundType::Loop);
    EXPECT_TRUE(loops[0].RelativeVelocity);
    // hum had asked for rotation velocity and whirr had not, so false here shows the whole entry
    // was replaced, not merged.
    EXPECT_FALSE(loops[0].RotationVelocity);

    whirr->Play();
    EXPECT_EQ(world.Get<Game::SoundEventContainer>(entity)->SoundEvents.size(), 1u) << "not an outside call";

    ecs::Entity button = world.NewEntity();
    auto* click = GameObject::Create("Button")->AddComponent<Game::SoundEventAuthoring>();
    click->Set(Sound(3), true, true, true);
    // Played before any entity is known: this has no effect, and Setup does not make up for it
    // later.
    click->Play();
    click->Setup(button);
    EXPECT_FALSE(world.Has<Game::SoundEventContainer>(button)) << "an outside call only keeps the entity";
    click->Play();
    const auto& queued = world.Get<Game::SoundEventContainer>(button)->SoundEvents;
    // Play was called twice, but only the call after Setup counts.
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0].EventReference, Sound(3));
    EXPECT_EQ(queued[0].SoundType, Game::SoundType::OneShot);
    // Both velocity flags were set to true above; a one-shot does not carry them over.
    EXPECT_FALSE(queued[0].RelativeVelocity);
    EXPECT_FALSE(queued[0].RotationVelocity);
}

// The converter holds on to its entity after Setup, so Play can run when that entity is long gone
// and its slot belongs to another.
TEST_F(ReferenceAuthoring, PlayAfterTheEntityDiedTouchesNoOtherEntity) {
    ecs::Entity button = world.NewEntity();
    auto* click = GameObject::Create("Button")->AddComponent<Game::SoundEventAuthoring>();
    click->Set(Sound(3), false, false, true);
    click->Setup(button);
    world.DelEntity(button);
    const ecs::Entity reused = world.NewEntity();
    // Makes sure the slot really was reused. With equal Ids, Play has to tell the dead entity from
    // the new one by something other than the Id.
    ASSERT_EQ(reused.Id, button.Id);

    click->Play();
    EXPECT_FALSE(world.Has<Game::SoundEventContainer>(reused));
}

// Scenes refer to converters and callbacks by text, so the names here are part of the contract:
// renaming one makes its lookup return null.
TEST_F(ReferenceAuthoring, RegistrationOffersEveryConverterAndPlayAsASceneCallback) {
    Game::RegisterReferenceAuthoringTypes();
    for (const char* name : {"Collider2DRefAuthoring",      "CircleCollider2DRefAuthoring",
                             "BoxCollider2DRefAuthoring",   "HingeJoint2DAuthoring",
                             "SpriteRendererAuthoring",     "LineRendererAuthoring",
                             "SkeletonAnimationAuthoring",  "AnimatorAuthoring",
                             "StudioEventEmitterAuthoring", "ProCamera2DAuthoring",
                             "ProCamera2DRailsAuthoring",   "TagAuthoring",
                             "PrimitiveObjectAuthoring",    "VelocityLimitAuthoring",
                             "FacingDirectionAuthoring",    "RotateToAuthoring",
                             "CollisionDetectionAuthoring", "Collision2DAuthoring",
                             "Trigger2DAuthoring",          "Rigidbody2DAuthoring",
                             "VisibilityBoundsAuthoring",   "SoundEventAuthoring"})
        EXPECT_NE(engine::ComponentRegistry::Find(name), nullptr) << name;

    // The callback is found by component type together with method name, then called on an
    // instance passed by reference. Play takes no parameter, so the argument given below has no
    // bearing on the result.
    const auto* play = engine::SceneCallbackRegistry::Find(typeid(Game::SoundEventAuthoring), "Play");
    ASSERT_NE(play, nullptr);
    auto* click = GameObject::Create("Button")->AddComponent<Game::SoundEventAuthoring>();
    click->Set(Sound(4), false, false, true);
    click->Setup(entity);
    play->call(*click, 0);
    ASSERT_TRUE(world.Has<Game::SoundEventContainer>(entity));
    EXPECT_EQ(world.Get<Game::SoundEventContainer>(entity)->SoundEvents.size(), 1u);
}

// Setup copies the body's current position, rotation and drags into the defaults, so everything is
// set on the body first, with values distinct enough to expose a mixed-up field.
TEST_F(ReferenceAuthoring, BodySnapshotsItsDefaultsAndOverridesTheCentreOfMass) {
    GameObject* crate = GameObject::Create("Crate");
    crate->transform()->SetPosition({4, -2, 0});
    auto* body = crate->AddComponent<engine::Rigidbody2D>();
    crate->AddComponent<engine::BoxCollider2D>();
    body->SetRotation(12);
    body->SetDrag(0.5f);
    body->SetAngularDrag(0.25f);
    body->SetVelocity({3, 3});
    auto material = std::make_shared<engine::PhysicsMaterial2D>("Ice", 0.05f, 0.0f);
    body->SetSharedMaterial(material);
    auto* authoring = crate->AddComponent<Game::Rigidbody2DAuthoring>();
    authoring->SetCenterOfMassOverride(true, {0.25f, -0.5f});
    authoring->Setup(entity);

    EXPECT_EQ(world.Get<Game::Rigidbody2DRef>(entity)->Rigidbody2D.get(), body);
    const Game::Rigidbody2DDefaults& defaults = *world.Get<Game::Rigidbody2DDefaults>(entity);
    EXPECT_NEAR(defaults.Position.x, 4.0f, 1e-5f);
    EXPECT_NEAR(defaults.Position.y, -2.0f, 1e-5f);
    EXPECT_NEAR(defaults.Rotation, 12.0f, 1e-4f);
    EXPECT_FLOAT_EQ(defaults.Drag, 0.5f);
    EXPECT_FLOAT_EQ(defaults.AngularDrag, 0.25f);
    // Compares shared pointers, so the component must refer to the very same material, not to an
    // equal one.
    EXPECT_EQ(world.Get<Game::Physics2DMaterialDefaults>(entity)->PhysicsMaterial2D, material);
    // The body already moves at (3, 3), but the previous velocity starts at zero instead of being
    // sampled from it.
    EXPECT_EQ(world.Get<Game::Rigidbody2DPrevVelocity>(entity)->PrevVelocity.x, 0.0f);
    EXPECT_NEAR(body->centerOfMass().x, 0.25f, 1e-5f);
    EXPECT_NEAR(body->centerOfMass().y, -0.5f, 1e-5f);
}

// The limit works from the converter's assigned body alone: Setup is not called here, so the
// clamping has to happen while frames run.
TEST_F(ReferenceAuthoring, RotationLimitClampsTheRawAngleEveryStepWithoutAnEntity) {
    struct Case {
        float start;
        float expected;
    };
    // 40 and -35 are pulled to the nearer limit, and 10 lies inside and stays. 390 points the same
    // way as 30, but the angle is compared without wrapping, so the stored value itself must come
    // down to 30.
    const std::vector<Case> cases{{40, 30}, {-35, -30}, {10, 10}, {390, 30}};
    std::vector<engine::Rigidbody2D*> bodies;
    for (const Case& c : cases) {
        GameObject* arm = GameObject::Create("Arm");
        auto* body = arm->AddComponent<engine::Rigidbody2D>();
        // Forces do not turn a kinematic body, so a change in angle comes from the limit.
        body->SetBodyType(engine::RigidbodyType2D::Kinematic);
        arm->AddComponent<engine::BoxCollider2D>();
        body->SetRotation(c.start);
        auto* authoring = arm->AddComponent<Game::Rigidbody2DAuthoring>();
        authoring->SetRotationLimit(true, -30, 30);
        // Assigned as in the editor; no conversion runs.
        authoring->SetRigidbody2D(body);
        bodies.push_back(body);
    }
    RunFrames(3);
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_NEAR(bodies[i]->rotation(), cases[i].expected, 1e-3f) << "from " << cases[i].start;
}

// Centre is position plus offset, and extents are half the size with no depth. Defaults give a 1
// by 1 box, hence extents of 0.5.
TEST_F(ReferenceAuthoring, VisibilityBoxIsCentredOnTheObjectPlusOffset) {
    GameObject* lamp = GameObject::Create("Lamp");
    lamp->transform()->SetPosition({2, 3, 0});
    auto* authoring = lamp->AddComponent<Game::VisibilityBoundsAuthoring>();
    authoring->Setup(entity);
    // A reference into the world's component, so its checks must come before the second Setup
    // rewrites that component.
    const Game::VisibilityBounds& plain = *world.Get<Game::VisibilityBounds>(entity);
    EXPECT_EQ(plain.Bounds.center, (engine::Vector3{2, 3, 0}));
    EXPECT_EQ(plain.Bounds.extents, (engine::Vector3{0.5f, 0.5f, 0}));

    lamp->transform()->SetPosition({2, 3, 7});
    authoring->Set({4, 2}, {1, -1});
    authoring->Setup(entity);
    const Game::VisibilityBounds& moved = *world.Get<Game::VisibilityBounds>(entity);
    EXPECT_EQ(moved.Size, (engine::Vector2{4, 2}));
    EXPECT_EQ(moved.Offset, (engine::Vector3{1, -1, 0}));
    // (2, 3, 7) plus offset (1, -1) gives (3, 2, 7): the depth comes from the object. Size (4, 2)
    // halves to extents (2, 1).
    EXPECT_EQ(moved.Bounds.center, (engine::Vector3{3, 2, 7}));
    EXPECT_EQ(moved.Bounds.extents, (engine::Vector3{2, 1, 0}));
}

} // namespace
