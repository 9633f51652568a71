/*
 * Conversion combines the identifier inherited from the GUID base with the checkpoint's own
 * number, spawn direction and sounds in one Checkpoint component. Nothing is written when the
 * entity's world is not found.
 */
#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "Arvix/Guids/ArGUIDAuthoring.h"
#include "Ecs/Entity.h"
#include "Ecs/World.h"
#include "Engine/Audio/EventReference.h"
#include "Engine/Objects/ComponentOf.h"
#include "Game/Components/Checkpoint.h"
#include "Game/Enums/Direction.h"

namespace Game {

// Derives from the GUID converter rather than the plain one because Setup needs GUID() to fill the
// component.
class CheckpointAuthoring final : public engine::ComponentOf<CheckpointAuthoring, Arvix::Guids::ArGUIDAuthoring> {
public:
    void Setup(ecs::Entity& entity) override {
        ecs::World* world = ecs::World::Find(entity.WorldId);
        if (!world) return;
        world->Replace<Checkpoint>(entity, Checkpoint{.GUID = GUID(),
                                                      .ID = checkpointID,
                                                      .Direction = spawnDirection,
                                                      .PickCheckpointPlayerSoundEvent = pickCheckpointPlayerSoundEvent,
                                                      .PickCheckpointSoundEvent = pickCheckpointSoundEvent});
    }
    int CheckpointID() const { return checkpointID; }
    // Set the number before conversion: Setup copies it, so a later change does not reach a
    // Checkpoint already written.
    void SetCheckpointID(int value) { checkpointID = value; }
    std::string_view TypeName() const override { return "CheckpointAuthoring"; }

    // Order number within the level; -1 when not set.
    int checkpointID = -1;
    Direction spawnDirection = Direction::Right;
    engine::EventReference pickCheckpointPlayerSoundEvent;
    engine::EventReference pickCheckpointSoundEvent;

    // Naming the GUID base keeps its described members part of this class's description, next to
    // the four fields added here.
    BOOST_DESCRIBE_CLASS(CheckpointAuthoring, (Arvix::Guids::ArGUIDAuthoring),
                         (checkpointID, spawnDirection, pickCheckpointPlayerSoundEvent, pickCheckpointSoundEvent), (),
                         ())
};

} // namespace Game
