/*
 * Tests how checkpoints are reached, what reaching one changes, and how the flag animation
 * follows. Checkpoints come from the content prefab and are entered by placing a trigger event and
 * running one fixed step. The physics system then marks them, moves the spawn point, stores
 * progress in the preferences, raises an event and queues a sound; the animation system reads the
 * mark on the next frame.
 */
#include "Arvix/Core/ArExtensions.h"
#include "Arvix/ECS/ArEntityMappingService.h"
#include "Arvix/Events/ArCallback.h"
#include "Arvix/Generated/ArEvents.h"
#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Prefs/Prefs.h"
#include "Game/Components/Checkpoint.h"
#include "Game/Components/EndActivateSpineEvent.h"
#include "Game/Components/Player.h"
#include "Game/Components/SoundEventContainer.h"
#include "Game/Components/SpawnPoint.h"
#include "Game/Components/TriggerEnter2DEvent.h"
#include "Game/Systems/FixedUpdate/CheckpointsPhysicsSystem.h"
#include "Game/Systems/Update/CheckpointAnimationsSystem.h"
#include "LevelPlaySupport.h"

namespace {

using level_play_test::LevelPlayTest;
using State = Game::CheckpointAnimationState;

const std::string kCheckpointPrefab = "5e189ef6-849b-4211-9578-fc7c844a6562";
const engine::EventReference Chime = *engine::EventReference::Parse("aaaaaaaa-0000-0000-0000-000000000001");

class Checkpoints : public LevelPlayTest {
protected:
    // The listener and the two entities are in place before StartWithServices, which comes last.
    // The spawn point begins at (-8, -2), where no test puts a checkpoint, so a move is easy to
    // see.
    void SetUp() override {
        LevelPlayTest::SetUp();
        AddFixed<Game::CheckpointsPhysicsSystem>();
        AddFrame<Game::CheckpointAnimationsSystem>();
        spawn = World().NewEntity();
        World().Replace<Game::SpawnPoint>(spawn, Game::SpawnPoint{{}, {}, {-8, -2}, {-8, -2}});
        player = World().NewEntity();
        World().Replace<Game::Player>(player, Game::Player{});
        Arvix::Events::ArCallback<> count([this](const Arvix::Events::ArEvent&) { ++reached; });
        events.AddListener(Arvix::Generated::ArEvents::Game_x_Reached_Checkpoint, count);
        StartWithServices();
    }
    // A checkpoint from the content prefab at x, numbered id, facing `direction`.
    ecs::Entity At(float x, int id, Game::Direction direction = Game::Direction::Right) {
        // The copy is turned into an entity on creation, so the mapping service can look it up at
        // once. The values set below replace those of the prefab.
        auto* copy = Arvix::Core::ArExtensions::ArInstantiate(engine::Prefabs::Get(kCheckpointPrefab),
                                                              engine::Vector3{x, 1, 0}, engine::Quaternion::identity);
        ecs::Entity entity;
        Arvix::ECS::ArEntityMappingService::GetEntity(copy, entity);
        Game::Checkpoint& checkpoint = *World().Get<Game::Checkpoint>(entity);
        checkpoint.ID = id;
        checkpoint.Direction = direction;
        checkpoint.PickCheckpointPlayerSoundEvent = Chime;
        checkpoint.GUID = "checkpoint-" + std::to_string(id);
        return entity;
    }
    // The trigger event is removed after a single step; left in place, it would be handled again
    // by the next one.
    void Enter(ecs::Entity checkpoint, ecs::Entity who) {
        World().GetOrAdd<Game::TriggerEnter2DEvent>(checkpoint)->Other.Add(who);
        RunFixedOnce();
        World().Del<Game::TriggerEnter2DEvent>(checkpoint);
    }
    bool Reached(ecs::Entity checkpoint) { return World().Get<Game::Checkpoint>(checkpoint)->IsTriggered; }
    engine::Vector2 SpawnAt() { return World().Get<Game::SpawnPoint>(spawn)->Position; }
    // The player has no sound container until a sound is queued, so a missing one counts as 0.
    std::size_t PlayerSounds() {
        const auto* container = World().Get<Game::SoundEventContainer>(player);
        return container ? container->SoundEvents.size() : 0;
    }

    ecs::Entity spawn, player;
    int reached = 0;
};

// Entering number 3 also marks -1 and 0, since both are lower. The event and the sound still come
// once, for the checkpoint entered, not once for each one marked.
TEST_F(Checkpoints, AHigherCheckpointReachesTheLowerOnesAndMovesTheSpawnPoint) {
    const ecs::Entity unnumbered = At(-2, -1), first = At(0, 0), third = At(6, 3), twin = At(7, 3), later = At(9, 4);
    Enter(third, player);
    EXPECT_TRUE(Reached(unnumbered));
    EXPECT_TRUE(Reached(first));
    EXPECT_TRUE(Reached(third));
    EXPECT_FALSE(Reached(twin)) << "the same number is not lower";
    EXPECT_FALSE(Reached(later));
    EXPECT_EQ(SpawnAt(), engine::Vector2(6, 1));
    EXPECT_EQ(engine::Prefs::GetString("Checkpoint"), "checkpoint-3");
    EXPECT_EQ(engine::Prefs::GetInt("CheckpointID"), 3);
    EXPECT_EQ(reached, 1);
    EXPECT_EQ(PlayerSounds(), 1u);

    // Reached already: the lower one entered later changes nothing.
    engine::Prefs::DeleteAll();
    // The preferences were emptied just before, so a missing key proves that nothing was written
    // this time.
    Enter(first, player);
    EXPECT_EQ(SpawnAt(), engine::Vector2(6, 1));
    EXPECT_FALSE(engine::Prefs::HasKey("Checkpoint"));
    EXPECT_EQ(reached, 1);
    EXPECT_EQ(PlayerSounds(), 1u);
}

TEST_F(Checkpoints, OnlyThePlayerReachesOneAndItsDirectionIsStored) {
    const ecs::Entity left = At(4, 1, Game::Direction::Left);
    // The crate carries a component but no Player, so the entry must be ignored for what the
    // entity lacks, not for being empty.
    const ecs::Entity crate = World().NewEntity();
    World().Replace<Game::Checkpoint>(crate, Game::Checkpoint{}); // any entity without Player
    Enter(left, crate);
    EXPECT_FALSE(Reached(left));
    EXPECT_EQ(reached, 0);
    Enter(left, player);
    EXPECT_TRUE(Reached(left));
    EXPECT_EQ(engine::Prefs::GetVector2("PlayerDirection"), engine::Vector2(-1, 0));
}

// The states run from IdleInactive through Activate to IdleActive. Reaching the checkpoint causes
// the first change, the end marker the second.
TEST_F(Checkpoints, TheFlagActivatesWhenReachedAndStaysActiveAfterItsEndEvent) {
    const ecs::Entity flag = At(0, 0);
    // Looks the component up on each call instead of keeping a pointer to it across frames.
    auto animations = [&] { return World().Get<Game::AnimationsRef<State>>(flag); };
    auto playing = [&] {
        auto entry = animations()->SkeletonAnimation->animationState().GetCurrent(0);
        return entry ? entry->Animation().Name : std::string();
    };
    RunFrameListOnce();
    EXPECT_EQ(animations()->State, State::IdleInactive);
    Enter(flag, player);
    RunFrameListOnce();
    EXPECT_EQ(animations()->State, State::Activate);
    EXPECT_EQ(playing(), "activate");
    RunFrameListOnce();
    EXPECT_EQ(animations()->State, State::Activate) << "until the end event";
    // The test adds the marker itself, so it need not wait for the animation to play out. The
    // system must remove it again, or it would count as the end of a later activation.
    World().AddIfAbsent<Game::EndActivateSpineEvent>(flag);
    RunFrameListOnce();
    EXPECT_EQ(animations()->State, State::IdleActive);
    EXPECT_EQ(playing(), "idle_active");
    EXPECT_FALSE(World().Has<Game::EndActivateSpineEvent>(flag)) << "the marker is used up";
}

} // namespace
