/*
 * Drives a player into the finish flags made from the content prefabs and checks what is asked of
 * the levels service, which is a fake that only records calls. The tests create the finish, start
 * the lists with the services, and use Enter to fake the trigger contact for a single fixed step.
 * What follows depends on the interface: without a loaded one the finish calls the levels service
 * directly, with one it requests a pop-up and waits until that has appeared. Both finish systems
 * run in all tests, so each must leave the other's prefab alone.
 */
#include "Arvix/Core/ArExtensions.h"
#include "Arvix/ECS/ArEntityMappingService.h"
#include "Game/Authoring/Rigidbody2DAuthoring.h"
#include "Engine/Flow/BehaviourTreeOwner.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Game/Components/EndAttack.h"
#include "Game/Components/Finish.h"
#include "Game/Components/FinishEvent.h"
#include "Game/Components/Player.h"
#include "Game/Components/Rigidbody2DRef.h"
#include "Game/Components/TriggerEnter2DEvent.h"
#include "Game/Systems/FixedUpdate/FinishPhysicsSystem.h"
#include "Game/Systems/FixedUpdate/TutorialFinishPhysicsSystem.h"
#include "Game/Systems/Update/FinishAnimationSystem.h"
#include "LevelPlaySupport.h"

namespace {

using Arvix::Generated::ArScreens;
using level_play_test::LevelPlayTest;
using State = Game::CheckpointAnimationState;

const std::string kFinishPrefab = "6a91dc2d-0fac-4778-aafa-b3094e4f9d9f";
const std::string kTutorialFinishPrefab = "fac08104-3bff-42a7-9b6f-291a4b5980b4";

class LevelFinish : public LevelPlayTest {
protected:
    void SetUp() override {
        LevelPlayTest::SetUp();
        AddFixed<Game::FinishPhysicsSystem>();
        AddFixed<Game::TutorialFinishPhysicsSystem>();
        AddFrame<Game::FinishAnimationSystem>();
        levels.SetLevel(0, 1);
        // Level 1 is active and has three sub-levels, so index 2 is its last one and 0 is not. The
        // pop-up test picks its two cases by this, and the tutorial tests use the single sub-level
        // of level 0 or no models at all.
        levels.SetLevel(1, 3);
        levels.level = 1;
        playerObject = Ball({0, 0});
        playerObject->AddComponent<Game::Rigidbody2DAuthoring>()->SetRigidbody2D(
            playerObject->GetComponent<engine::Rigidbody2D>());
        player = Convert(playerObject);
        World().Replace<Game::Player>(player, Game::Player{});
        // Switched on here so that the tests can tell a finish that takes control away from one
        // that refuses the player.
        root->input.SetIsActive(true);
    }
    // The copy stands at x = 8, away from the player at the origin, so no contact arises by
    // itself. Without a tree, the reference kept in the Finish component is cleared as well,
    // because destroying the tree component alone would leave it set.
    ecs::Entity Finish(const std::string& prefab, bool withTree = true) {
        auto* copy = Arvix::Core::ArExtensions::ArInstantiate(engine::Prefabs::Get(prefab), engine::Vector3{8, 0, 0},
                                                              engine::Quaternion::identity);
        if (!withTree) engine::Destroy(copy->GetComponent<engine::BehaviourTreeOwner>());
        ecs::Entity entity;
        Arvix::ECS::ArEntityMappingService::GetEntity(copy, entity);
        if (!withTree) World().Get<Game::Finish>(entity)->BehaviourTreeOwner = nullptr;
        return entity;
    }
    // The event is removed after its step, so later steps do not see the same arrival again, and a
    // repeated entry has to be asked for with another call.
    void Enter(ecs::Entity finish, ecs::Entity who) {
        World().GetOrAdd<Game::TriggerEnter2DEvent>(finish)->Other.Add(who);
        RunFixedOnce();
        World().Del<Game::TriggerEnter2DEvent>(finish);
    }
    engine::Rigidbody2D* Body() { return playerObject->GetComponent<engine::Rigidbody2D>(); }
    std::vector<std::string> ShownRequests() {
        std::vector<std::string> names;
        for (const auto& s : requests) names.push_back(s);
        return names;
    }
    // Records that a screen was asked for, not that it appeared; the appearance is played by the
    // test through ScreenShownCallback. It has to be called before the player enters, or the
    // request would go unrecorded.
    void RecordShows() {
        showing =
            ui.OnShowScreen().Subscribe([this](const Arvix::Types::ArScreen& s) { requests.push_back(s.ToString()); });
    }

    engine::GameObject* playerObject = nullptr;
    ecs::Entity player;
    std::vector<std::string> requests;
    engine::Subscription showing;
};

TEST_F(LevelFinish, TheEntryStopsThePlayerAndTheEndOfTheCutSceneFinishesTheLevelOnce) {
    const ecs::Entity finish = Finish(kFinishPrefab);
    StartWithServices();
    Body()->SetVelocity({7, -3});
    Body()->SetAngularVelocity(200);
    Enter(finish, player);
    EXPECT_FALSE(root->input.IsActive());
    // Stopping means a fixed small velocity of (1, 1), not zero, whatever the speed on entry; only
    // the spin is cleared completely.
    EXPECT_EQ(Body()->velocity(), engine::Vector2(1, 1));
    EXPECT_EQ(Body()->angularVelocity(), 0.0f);
    EXPECT_TRUE(World().Has<Game::FinishEvent>(player));
    EXPECT_TRUE(World().Get<Game::Finish>(finish)->BehaviourTreeOwner->IsRunning());

    // The cut-scene waits one second; until it ends nothing is asked of the levels service.
    RunFrames(30);
    EXPECT_TRUE(levels.calls.empty());
    // The first 30 frames fall short of the one-second wait and these carry it well past, so a
    // finish repeated after the end would show up as a second call.
    RunFrames(60);
    EXPECT_EQ(levels.calls, std::vector<std::string>{"Finish"}) << "without the interface: directly, once";
}

TEST_F(LevelFinish, WithTheInterfaceThePopUpOfTheSubLevelIsShownAndItsAppearanceFinishesOnce) {
    struct Case {
        std::int32_t subLevel;
        const char* popUp;
    };
    for (const Case c : {Case{0, "Pop Ups/Sub Level Loading"}, Case{2, "Pop Ups/Loading"}}) {
        SCOPED_TRACE(c.subLevel);
        // The fixture is rebuilt for each case, but its members live on through TearDown and
        // SetUp. Calls, requests and warnings are therefore cleared by hand, or the second case
        // would count those of the first.
        TearDown();
        SetUp();
        levels.calls.clear();
        requests.clear();
        warnings.clear();
        levels.subLevel = c.subLevel;
        LoadInterface();
        RecordShows();
        const ecs::Entity finish = Finish(kFinishPrefab, false);
        StartWithServices();
        Enter(finish, player);
        // Two further steps without a new entry: the request must not be repeated while the pop-up
        // has yet to appear.
        RunFixedOnce();
        RunFixedOnce();
        ASSERT_EQ(ShownRequests(), std::vector<std::string>{c.popUp}) << "requested once, a tree-less finish at once";
        EXPECT_TRUE(levels.calls.empty());
        // A different screen appearing must not finish the level. The awaited pop-up is then
        // reported twice, and only the first report may count.
        ui.ScreenShownCallback(ArScreens::Pop_Ups_x_Pause);
        const auto& popUp = c.subLevel == 2 ? ArScreens::Pop_Ups_x_Loading : ArScreens::Pop_Ups_x_Sub_Level_Loading;
        ui.ScreenShownCallback(popUp);
        ui.ScreenShownCallback(popUp);
        EXPECT_EQ(levels.calls, std::vector<std::string>{"Finish"});
        EXPECT_EQ(Warnings("no cut-scene tree"), 1);
    }
}

TEST_F(LevelFinish, TheTutorialFinishWaitsForTheApple) {
    const ecs::Entity finish = Finish(kTutorialFinishPrefab);
    levels.level = 0;
    levels.subLevel = 0;
    StartWithServices();
    Enter(finish, player);
    EXPECT_FALSE(World().Get<Game::Finish>(finish)->Activated);
    EXPECT_TRUE(root->input.IsActive());
    EXPECT_TRUE(levels.calls.empty());

    // The fake returns the stored model itself, so this write is seen by the system at the next
    // entry. The refused first entry must have left the finish open for another try.
    levels.GetSubLevelModel(0, 0)->HasApple = true;
    Body()->SetAngularVelocity(90);
    Enter(finish, player);
    EXPECT_TRUE(World().Get<Game::Finish>(finish)->Activated);
    EXPECT_EQ(Body()->velocity(), engine::Vector2(1, 1));
    EXPECT_FLOAT_EQ(Body()->angularVelocity(), 90.0f) << "the tutorial keeps the spin";
    EXPECT_EQ(levels.calls, std::vector<std::string>{"RestartSubLevel"}) << "without the interface it repeats";
    Enter(finish, player);
    EXPECT_EQ(levels.calls.size(), 1u);
}

TEST_F(LevelFinish, TheTutorialFinishWithoutSubLevelModelsHasNoApple) {
    const ecs::Entity finish = Finish(kTutorialFinishPrefab);
    // GetSubLevelModel now answers with a freshly made model and not null, and that has no apple,
    // so the finish stays closed.
    levels.models.clear();
    StartWithServices();
    Enter(finish, player);
    EXPECT_FALSE(World().Get<Game::Finish>(finish)->Activated);
}

TEST_F(LevelFinish, TheFlagActivatesOnArrivalAndKeepsItsEndMarker) {
    const ecs::Entity finish = Finish(kFinishPrefab);
    StartWithServices();
    // Fetches the component anew for each check, so no pointer is held across steps and added
    // components.
    auto animations = [&] { return World().Get<Game::AnimationsRef<State>>(finish); };
    RunFrameListOnce();
    EXPECT_EQ(animations()->State, State::IdleInactive);
    Enter(finish, player);
    RunFrameListOnce();
    EXPECT_EQ(animations()->State, State::Activate);
    // The marker is placed by hand to play the end of the activation animation; the next frame
    // must move on to the idle state without consuming it.
    World().AddIfAbsent<Game::EndAttack>(finish);
    RunFrameListOnce();
    EXPECT_EQ(animations()->State, State::IdleActive);
    EXPECT_TRUE(World().Has<Game::EndAttack>(finish));
}

} // namespace
