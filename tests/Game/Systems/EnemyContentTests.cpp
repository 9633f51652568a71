// The enemy, gunner and boss prefabs as levels place them: their skeletons carry every animation
// their state tables name and the events the attack and destruction wait for, the graphics sit on
// the body's first child (the systems turn that child), and the child objects the systems reach
// through (strike zone, mouth, coin burst) are entities that receive their events.
#include <set>
#include <string>

#include "Arvix/Core/ArExtensions.h"
#include "Arvix/ECS/ArEntity.h"
#include "Arvix/ECS/ArEntityMappingService.h"
#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Animation/SkeletonData.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Scenes/Assets.h"
#include "Engine/Scenes/Prefabs.h"
#include "Game/Authoring/ArTrigger2DProvider.h"
#include "Game/Components/AnimationsRef.h"
#include "Game/Components/BossDeathZone.h"
#include "Game/Components/DynamicCoinGenerator.h"
#include "Game/Components/Enemy.h"
#include "Game/Components/EnemyReactionMelee.h"
#include "Game/Enums/BossAnimationState.h"
#include "Game/Enums/EnemyAnimationState.h"
#include "SystemFixture.h"
#include "Support/ContentTest.h"

namespace {

// Keys passed to Prefabs::Get. If an id no longer matches a prefab, Place returns null and the
// test stops at its ASSERT_NE instead of running on an empty view.
constexpr const char* EnemyId = "ebdbcbb4-aef2-45f5-bf86-e2c0913b377c";
constexpr const char* GunnerId = "6776906e-9e46-45ef-9fe5-6e50c14e7085";
constexpr const char* ArcGunnerId = "7e3c1f58-2b9d-4a6e-8f01-c5d4b3a29e76";
constexpr const char* BossId = "b0b7da10-1886-47bf-98b7-a6f898cfaf92";

// Fixture shared by the tests below. Place puts a prefab into the world, and CheckAnimations then
// reads the components its entity received, so Place has to come first.
class EnemyContent : public testing_support::ContentTestOf<system_test::SystemTest> {
protected:
    // Instantiates the prefab at the origin with no rotation and returns its entity view, or null
    // when the id has no prefab. Callers must check for null before using the view.
    Arvix::ECS::ArEntity* Place(const char* id) {
        engine::GameObject* prefab = engine::Prefabs::Get(id);
        if (!prefab) return nullptr;
        return Arvix::Core::ArExtensions::ArInstantiate<Arvix::ECS::ArEntity>(prefab, engine::Vector3{},
                                                                              engine::Quaternion::identity);
    }

    // Linear search by exact name. It tells only whether the clip has the event, not when it fires
    // or in what order.
    static bool HasEvent(const engine::SkeletonClip& clip, const char* name) {
        for (const auto& event : clip.Events)
            if (event.Name == name) return true;
        return false;
    }

    // Every animation of the table exists in the skeleton, which is the body's first child's.
    template <class State>
    const engine::SkeletonData* CheckAnimations(Arvix::ECS::ArEntity& view, std::size_t minStates) {
        // This method returns a value, and the ASSERT macros work only in void functions. Each
        // vital check is therefore an EXPECT followed by an early null return, and the caller
        // asserts on the result. A non-null result means the component, skeleton and data exist; a
        // missing animation name is reported but still returns the data.
        const auto* animations = World().Get<Game::AnimationsRef<State>>(view.Entity());
        EXPECT_NE(animations, nullptr);
        if (!animations) return nullptr;
        engine::SkeletonAnimation* skeleton = animations->SkeletonAnimation.get();
        EXPECT_NE(skeleton, nullptr);
        if (!skeleton) return nullptr;
        // Compares game objects, so a skeleton placed deeper or on a later child fails even if it
        // animates properly.
        engine::Transform* first = view.gameObject()->transform()->GetChild(0);
        EXPECT_TRUE(first && skeleton->gameObject() == first->gameObject())
            << "the graphics are not the body's first child";
        const engine::SkeletonData* data = skeleton->skeletonData.get();
        EXPECT_TRUE(data && !data->Animations().empty()) << "the skeleton did not load";
        if (!data) return nullptr;
        // A lower bound only: extra states pass, and the count doesn't say which states are
        // present. The enemy test checks those one by one.
        EXPECT_GE(animations->AnimationStates->size(), minStates);
        for (const auto* map : {animations->AnimationStates.get(), animations->InAnimationStates.get(),
                                animations->OutAnimationStates.get()}) {
            // The in and out tables are optional, so a null one is skipped without a failure.
            if (!map) continue;
            for (const auto& [state, entries] : *map)
                for (const auto& entry : entries)
                    EXPECT_NE(data->FindAnimation(entry.Name), nullptr) << "no animation " << entry.Name;
        }
        return data;
    }
};

TEST_F(EnemyContent, EnemySkeletonsCarryEveryStateAndTheEventsTheSystemsWaitFor) {
    using S = Game::EnemyAnimationState;
    for (const char* id : {EnemyId, GunnerId, ArcGunnerId}) {
        // Adds the prefab id to each failure message in this pass, since the same checks run for
        // three prefabs. A failed ASSERT leaves the whole test, so the prefabs after it are not
        // checked.
        SCOPED_TRACE(id);
        Arvix::ECS::ArEntity* view = Place(id);
        ASSERT_NE(view, nullptr);
        // Every state the animation system can choose (FallHorizontal never is).
        const auto* data = CheckAnimations<S>(*view, 12);
        ASSERT_NE(data, nullptr);
        // Can be dereferenced without another check because CheckAnimations returned non-null,
        // which it does only after finding this component.
        const auto& states = *World().Get<Game::AnimationsRef<S>>(view->Entity())->AnimationStates;
        for (S state : {S::Idle, S::Walk, S::Run, S::Attack, S::Death, S::Shock, S::LostTarget, S::Fall, S::Swim,
                        S::Reaction, S::Jump, S::Obstacle})
            EXPECT_TRUE(states.contains(state)) << "no animation for state " << static_cast<int>(state);
        // Only the first entry of a state is checked for events. Further entries for attack or
        // death have had just their names looked up.
        const auto& attack = states.at(S::Attack).front();
        const auto& death = states.at(S::Death).front();
        EXPECT_TRUE(HasEvent(*data->FindAnimation(attack.Name), "CanAttack"));
        EXPECT_TRUE(HasEvent(*data->FindAnimation(attack.Name), "EndAttack"));
        EXPECT_TRUE(HasEvent(*data->FindAnimation(death.Name), "CanDestroy"));
        EXPECT_FALSE(death.Loop) << "a looping death never ends";

        // The coin burst released at death is an entity with its generator.
        const auto& enemy = *World().Get<Game::Enemy>(view->Entity());
        ecs::Entity coins{};
        // The null test runs first, so a missing generator fails here without reaching the mapping
        // service. On success GetEntity fills coins, which the next check needs.
        ASSERT_TRUE(enemy.CoinGenerator &&
                    Arvix::ECS::ArEntityMappingService::GetEntity(enemy.CoinGenerator.get(), coins));
        EXPECT_TRUE(World().Has<Game::DynamicCoinGenerator>(coins));
    }
}

TEST_F(EnemyContent, MeleeStrikeZoneIsAnEntityThatReceivesItsTriggers) {
    Arvix::ECS::ArEntity* view = Place(EnemyId);
    ASSERT_NE(view, nullptr);
    const auto* melee = World().Get<Game::EnemyReactionMelee>(view->Entity());
    ASSERT_TRUE(melee && melee->AttackObject);
    engine::GameObject* zone = melee->AttackObject.get();
    ecs::Entity entity{};
    ASSERT_TRUE(Arvix::ECS::ArEntityMappingService::GetEntity(zone, entity));
    const auto* provider = zone->GetComponent<Game::ArTrigger2DProvider>();
    ASSERT_NE(provider, nullptr);
    // The provider and the mapping service must agree on the entity. A provider bound to another
    // entity, such as the body's, would pass the checks above and fail here.
    EXPECT_EQ(provider->Entity(), entity);
}

TEST_F(EnemyContent, BossAnimatesAndItsMouthIsADeathZoneWithTriggerEvents) {
    Arvix::ECS::ArEntity* view = Place(BossId);
    ASSERT_NE(view, nullptr);
    ASSERT_NE(CheckAnimations<Game::BossAnimationState>(*view, 3), nullptr);
    // Stays false when no child qualifies, so a boss without a death zone fails at the end rather
    // than passing an empty loop.
    bool mouth = false;
    // Looks at direct children only and finds the mouth by its component, not by name or position.
    // Children with no entity, or without the death zone, are passed over.
    for (engine::Transform* child : view->gameObject()->transform()->children()) {
        ecs::Entity entity{};
        if (!Arvix::ECS::ArEntityMappingService::GetEntity(child->gameObject(), entity)) continue;
        if (!World().Has<Game::BossDeathZone>(entity)) continue;
        const auto* provider = child->gameObject()->GetComponent<Game::ArTrigger2DProvider>();
        // A missing provider gives false. Each death zone found overwrites the result, so with two
        // of them the later child decides.
        mouth = provider && provider->Entity() == entity;
    }
    EXPECT_TRUE(mouth) << "no mouth whose trigger events reach a death-zone entity";
}

} // namespace
