#pragma once

#include "Arvix/ECS/TransformRef.h"
#include "Arvix/Events/IArEventsService.h"
#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Game/Components/Checkpoint.h"
#include "Game/Components/SpawnPoint.h"
#include "Game/Components/TriggerEnter2DEvent.h"

namespace Game {

// The player's first entry into a checkpoint marks it and every checkpoint of a lower number as
// reached, moves the sub-level's spawn point to it, stores it ("Checkpoint", "CheckpointID",
// "PlayerDirection"), queues its two sounds and broadcasts "Game/Reached Checkpoint". Reached
// checkpoints ignore later entries; bodies other than the player are ignored.
class CheckpointsPhysicsSystem final : public ecs::IRunSystem {
public:
    static constexpr const char* CheckpointKey = "Checkpoint";
    static constexpr const char* CheckpointIdKey = "CheckpointID";
    static constexpr const char* PlayerDirectionKey = "PlayerDirection";

    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_triggeredCheckpoints);
        injector.Slot(_checkpoints);
        injector.Slot(_spawnPoints);
        injector.Slot(_eventsCommand);
    }
    void Run() override;

    // Marks every checkpoint numbered below `id` as reached.
    void TriggeredOtherCheckpoints(int id);

private:
    void Reach(ecs::Entity checkpoint, ecs::Entity player);

    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<Checkpoint, Arvix::ECS::TransformRef, TriggerEnter2DEvent>> _triggeredCheckpoints;
    ecs::Filter<ecs::Inc<Checkpoint>> _checkpoints;
    ecs::Filter<ecs::Inc<SpawnPoint>> _spawnPoints;
    Arvix::Events::IArEventsService* _eventsCommand = nullptr;
};

} // namespace Game
