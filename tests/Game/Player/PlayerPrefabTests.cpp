/*
 * Spawns the real player prefab and checks the entity it becomes. The fixture registers the types
 * and creates a context root; each test then loads the prefab by id, instantiates it and reads the
 * entity from the root's default world. The first test inspects components straight after the
 * spawn, without running a frame, and compares their references with the copied object's own
 * components. The second runs frames to see an animation event turn into a component on the
 * entity.
 */
#include "Support/ContentTest.h"

#include <algorithm>
#include <string>
#include <utility>

#include "Arvix/Core/ArExtensions.h"
// The smallest context root that converts entity views.
#include "Arvix/ECS/EcsFixtures.h"
#include "Arvix/ECS/ArEntity.h"
#include "Arvix/ECS/ECSTypes.h"
#include "Arvix/ECS/GameObjectRef.h"
#include "Arvix/ECS/TransformRef.h"
#include "Ecs/World.h"
#include "Engine/Animation/AnimationTypes.h"
#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Animation/SkeletonRenderer.h"
#include "Engine/Audio/EventReference.h"
#include "Engine/Core/Log.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Physics/CircleCollider2D.h"
#include "Engine/Physics/PhysicsContent.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Scenes/Assets.h"
#include "Engine/Scenes/Prefabs.h"
#include "Game/Authoring/ContactAndAnimationTypes.h"
#include "Game/Authoring/HazardAuthoringTypes.h"
#include "Game/Authoring/PlatformAuthoringTypes.h"
#include "Game/Authoring/PlayerAuthoringTypes.h"
#include "Game/Authoring/ReferenceAuthoringTypes.h"
#include "Game/Components/AnimationsRef.h"
#include "Game/Components/CanDestroy.h"
#include "Game/Components/CircleCollider2DRef.h"
#include "Game/Components/Collider2DRef.h"
#include "Game/Components/CollisionsDetection.h"
#include "Game/Components/FacingDirection.h"
#include "Game/Components/FreezeRotationEffect.h"
#include "Game/Components/FrictionEffect.h"
#include "Game/Components/JumpAttack.h"
#include "Game/Components/Physics2DMaterialDefaults.h"
#include "Game/Components/Player.h"
#include "Game/Components/PlayerLandedStopEffect.h"
#include "Game/Components/PlayerStuckHelpEffect.h"
#include "Game/Components/Rigidbody2DDefaults.h"
#include "Game/Components/Rigidbody2DPrevVelocity.h"
#include "Game/Components/Rigidbody2DRef.h"
#include "Game/Components/SkeletonAnimationRef.h"
#include "Game/Components/TagRef.h"
#include "Game/Components/UnlandedSlowdownEffect.h"
#include "Game/Components/VelocityJumpEffectSettings.h"
#include "Game/Components/VelocityLimit.h"
#include "Game/Enums/PlayerAnimationState.h"

namespace {

using engine::GameObject;

constexpr const char* PlayerPrefabId = "92e1aa40-46ac-4998-bd2d-0e9a698af25e";

// Prepares what both tests need before they load the prefab: the registered types its components
// are read as, and a root whose default world receives the entity.
class PlayerPrefab : public testing_support::ContentTest {
protected:
    void SetUp() override {
        // The base fixture is set up first, since the registrations and the object created below
        // rely on the engine being ready.
        ContentTest::SetUp();
        Arvix::ECS::RegisterECSTypes();
        engine::RegisterPhysicsTypes();
        engine::RegisterAnimationTypes();
        Game::RegisterReferenceAuthoringTypes();
        Game::RegisterContactAndAnimationTypes();
        Game::RegisterPlayerAuthoringTypes();
        Game::RegisterHazardAuthoringTypes();
        Game::RegisterPlatformAuthoringTypes();
        // Comes after the registrations and before any test body, so every view instantiated by a
        // test finds the root in place.
        root = GameObject::Create("Context")->AddComponent<ecs_fixtures::EcsRoot>();
    }

    // Set again for each test by SetUp. The pointer does not own the component, which belongs to
    // its game object.
    ecs_fixtures::EcsRoot* root = nullptr;
};

// Guards the link between the prefab's authoring components and the ECS components. Dropping a
// converter from the prefab, or pointing one of its references elsewhere, fails here by name or by
// value.
TEST_F(PlayerPrefab, ASpawnedPlayerCarriesEveryComponentItsSystemsRead) {
    // Captures from before the load, so a warning about the prefab's content counts as well as one
    // raised while it is copied and converted.
    engine::LogCapture log;
    GameObject* prefab = engine::Prefabs::Get(PlayerPrefabId);
    ASSERT_NE(prefab, nullptr) << log.Joined();
    const auto* templateView = prefab->GetComponent<Arvix::ECS::ArEntity>();
    ASSERT_NE(templateView, nullptr);

    // The spawn point is away from the origin on purpose: the x of 3 reappears below in the stored
    // body defaults, which shows that they were taken from the placed copy.
    Arvix::ECS::ArEntity* view =
        Arvix::Core::ArExtensions::ArInstantiate(templateView, engine::Vector3{3, 1, 0}, engine::Quaternion::identity);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0u) << log.Joined();

    ecs::World& world = root->worlds.Default();
    const ecs::Entity player = view->Entity();
    ASSERT_TRUE(world.IsAlive(player));
    GameObject* body = view->gameObject();

    // Presence is gathered with a printable name for each type, because the type itself is a
    // template argument and could not be named in a failure message. A component added to the
    // player needs a row here before the code below may read it.
    const std::pair<const char*, bool> present[] = {
        {"GameObjectRef", world.Has<Arvix::ECS::GameObjectRef>(player)},
        {"TransformRef", world.Has<Arvix::ECS::TransformRef>(player)},
        {"Rigidbody2DRef", world.Has<Game::Rigidbody2DRef>(player)},
        {"Rigidbody2DDefaults", world.Has<Game::Rigidbody2DDefaults>(player)},
        {"Physics2DMaterialDefaults", world.Has<Game::Physics2DMaterialDefaults>(player)},
        {"Rigidbody2DPrevVelocity", world.Has<Game::Rigidbody2DPrevVelocity>(player)},
        {"CircleCollider2DRef", world.Has<Game::CircleCollider2DRef>(player)},
        {"Collider2DRef", world.Has<Game::Collider2DRef>(player)},
        {"TagRef", world.Has<Game::TagRef>(player)},
        {"CollisionsDetection", world.Has<Game::CollisionsDetection>(player)},
        {"SkeletonAnimationRef", world.Has<Game::SkeletonAnimationRef>(player)},
        {"FacingDirection", world.Has<Game::FacingDirection>(player)},
        {"VelocityLimit", world.Has<Game::VelocityLimit>(player)},
        {"Player", world.Has<Game::Player>(player)},
        {"PlayerLandedStopEffect", world.Has<Game::PlayerLandedStopEffect>(player)},
        {"PlayerStuckHelpEffect", world.Has<Game::PlayerStuckHelpEffect>(player)},
        {"UnlandedSlowdownEffect", world.Has<Game::UnlandedSlowdownEffect>(player)},
        {"FreezeRotationEffect", world.Has<Game::FreezeRotationEffect>(player)},
        {"FrictionEffect", world.Has<Game::FrictionEffect>(player)},
        {"JumpAttack", world.Has<Game::JumpAttack>(player)},
        {"VelocityJumpEffectSettings", world.Has<Game::VelocityJumpEffectSettings>(player)},
        {"AnimationsRef<PlayerAnimationState>", world.Has<Game::AnimationsRef<Game::PlayerAnimationState>>(player)},
    };
    // The loop uses EXPECT so that one run lists every missing component; if TagRef and JumpAttack
    // were both absent, both names would be printed. The single ASSERT afterwards stops the test,
    // because the lines below dereference the result of Get without checking it.
    bool complete = true;
    for (const auto& [name, has] : present) {
        EXPECT_TRUE(has) << name;
        complete = complete && has;
    }
    ASSERT_TRUE(complete);

    EXPECT_EQ(world.Get<Arvix::ECS::GameObjectRef>(player)->GameObject.get(), body);
    EXPECT_EQ(world.Get<Arvix::ECS::TransformRef>(player)->Transform.get(), body->transform());

    // The general body components.
    auto* rigidbody = body->GetComponent<engine::Rigidbody2D>();
    // One collider serves two components: the circle reference and the general collider reference
    // must both lead to this same object.
    auto* circle = body->GetComponent<engine::CircleCollider2D>();
    EXPECT_EQ(world.Get<Game::Rigidbody2DRef>(player)->Rigidbody2D.get(), rigidbody);
    // Compared with a tolerance, since the position may pass through float arithmetic on its way
    // from the transform to the stored defaults.
    EXPECT_NEAR(world.Get<Game::Rigidbody2DDefaults>(player)->Position.x, 3.0f, 1e-5f);
    EXPECT_EQ(world.Get<Game::CircleCollider2DRef>(player)->CircleCollider2D.get(), circle);
    EXPECT_EQ(world.Get<Game::Collider2DRef>(player)->Collider2D.get(), circle);
    EXPECT_EQ(world.Get<Game::TagRef>(player)->Tag.ToString(), "Player/Player");
    EXPECT_EQ(world.Get<Game::FacingDirection>(player)->Direction, Game::Direction::Right);
    EXPECT_FLOAT_EQ(world.Get<Game::VelocityLimit>(player)->Limit, 25.0f);

    // The player's own components.
    EXPECT_EQ(world.Get<Game::Player>(player)->JumpSoundEvent,
              *engine::EventReference::Parse("49131b89-a5e6-4a08-8aa0-3a29ccaffbfb"));
    // The curves are checked by sampled values rather than by their keys, so keys may be edited as
    // long as X still gives 0.02 at 8 and Y still gives 0.3 at 1.
    EXPECT_FLOAT_EQ(world.Get<Game::PlayerLandedStopEffect>(player)->LandedStopXEffectCurve.Evaluate(8), 0.02f);
    EXPECT_FLOAT_EQ(world.Get<Game::PlayerLandedStopEffect>(player)->LandedStopYEffectCurve.Evaluate(1), 0.3f);
    EXPECT_FLOAT_EQ(world.Get<Game::PlayerStuckHelpEffect>(player)->Velocity, 3.0f);
    EXPECT_FLOAT_EQ(world.Get<Game::PlayerStuckHelpEffect>(player)->Cooldown, 0.5f);
    EXPECT_FLOAT_EQ(world.Get<Game::VelocityJumpEffectSettings>(player)->MinVelocityX, 4.0f);
    EXPECT_FLOAT_EQ(world.Get<Game::VelocityJumpEffectSettings>(player)->MaxVelocityY, 2.0f);

    const Game::JumpAttack& attack = *world.Get<Game::JumpAttack>(player);
    ASSERT_TRUE(attack.AttackVFX);
    // Comparing the parent tells the copy's effect from the template's, as the template's effect
    // would hang under the prefab's own transform.
    EXPECT_EQ(attack.AttackVFX->transform()->parent(), body->transform()) << "the copy's effect, not the template's";
    EXPECT_FALSE(attack.AttackVFX->activeSelf()) << "hidden until a hit";
    // The size is asserted before the second tag is indexed. Order matters too, as "Enemy/Melee"
    // is expected in that second place.
    ASSERT_EQ(attack.Tags.size(), 2u);
    EXPECT_EQ(attack.Tags[1].ToString(), "Enemy/Melee");

    const auto& animations = *world.Get<Game::AnimationsRef<Game::PlayerAnimationState>>(player);
    EXPECT_EQ(animations.State, Game::PlayerAnimationState::Idle);
    // Counts the states that have an entry in the map, so adding a state to the prefab, or
    // removing one, means changing this number.
    EXPECT_EQ(animations.AnimationStates->size(), 13u) << "every state the player can be in";

    // The skeleton and its renderer sit on the child "Graphics", so the body's rotation rolls them.
    engine::Transform* graphics = body->transform()->Find("Graphics");
    ASSERT_NE(graphics, nullptr);
    auto* skeleton = graphics->gameObject()->GetComponent<engine::SkeletonAnimation>();
    ASSERT_NE(skeleton, nullptr);
    // With no skeleton on the body itself, the reference checked next can only be right if the
    // converter was pointed at the child.
    EXPECT_EQ(body->GetComponent<engine::SkeletonAnimation>(), nullptr);
    const Game::SkeletonAnimationRef& skeletonRef = *world.Get<Game::SkeletonAnimationRef>(player);
    EXPECT_EQ(skeletonRef.SkeletonAnimation.get(), skeleton);
    EXPECT_EQ(skeletonRef.MeshRenderer.get(), graphics->gameObject()->GetComponent<engine::SkeletonRenderer>());
    // The equality above would also hold if both sides were null, so the renderer's existence is
    // checked separately.
    EXPECT_NE(skeletonRef.MeshRenderer.get(), nullptr);
    // The state animations must drive the same skeleton that the reference component exposes, or a
    // change of state would play on something else.
    EXPECT_EQ(animations.SkeletonAnimation.get(), skeleton);

    // Every animation a state names is in the skeleton, and the death lets a waiting destruction go on.
    const engine::SkeletonData* data = skeleton->skeletonData.get();
    ASSERT_NE(data, nullptr);
    EXPECT_FALSE(data->Slots().empty()) << "the player is drawn";
    // Each state maps to a list of entries, and every entry is looked up by name. A misspelt or
    // renamed animation is therefore reported here by its name instead of surfacing when the state
    // is first entered.
    for (const auto& [state, entries] : *animations.AnimationStates)
        for (const Game::AnimationEntry& entry : entries)
            EXPECT_NE(data->FindAnimation(entry.Name), nullptr) << entry.Name;
    auto death = data->FindAnimation("death");
    ASSERT_NE(death, nullptr);
    // Checks only that the event is present in the skeleton's data; the next test plays the
    // animation and checks its effect on the entity.
    EXPECT_TRUE(std::any_of(death->Events.begin(), death->Events.end(),
                            [](const engine::SkeletonEvent& e) { return e.Name == "CanDestroy"; }));
}

// Follows the event across objects: it is raised by the skeleton on the child "Graphics", yet the
// component has to appear on the entity of the body above it.
TEST_F(PlayerPrefab, TheDeathAnimationOfTheSpawnedPlayerMarksItDestroyable) {
    GameObject* prefab = engine::Prefabs::Get(PlayerPrefabId);
    ASSERT_NE(prefab, nullptr);
    Arvix::ECS::ArEntity* view =
        Arvix::Core::ArExtensions::ArInstantiate(prefab->GetComponent<Arvix::ECS::ArEntity>(), engine::Vector3{0, 0, 0},
                                                 engine::Quaternion::identity);
    ASSERT_NE(view, nullptr);
    ecs::World& world = root->worlds.Default();
    const ecs::Entity player = view->Entity();
    // One frame passes first, so the death starts on a player that has already been through an
    // update.
    RunFrames(1);
    engine::SkeletonAnimation* skeleton = world.Get<Game::SkeletonAnimationRef>(player)->SkeletonAnimation.get();
    ASSERT_NE(skeleton, nullptr);
    // Started directly on track 0 and without looping, so the test depends on the animation and
    // its event, not on the game logic that would normally kill the player.
    ASSERT_NE(skeleton->animationState().SetAnimation(0, "death", false), nullptr);
    // Together the two runs set a window: the component must be absent 50 frames after the death
    // starts and present after 60. Changing the animation's length or moving its event can push it
    // out of that window, and then these counts have to follow.
    RunFrames(50);
    EXPECT_FALSE(world.Has<Game::CanDestroy>(player)) << "not before the end of the death";
    RunFrames(10);
    EXPECT_TRUE(world.Has<Game::CanDestroy>(player));
}

} // namespace
