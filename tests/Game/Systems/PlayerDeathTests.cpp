/*
 * Kills players through PlayerDestroySystem and checks what follows: the entity's removal, the
 * pop-up, the level transition, the hearts, the camera and the sound. The fixture tests add their
 * systems first, then call StartWithServices, then make a player, and step the list by hand. Kill
 * marks the player with a Destroy component, and the next fixed step acts on it. Results are read
 * from state shared through the fixture, such as levels.calls, inventory, worldModel and
 * root->input. One test runs HealthSystem on the frame list instead, and the last calls the static
 * Reason without any world.
 */
#include <algorithm>

#include "Arvix/Core/ArExtensions.h"
#include "Arvix/ECS/ArEntityMappingService.h"
#include "Arvix/Generated/ArTags.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/CameraRig/CameraRig.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Objects/Scene.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Game/Components/CanDestroy.h"
#include "Game/Components/Destroy.h"
#include "Game/Components/Destroyable.h"
#include "Game/Components/FinishEvent.h"
#include "Game/Components/Health.h"
#include "Game/Components/Player.h"
#include "Game/Systems/FixedUpdate/PlayerDestroySystem.h"
#include "Game/Systems/FixedUpdate/SoundSystem.h"
#include "Game/Systems/Update/HealthSystem.h"
#include "LevelPlaySupport.h"

namespace {

using Arvix::Generated::ArScreens;
using Arvix::Generated::ArTags;
using engine::AudioSystem;
using level_play_test::LevelPlayTest;

// The text has to stay parseable, because the result is dereferenced while the globals are
// initialised, before a test could report a failure.
const engine::EventReference Fall = *engine::EventReference::Parse("aaaaaaaa-0000-0000-0000-000000000001");

// Both pointers below are plain references into the scene: SetUp replaces rig, and each call of
// Player replaces playerObject, so the latter means the latest player made.
class PlayerDeath : public LevelPlayTest {
protected:
    // Two tests call TearDown and SetUp again inside a loop, so whatever a case needs from the
    // camera has to be made here and not in a test body. A bank that does not load ends this
    // method before the camera exists.
    void SetUp() override {
        LevelPlayTest::SetUp();
        ASSERT_TRUE(AudioSystem::LoadBank(GAME_TEST_DATA_DIR "/Audio/bank.json"));
        engine::GameObject* camera = engine::GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<engine::Camera>();
        rig = camera->AddComponent<engine::CameraRig>();
    }
    // A player from the content template at (x, y), the camera's target, with its hit points.
    ecs::Entity Player(engine::Vector2 at, int health, bool waitForAnimation = false) {
        auto* copy =
            Arvix::Core::ArExtensions::ArInstantiate(engine::Prefabs::Get(level_play_test::kPlayerPrefab),
                                                     engine::Vector3{at.x, at.y, 0}, engine::Quaternion::identity);
        ecs::Entity entity;
        // The instantiated copy is already mapped to an entity, so the entity is looked up here.
        // Plain objects, such as the rock in the health test, go through Convert instead.
        Arvix::ECS::ArEntityMappingService::GetEntity(copy, entity);
        // Written through the returned pointer, so the template itself has to bring a Destroyable,
        // whereas Health is replaced as a whole.
        World().Get<Game::Destroyable>(entity)->WaitForCanDestroyFlag = waitForAnimation;
        World().Replace<Game::Health>(entity, Game::Health{health, {}, {}, {}});
        playerObject = copy;
        rig->AddTarget(copy->transform());
        return entity;
    }
    // Only places the request. With the default delay of 0 the death ends in the next fixed step,
    // unless the player was made to wait for its animation.
    void Kill(ecs::Entity player, float delay = 0.0f, Arvix::Tags::ArTag tag = {}) {
        World().Replace<Game::Destroy>(player, Game::Destroy{delay, tag});
    }
    // Counts the pin objects left in the scene by their name. Only root objects are looked at, and
    // each match adds 1 because the comparison is a bool.
    int Targets() const {
        int count = 0;
        for (engine::GameObject* object : engine::SceneRegistry::GetActiveScene().GetRootGameObjects())
            count += object->name() == "Target";
        return count;
    }
    // Counts the journal entries of one call name. The journal is static and grows across players,
    // so a test that wants the number for one death has to clear it first.
    static int Played(const char* call) {
        return static_cast<int>(std::count_if(AudioSystem::Journal().begin(), AudioSystem::Journal().end(),
                                              [&](const auto& c) { return c.call == call; }));
    }

    engine::CameraRig* rig = nullptr;
    engine::GameObject* playerObject = nullptr;
};

// Hearts choose the transition and the interface chooses its timing. With 2 hearts the sub-level
// restarts and 2 remain; with 0 the whole level is left and the hearts are back at 3. Without an
// interface the call is made in the step of the death, and with one it waits until the matching
// pop-up reports that it is shown.
TEST_F(PlayerDeath, WithAndWithoutHeartsAndInterfaceTheRightTransitionFollowsOnce) {
    struct Case {
        bool interface;
        int hearts;
        const char* popUp; // null: no pop-up
        const char* transition;
        int heartsAfter;
    };
    for (const Case c : {Case{false, 2, nullptr, "RestartSubLevel", 2}, Case{false, 0, nullptr, "RestartLevel", 3},
                         Case{true, 2, "Pop Ups/Sub Level Loading", "RestartSubLevel", 2},
                         Case{true, 0, "Pop Ups/Loading", "UnloadLevel", 3}}) {
        SCOPED_TRACE(testing::Message() << c.interface << " hearts " << c.hearts);
        // The framework has already set the fixture up, so each case first undoes that state and
        // then builds its own. The last case is left for the framework to tear down, which keeps
        // the calls paired.
        TearDown();
        SetUp();
        // The fixture object is the same for all four cases, so calls recorded by the previous
        // case are dropped by hand.
        levels.calls.clear();
        AddFixed<Game::PlayerDestroySystem>();
        if (c.interface) LoadInterface();
        // Declared before the subscription whose handler refers to it, so it is destroyed after
        // that subscription object.
        std::vector<std::string> shown;
        auto showing =
            ui.OnShowScreen().Subscribe([&](const Arvix::Types::ArScreen& s) { shown.push_back(s.ToString()); });
        inventory.SetHeart(c.hearts);
        // Set to true so that the later check for false proves that the death withdrew the
        // permission.
        worldModel.CanSpawnPlayer = true;
        StartWithServices();
        const ecs::Entity player = Player({1, 1}, c.hearts);
        Kill(player);
        RunFixedOnce();

        EXPECT_FALSE(World().IsAlive(player));
        EXPECT_FALSE(worldModel.CanSpawnPlayer);
        if (c.popUp) {
            ASSERT_EQ(shown, std::vector<std::string>{c.popUp});
            EXPECT_TRUE(levels.calls.empty()) << "nothing before the pop-up is up";
            ui.ScreenShownCallback(ArScreens::Pop_Ups_x_Pause);
            EXPECT_TRUE(levels.calls.empty()) << "another screen is ignored";
            const auto& popUp = c.hearts ? ArScreens::Pop_Ups_x_Sub_Level_Loading : ArScreens::Pop_Ups_x_Loading;
            ui.ScreenShownCallback(popUp);
            ui.ScreenShownCallback(popUp);
        } else {
            EXPECT_TRUE(shown.empty());
        }
        EXPECT_EQ(levels.calls, std::vector<std::string>{c.transition}) << "one transition, even when shown twice";
        EXPECT_EQ(inventory.Hearts(), c.heartsAfter);
    }
}

// A handler added on each death and left in place would answer the second pop-up twice, giving
// three calls in total instead of two.
TEST_F(PlayerDeath, ASecondDeathReactsToItsOwnPopUpOnly) {
    AddFixed<Game::PlayerDestroySystem>();
    LoadInterface();
    StartWithServices();
    Kill(Player({0, 0}, 2));
    RunFixedOnce();
    ui.ScreenShownCallback(ArScreens::Pop_Ups_x_Sub_Level_Loading);
    Kill(Player({0, 0}, 2));
    RunFixedOnce();
    ui.ScreenShownCallback(ArScreens::Pop_Ups_x_Sub_Level_Loading);
    EXPECT_EQ(levels.calls, (std::vector<std::string>{"RestartSubLevel", "RestartSubLevel"}))
        << "one handler, not one more per death";
}

// With control, the first step creates a "Target" object at the player's position and the rig
// follows that. Without control, the rig keeps the player itself as its target. Input and body are
// switched off in both cases.
TEST_F(PlayerDeath, TheFirstStepTakesControlAndPinsTheCameraOnlyWhenThePlayerHadIt) {
    for (const bool hadControl : {true, false}) {
        SCOPED_TRACE(hadControl);
        TearDown();
        SetUp();
        AddFixed<Game::PlayerDestroySystem>();
        StartWithServices();
        const ecs::Entity player = Player({2, -1}, 1);
        root->input.SetIsActive(hadControl);
        // A delay of one second keeps the entity alive over both steps, so its body can still be
        // read.
        Kill(player, 1.0f);
        RunFixedOnce();
        EXPECT_FALSE(root->input.IsActive());
        EXPECT_FALSE(World().Get<Game::Rigidbody2DRef>(player)->Rigidbody2D->simulated());
        EXPECT_EQ(Targets(), hadControl ? 1 : 0);
        ASSERT_EQ(rig->targets.size(), 1u);
        EXPECT_EQ(rig->targets[0].transform->gameObject()->name(), hadControl ? "Target" : playerObject->name());
        if (hadControl) {
            EXPECT_EQ(rig->targets[0].transform->position(), engine::Vector3(2, -1, 0));
        }

        // Control handed back during the death (a cut-scene ending) pins nothing a second time.
        root->input.SetIsActive(true);
        RunFixedOnce();
        // In the case without control the input is now on for the first time, so a decision taken
        // anew in each step would pin here and give 1 instead of 0.
        EXPECT_EQ(Targets(), hadControl ? 1 : 0);
        EXPECT_TRUE(World().IsAlive(player)) << "the delay is still running";
    }
}

// The delay and the CanDestroy flag are separate conditions and both have to be met. No interface
// is loaded, so the transition follows the removal without a pop-up callback.
TEST_F(PlayerDeath, TheDelayAndTheDeathAnimationAreWaitedFor) {
    AddFixed<Game::PlayerDestroySystem>();
    StartWithServices();
    const ecs::Entity waiting = Player({0, 0}, 1, true);
    Kill(waiting, 0.03f);
    RunFixedOnce();
    EXPECT_TRUE(World().IsAlive(waiting));
    for (int i = 0; i < 5; ++i) RunFixedOnce();
    EXPECT_TRUE(World().IsAlive(waiting)) << "the delay ran out long ago, but the animation has not ended";
    World().AddIfAbsent<Game::CanDestroy>(waiting);
    RunFixedOnce();
    EXPECT_FALSE(World().IsAlive(waiting));
    EXPECT_EQ(levels.calls, std::vector<std::string>{"RestartSubLevel"});
}

TEST_F(PlayerDeath, TheAbyssSoundIsQueuedOnceAndPlayedEvenWhenTheDeathEndsInThatStep) {
    AddFixed<Game::SoundSystem>();
    AddFixed<Game::PlayerDestroySystem>();
    StartWithServices();
    // With 0.1 s the death spans several steps and the sound must not be repeated in them. With 0
    // the loop stops after the first step, so the sound has to be played before that step is over.
    for (const float delay : {0.1f, 0.0f}) {
        SCOPED_TRACE(delay);
        AudioSystem::ClearJournal();
        const ecs::Entity player = Player({0, 0}, 1);
        World().Get<Game::Destroyable>(player)->AbyssSoundEvent = Fall;
        Kill(player, delay, ArTags::Objects_x_Abyss);
        // The limit of ten steps turns a player that does not die into a failed check instead of
        // an endless loop.
        for (int i = 0; i < 10 && World().IsAlive(player); ++i) RunFixedOnce();
        EXPECT_FALSE(World().IsAlive(player));
        EXPECT_EQ(Played("PlayOneShot"), 1);
    }
}

// FinishEvent suppresses both the pop-up and the transition, while the refill from 0 to 3 hearts
// still takes place.
TEST_F(PlayerDeath, APlayerDyingAtTheFinishStartsNoTransitionButKeepsHeartsForTheNextOne) {
    AddFixed<Game::PlayerDestroySystem>();
    LoadInterface();
    std::vector<std::string> shown;
    auto showing = ui.OnShowScreen().Subscribe([&](const Arvix::Types::ArScreen& s) { shown.push_back(s.ToString()); });
    inventory.SetHeart(0);
    StartWithServices();
    const ecs::Entity player = Player({0, 0}, 0);
    World().AddIfAbsent<Game::FinishEvent>(player);
    root->input.SetIsActive(false);
    Kill(player);
    RunFixedOnce();
    EXPECT_FALSE(World().IsAlive(player));
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(levels.calls.empty());
    EXPECT_EQ(inventory.Hearts(), 3);
}

TEST_F(PlayerDeath, HealthAtOrBelowZeroKeepsRequestingAnImmediateDestruction) {
    AddFrame<Game::HealthSystem>();
    StartWithServices();
    const ecs::Entity player = Player({0, 0}, 0);
    World().Get<Game::Health>(player)->DamageTag = ArTags::Objects_x_Spike;
    engine::GameObject* rock = engine::GameObject::Create("Rock");
    const ecs::Entity undestroyable = Convert(rock);
    // The rock has less than zero health but no Destroyable, so it shows that low health alone
    // does not lead to a request.
    World().Replace<Game::Health>(undestroyable, Game::Health{-1, {}, {}, {}});
    RunFrameListOnce();
    ASSERT_NE(World().Get<Game::Destroy>(player), nullptr);
    // Changed by hand so that the second run shows the request being written again: the delay has
    // to return from 5 to 0.
    World().Get<Game::Destroy>(player)->Delay = 5.0f;
    RunFrameListOnce();
    EXPECT_EQ(World().Get<Game::Destroy>(player)->Delay, 0.0f);
    EXPECT_EQ(World().Get<Game::Destroy>(player)->DamageTag, ArTags::Objects_x_Spike);
    EXPECT_FALSE(World().Has<Game::Destroy>(undestroyable)) << "not destroyable";
    // The boundary from the other side: 0 requests a destruction and 1 does not. The old request
    // is deleted first, so one found afterwards could only be new.
    World().Get<Game::Health>(player)->Amount = 1;
    World().Del<Game::Destroy>(player);
    RunFrameListOnce();
    EXPECT_FALSE(World().Has<Game::Destroy>(player));
}

// Needs no fixture because Reason is static and depends on the tag alone. The last two rows cover
// the fallback: a tag without a reason of its own and a default tag both give "other".
TEST(PlayerDeathReason, ByTheTagOfTheDamage) {
    struct Case {
        Arvix::Tags::ArTag tag;
        const char* reason;
    };
    for (const Case& c : {Case{ArTags::Enemy_x_Melee, "melee"}, Case{ArTags::Enemy_x_Gunner, "range"},
                          Case{ArTags::Objects_x_Spike, "spikes"}, Case{ArTags::Objects_x_Barrel, "barrel"},
                          Case{ArTags::Objects_x_ExplosionBox, "explosion_box"}, Case{ArTags::Objects_x_Abyss, "fall"},
                          Case{ArTags::Objects_x_Vase, "other"}, Case{Arvix::Tags::ArTag(), "other"}})
        EXPECT_EQ(Game::PlayerDestroySystem::Reason(c.tag), c.reason) << c.tag.ToString();
}

} // namespace
