/*
 * Finds players among the entities that entered a checkpoint and hands each hit to Reach, which
 * saves the progress, marks the earlier checkpoints, moves the spawn point and announces the
 * event. IsTriggered is the shared state that keeps a checkpoint from being handled again in a
 * later step.
 */
#include "Game/Systems/FixedUpdate/CheckpointsPhysicsSystem.h"

#include <vector>

#include "Arvix/Generated/ArEvents.h"
#include "Engine/Prefs/Prefs.h"
#include "Game/Components/Player.h"
#include "Game/Utils/SoundQueue.h"
#include "Game/Utils/Extensions/Geometry.h"

namespace Game {

void CheckpointsPhysicsSystem::Run() {
    std::vector<ecs::Entity> entered;
    for (ecs::Entity checkpoint : _triggeredCheckpoints) {
        // Tested as the loop arrives at each checkpoint: if 3 and then 2 are entered in one step,
        // 3 has already marked 2, which is skipped.
        if (_triggeredCheckpoints.Get<Checkpoint>(checkpoint).IsTriggered) continue;
        const auto& others = _triggeredCheckpoints.Get<TriggerEnter2DEvent>(checkpoint).Other;
        // Copied because Reach changes the world while the entered entities are being walked.
        entered.assign(others.begin(), others.end());
        for (ecs::Entity other : entered)
            if (_world->Has<Player>(other)) Reach(checkpoint, other);
    }
}

void CheckpointsPhysicsSystem::Reach(ecs::Entity entity, ecs::Entity player) {
    Checkpoint& checkpoint = *_world->Get<Checkpoint>(entity);
    checkpoint.IsTriggered = true;
    engine::Prefs::SetString(CheckpointKey, checkpoint.GUID);
    engine::Prefs::SetInt(CheckpointIdKey, checkpoint.ID);
    engine::Prefs::SetVector2(PlayerDirectionKey, Extensions::Vector(checkpoint.Direction));
    TriggeredOtherCheckpoints(checkpoint.ID);

    // Having no spawn point is not an error; the saved values, sounds and broadcast go ahead
    // regardless.
    if (const std::optional<ecs::Entity> spawn = _spawnPoints.First()) {
        const engine::Vector3 at = _world->Get<Arvix::ECS::TransformRef>(entity)->InitialPosition;
        _spawnPoints.Get<SpawnPoint>(*spawn).Position = engine::Vector2{at.x, at.y};
    }
    // Copied: queuing may add containers and move the checkpoint's pool.
    const engine::EventReference playerSound = checkpoint.PickCheckpointPlayerSoundEvent;
    const engine::EventReference ownSound = checkpoint.PickCheckpointSoundEvent;
    SoundQueue::OneShotIfSet(*_world, player, playerSound);
    SoundQueue::OneShotIfSet(*_world, entity, ownSound);
    if (_eventsCommand) _eventsCommand->Broadcast(Arvix::Generated::ArEvents::Game_x_Reached_Checkpoint);
}

void CheckpointsPhysicsSystem::TriggeredOtherCheckpoints(int id) {
    for (ecs::Entity entity : _checkpoints) {
        Checkpoint& checkpoint = _checkpoints.Get<Checkpoint>(entity);
        // Strictly lower: reaching 3 marks 1 and 2, but leaves another checkpoint numbered 3 as it
        // was.
        if (checkpoint.ID < id) checkpoint.IsTriggered = true;
    }
}

} // namespace Game
