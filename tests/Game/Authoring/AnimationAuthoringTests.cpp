/*
 * Checks how animation authoring components are converted into ECS components. A test fills an
 * authoring component on the Boss object, runs one frame so that it is converted, then reads
 * AnimationsRef from the entity or looks at the log. SpineEvents goes on from there: it raises
 * skeleton events by hand and checks the marker they add. Authoring fields must be set before that
 * frame, because conversion reads them in it.
 */
#include "Support/EngineTest.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "Arvix/ECS/ArEntity.h"
#include "Arvix/ECS/EcsFixtures.h"
#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Core/Log.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/ObjectSystem.h"
#include "Engine/Reflection/Json.h"
#include "Engine/Scenes/ComponentRegistry.h"
#include "Game/Authoring/BossAnimationsAuthoring.h"
#include "Game/Authoring/SpineEventAttackAuthoring.h"
#include "Game/Authoring/ContactAndAnimationTypes.h"
#include "Game/Components/AnimationsRef.h"
#include "Game/Components/CanAttack.h"

namespace {

using namespace Game;
using engine::GameObject;
using testing::ElementsAre;
using testing::IsEmpty;
using Entries = AnimationEntryList;

// Scene files bind every authored field; a field type without a binding would drop them all.
static_assert(engine::JsonBindable<BossAnimationsAuthoring>);
static_assert(engine::JsonBindable<SpineEventAttackAuthoring>);

// Leaves each test with an ECS root and a Boss that has a skeleton and an ArEntity but no
// authoring component yet. The test adds that itself, which is still in time because nothing is
// converted until the first RunFrames.
class AnimationAuthoring : public testing_support::EngineTest {
protected:
    // Type registration is done once for the suite, not again for each test.
    static void SetUpTestSuite() {
        ecs_fixtures::RegisterFixtureTypes();
        RegisterContactAndAnimationTypes();
    }
    void SetUp() override {
        EngineTest::SetUp();
        // The root holds the worlds, and World() reads through it, so it is made before the object
        // that is converted into them.
        root = GameObject::Create("Context")->AddComponent<ecs_fixtures::EcsRoot>();
        object = GameObject::Create("Boss");
        skeleton = object->AddComponent<engine::SkeletonAnimation>();
        object->AddComponent<Arvix::ECS::ArEntity>();
    }
    ecs::World& World() { return root->worlds.Default(); }
    // Ask for it after a frame has run, since the entity comes from conversion. To use the handle
    // after the entity or object is gone, copy it first.
    ecs::Entity Entity() const { return object->GetComponent<Arvix::ECS::ArEntity>()->Entity(); }

    ecs_fixtures::EcsRoot* root = nullptr;
    GameObject* object = nullptr;
    engine::SkeletonAnimation* skeleton = nullptr;
};

using Row = AnimationStates<BossAnimationState>;
using State = BossAnimationState;

TEST_F(AnimationAuthoring, RowsBecomeMainInAndOutListsPerState) {
    auto* authoring = object->AddComponent<BossAnimationsAuthoring>();
    authoring->skeletonAnimation = skeleton;
    // Angry has no row in the list below. The default is still taken over as it is, without a
    // warning.
    authoring->defaultState = State::Angry;
    // Loop and None both go to the main list and differ in the flag: "A" gets true, "C" false. In
    // and Out entries go to lists of their own, and "X", whose type is none of these, ends up in
    // no list.
    authoring->animations = {
        Row{State::Idle, {{"A", AnimationType::Loop}}},
        Row{State::Eat,
            {{"B", AnimationType::In},
             {"C", AnimationType::None},
             {"D", AnimationType::Out},
             {"X", static_cast<AnimationType>(9)}}},
    };
    // Capture starts before the frame, so that it sees what conversion logs.
    engine::LogCapture log;
    RunFrames(1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0u) << log.Joined();

    const auto* ref = World().Get<AnimationsRef<State>>(Entity());
    ASSERT_NE(ref, nullptr);
    EXPECT_EQ(ref->State, State::Angry);
    // PrevState does not follow defaultState: it is Idle although the state starts as Angry.
    EXPECT_EQ(ref->PrevState, State::Idle);
    EXPECT_EQ(ref->SkeletonAnimation.get(), skeleton);
    EXPECT_EQ(*ref->AnimationStates,
              (AnimationStateMap<State>{{State::Idle, Entries{{"A", true}}}, {State::Eat, Entries{{"C", false}}}}));
    // Idle has no In entry, so it gets no key here, not an empty list.
    EXPECT_EQ(*ref->InAnimationStates, (AnimationStateMap<State>{{State::Eat, Entries{{"B", false}}}}));
    EXPECT_EQ(*ref->OutAnimationStates, (AnimationStateMap<State>{{State::Eat, Entries{{"D", false}}}}));
    EXPECT_FALSE(ref->AnimationStates->contains(State::Angry)) << "a state without rows has no key";
}

TEST_F(AnimationAuthoring, DuplicateRowsAreSkippedAndEmptyRowsKeptWithAWarning) {
    auto* authoring = object->AddComponent<BossAnimationsAuthoring>();
    authoring->skeletonAnimation = skeleton;
    // The first row of a state wins, even an empty one: Eat keeps its empty list and the later row
    // is dropped whole, so "late" shows up in none of the lists.
    authoring->animations = {
        Row{State::Eat, {}},
        Row{State::Idle, {{"", AnimationType::Loop}}},
        Row{State::Eat, {{"late", AnimationType::Loop}}},
        // A state known only through its in list is a duplicate too.
        Row{State::Angry, {{"in", AnimationType::In}}},
        Row{State::Angry, {{"late", AnimationType::Loop}}},
    };
    engine::LogCapture log;
    RunFrames(1);
    // Skipped duplicates are logged as errors and do not count towards these two warnings.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2u) << log.Joined();
    EXPECT_TRUE(log.Contains("Animation Is Empty", engine::LogLevel::Warning));
    EXPECT_TRUE(log.Contains("Already has animation with key: Eat", engine::LogLevel::Error)) << log.Joined();
    EXPECT_TRUE(log.Contains("Already has animation with key: Angry", engine::LogLevel::Error)) << log.Joined();

    const auto* ref = World().Get<AnimationsRef<State>>(Entity());
    ASSERT_NE(ref, nullptr);
    // Angry has a key in the main map although its row holds just an in animation. The key comes
    // with the row, not with a main entry.
    EXPECT_EQ(*ref->AnimationStates, (AnimationStateMap<State>{{State::Idle, Entries{{"", true}}},
                                                               {State::Eat, Entries{}},
                                                               {State::Angry, Entries{}}}));
    EXPECT_EQ(*ref->InAnimationStates, (AnimationStateMap<State>{{State::Angry, Entries{{"in", false}}}}));
}

TEST_F(AnimationAuthoring, ADuplicateStateWithoutAnEnumeratorIsReportedByItsNumber) {
    auto* authoring = object->AddComponent<BossAnimationsAuthoring>();
    authoring->skeletonAnimation = skeleton;
    // The value 7 has no name to print, so the message shows the number. As with named states, the
    // first row is kept and "b" is dropped.
    authoring->animations = {Row{static_cast<State>(7), {{"a", AnimationType::Loop}}},
                             Row{static_cast<State>(7), {{"b", AnimationType::Loop}}}};
    engine::LogCapture log;
    RunFrames(1);
    EXPECT_TRUE(log.Contains("Already has animation with key: 7", engine::LogLevel::Error)) << log.Joined();
    const auto* ref = World().Get<AnimationsRef<State>>(Entity());
    ASSERT_NE(ref, nullptr);
    EXPECT_EQ(*ref->AnimationStates, (AnimationStateMap<State>{{static_cast<State>(7), Entries{{"a", true}}}}));
}

// Conversion failures are logged under the converter's name, so each must report its own.
TEST_F(AnimationAuthoring, EveryRegisteredConverterIsCreatedUnderItsOwnName) {
    for (const char* name : {"PlayerAnimationAuthoring", "EnemyAnimationsAuthoring", "BossAnimationsAuthoring",
                             "CoinAnimationsAuthoring", "CheckpointAnimationAuthoring", "TrampolineAnimationsAuthoring",
                             "TrapAnimationsAuthoring", "SpineEventAttackAuthoring", "SpineEventAttackEndAuthoring",
                             "SpineEventActivateEndAuthoring", "SpineEventCanDestroyAuthoring"}) {
        const auto* entry = engine::ComponentRegistry::Find(name);
        ASSERT_NE(entry, nullptr) << name;
        // Finding the entry proves that the name is registered; this proves that the object made
        // from it answers to that same name. Two converters sharing one name would pass the first
        // check and fail here.
        EXPECT_EQ(entry->create()->TypeName(), name);
    }
}

// Runs the converting frame in SetUp, so that the entity is alive and the listener attached before
// a test fires its first event.
class SpineEvents : public AnimationAuthoring {
protected:
    void SetUp() override {
        AnimationAuthoring::SetUp();
        authoring = object->AddComponent<SpineEventAttackAuthoring>();
        authoring->skeletonAnimation = skeleton;
        // Has to be set before the frame below, as the other fields are.
        authoring->spineEvent = "hit";
        RunFrames(1);
    }
    // Raises the event directly, so no animation has to play and no frame has to pass; tests check
    // the result right after the call.
    void Fire(const char* name) {
        skeleton->animationState().onEvent.Raise(nullptr, engine::SkeletonEvent{name, 0.0f});
    }

    SpineEventAttackAuthoring* authoring = nullptr;
};

TEST_F(SpineEvents, OnlyTheExactEventNameAddsTheMarker) {
    ASSERT_TRUE(World().IsAlive(Entity()));
    EXPECT_FALSE(World().Has<CanAttack>(Entity())) << "conversion adds nothing";
    // One name differs in case and the other in its ending, which rules out matching that ignores
    // case or compares the beginning alone.
    Fire("Hit");
    Fire("hit2");
    EXPECT_FALSE(World().Has<CanAttack>(Entity()));
    Fire("hit");
    const CanAttack* first = World().Get<CanAttack>(Entity());
    ASSERT_NE(first, nullptr);
    Fire("hit");
    // The same address after a second event shows that the component was not removed and added
    // anew.
    EXPECT_EQ(World().Get<CanAttack>(Entity()), first) << "a present marker is left as it is";
}

TEST_F(SpineEvents, EventsAfterTheEntityOrTheListenerIsGoneWriteNothing) {
    // The handle is copied while the entity lives, because the checks below need it afterwards.
    const ecs::Entity entity = Entity();
    World().DelEntity(entity);
    // The listener is still subscribed here, so it must notice by itself that its entity is gone.
    Fire("hit");
    EXPECT_FALSE(World().IsAlive(entity));

    engine::Destroy(authoring);
    // Destruction is carried out during the frame, so the subscriber count is read after it.
    RunFrames(1);
    EXPECT_EQ(skeleton->animationState().onEvent.SubscriberCount(), 0u);
}

} // namespace
