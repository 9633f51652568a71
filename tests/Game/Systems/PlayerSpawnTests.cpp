/*
 * Runs PlayerSpawnSystem on the frame list and checks when a player appears, where it is placed
 * and what the spawn changes around it. A test prepares the camera, a spawn point and the shared
 * state (worldModel, levels, inventory, ui), calls StartWithServices and then runs single frames.
 * CanSpawnPlayer is the permission that a spawn uses up, so a test that wants another spawn has to
 * set it again.
 */
#include <cmath>

#include "Engine/CameraRig/CameraRig.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Prefs/Prefs.h"
#include "Game/Authoring/ProCamera2DAuthoring.h"
#include "Game/Authoring/SpawnPointAuthoring.h"
#include "Game/Components/FacingDirection.h"
#include "Game/Components/Health.h"
#include "Game/Components/Player.h"
#include "Game/Components/SkeletonAnimationRef.h"
#include "Game/Systems/Update/PlayerSpawnSystem.h"
#include "LevelPlaySupport.h"

namespace {

using Arvix::Generated::ArScreens;
using level_play_test::LevelPlayTest;

class PlayerSpawn : public LevelPlayTest {
protected:
    // The main camera with its rig, and (unless told not to) the camera rig object the spawn reads.
    engine::CameraRig* Camera(bool withRigObject = true) {
        engine::GameObject* camera = engine::GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<engine::Camera>();
        auto* rig = camera->AddComponent<engine::CameraRig>();
        if (withRigObject) {
            // A separate object carries the reference to the rig, and converting it gives the
            // entity that the spawn looks for. Leaving it out keeps the camera itself working,
            // which is what the last test relies on.
            engine::GameObject* object = engine::GameObject::Create("Camera Rig");
            object->AddComponent<Game::ProCamera2DAuthoring>()->Set(rig, false, {});
            Convert(object);
        }
        return rig;
    }
    // The second argument is an offset from the spawn point, not a world position: a point at (2,
    // 1) with offset (3, 2) gives the start position (5, 3).
    ecs::Entity SpawnPointAt(engine::Vector2 at, engine::Vector2 startOffset) {
        engine::GameObject* object = engine::GameObject::Create("Spawn Point");
        object->transform()->SetPosition({at.x, at.y, 0});
        auto* authoring = object->AddComponent<Game::SpawnPointAuthoring>();
        // Off so that the player ends up exactly at the given coordinates, which the position
        // checks compare without a tolerance.
        authoring->stickToGround_ = false;
        authoring->manualCameraBorder_ = true;
        authoring->cameraBorderOffset_ = -100;
        authoring->startPosition_ = startOffset;
        // The field takes the ArEntity component of the template, not its game object.
        authoring->playerPrefab_ =
            engine::Prefabs::Get(level_play_test::kPlayerPrefab)->GetComponent<Arvix::ECS::ArEntity>();
        return Convert(object);
    }
    // Returns a copy of the matches, so a caller can delete the players while looping over the
    // result.
    std::vector<ecs::Entity> Players() {
        std::vector<ecs::Entity> players;
        for (ecs::Entity e : World().Filter<ecs::Inc<Game::Player>>()) players.push_back(e);
        return players;
    }
    engine::Vector3 PlayerPosition(ecs::Entity player) {
        return World().Get<Arvix::ECS::TransformRef>(player)->Transform->position();
    }
};

TEST_F(PlayerSpawn, FirstSubLevelAtPositionLaterOnesAtStartPositionWithCameraOnTheSpawnPoint) {
    struct Case {
        std::int32_t subLevel;
        engine::Vector2 placed;
    };
    // Sub-level 0 uses the spawn point (2, 1) as it is, and sub-level 1 adds the offset: (2 + 3, 1
    // + 2) = (5, 3).
    for (const Case c : {Case{0, {2, 1}}, Case{1, {5, 3}}}) {
        SCOPED_TRACE(c.subLevel);
        TearDown();
        SetUp();
        AddFrame<Game::PlayerSpawnSystem>();
        engine::CameraRig* rig = Camera();
        SpawnPointAt({2, 1}, {3, 2});
        levels.subLevel = c.subLevel;
        inventory.SetHeart(2);
        // Input off and permission on are the opposite of what is expected after the spawn, so
        // both checks prove a change.
        root->input.SetIsActive(false);
        worldModel.CanSpawnPlayer = true;
        StartWithServices();
        RunFrameListOnce();

        const auto players = Players();
        // Has to stop the test on failure, because the first element is read next.
        ASSERT_EQ(players.size(), 1u);
        const ecs::Entity player = players[0];
        EXPECT_EQ(PlayerPosition(player), engine::Vector3(c.placed.x, c.placed.y, 0));
        EXPECT_EQ(World().Get<Arvix::ECS::TransformRef>(player)->Transform->parent(), nullptr) << "detached";
        EXPECT_FALSE(worldModel.CanSpawnPlayer);
        EXPECT_TRUE(root->input.IsActive());
        EXPECT_EQ(World().Get<Game::Health>(player)->Amount, 2);
        EXPECT_EQ(World().Get<Game::FacingDirection>(player)->Direction, Game::Direction::Right);
        // The camera jumps to the spawn point itself, not to the start position of a later sub-level.
        const engine::Vector3 camera = rig->transform()->position();
        EXPECT_NEAR(camera.x, 2, 1e-4);
        EXPECT_NEAR(camera.y, 1, 1e-4);
        ASSERT_EQ(rig->targets.size(), 1u);
        EXPECT_EQ(rig->targets[0].transform.get(), World().Get<Arvix::ECS::TransformRef>(player)->Transform.get());
    }
}

// The second frame runs without a renewed permission, and the third with one but with a living
// player. Each condition is therefore shown to block the spawn by itself.
TEST_F(PlayerSpawn, OnePlayerPerLoadAndNoneWhileOneExists) {
    AddFrame<Game::PlayerSpawnSystem>();
    Camera();
    SpawnPointAt({0, 0}, {0, 0});
    worldModel.CanSpawnPlayer = true;
    StartWithServices();
    RunFrameListOnce();
    RunFrameListOnce();
    EXPECT_EQ(Players().size(), 1u) << "the permission is used up by the spawn";

    worldModel.CanSpawnPlayer = true;
    RunFrameListOnce();
    EXPECT_EQ(Players().size(), 1u) << "a living player blocks the spawn";
    EXPECT_TRUE(worldModel.CanSpawnPlayer) << "and leaves the permission for later";
}

TEST_F(PlayerSpawn, WithoutSavedHeartsThePlayerHasNoHitPointsAndAlwaysFacesRight) {
    AddFrame<Game::PlayerSpawnSystem>();
    Camera();
    SpawnPointAt({0, 0}, {0, 0});
    inventory.SetHeart(0);
    engine::GameObject* prefab = engine::Prefabs::Get(level_play_test::kPlayerPrefab);
    auto* graphic = prefab->GetComponentInChildren<engine::SkeletonAnimation>(true)->transform();
    // Mirrors the shared template, so a copy that simply kept the template's scale would face left
    // and fail the check at the end.
    graphic->SetLocalScale({-1, 1, 1});
    worldModel.CanSpawnPlayer = true;
    StartWithServices();
    RunFrameListOnce();
    // The template is shared with other tests, so its scale is put back right after the spawn,
    // before anything below can end the test early.
    graphic->SetLocalScale({1, 1, 1});

    const ecs::Entity player = Players().at(0);
    EXPECT_EQ(World().Get<Game::Health>(player)->Amount, 0);
    const auto* skeleton = World().Get<Game::SkeletonAnimationRef>(player)->SkeletonAnimation.get();
    EXPECT_EQ(skeleton->transform()->localScale(), engine::Vector3(1, 1, 1));
}

// The flags are the steps taken before the spawn: shown without the callback means still showing.
// Nothing here reports a close as completed, so a pop-up that was closed stays in the Closing
// state.
TEST_F(PlayerSpawn, ClosesTheSubLevelPopUpUnlessItIsClosing) {
    struct Case {
        bool show;
        bool shown;
        bool closing;
        Arvix::UI::ArScreenState after;
    };
    using State = Arvix::UI::ArScreenState;
    for (const Case c : {Case{true, false, false, State::Closing}, Case{true, true, false, State::Closing},
                         Case{true, true, true, State::Closing}, Case{false, false, false, State::Closed}}) {
        SCOPED_TRACE(testing::Message() << c.show << c.shown << c.closing);
        TearDown();
        SetUp();
        AddFrame<Game::PlayerSpawnSystem>();
        Camera();
        SpawnPointAt({0, 0}, {0, 0});
        const auto& popUp = ArScreens::Pop_Ups_x_Sub_Level_Loading;
        ui.Register(popUp, nullptr);
        int closes = 0;
        auto counting = ui.OnCloseScreen().Subscribe([&](const Arvix::Types::ArScreen& s) { closes += s == popUp; });
        if (c.show) ui.ShowScreen(popUp);
        if (c.shown) ui.ScreenShownCallback(popUp);
        if (c.closing) ui.CloseScreen(popUp);
        // The test's own CloseScreen call may already have been counted, so only the difference
        // from this value is put down to the spawn.
        const int before = closes;
        worldModel.CanSpawnPlayer = true;
        StartWithServices();
        RunFrameListOnce();
        EXPECT_EQ(Players().size(), 1u);
        EXPECT_EQ(ui.GetScreenState(popUp), c.after);
        EXPECT_EQ(closes - before, c.show && !c.closing ? 1 : 0) << "closed by the spawn only when showing or shown";
    }
}

TEST_F(PlayerSpawn, ALevelWithoutCameraRigObjectSpawnsAndSaysSoOnce) {
    AddFrame<Game::PlayerSpawnSystem>();
    Camera(false);
    SpawnPointAt({0, 0}, {0, 0});
    StartWithServices();
    for (int i = 0; i < 2; ++i) {
        // Permission is renewed and the player removed on each pass; otherwise the second pass
        // would not reach the spawn, and a single warning would prove nothing.
        worldModel.CanSpawnPlayer = true;
        RunFrameListOnce();
        for (ecs::Entity player : Players()) World().DelEntity(player);
    }
    // The players are already deleted, so the used-up permission is the evidence that the last
    // pass did spawn.
    EXPECT_FALSE(worldModel.CanSpawnPlayer);
    EXPECT_EQ(Warnings("no camera rig object"), 1);
}

} // namespace
