#pragma once

#include <boost/describe/class.hpp>

#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Scenes/RefJson.h"
#include "Game/Authoring/CheckpointAuthoring.h"

namespace Game {

// A checkpoint named by its transform. Nothing in the game reads it.
class CheckpointData {
public:
    const engine::Ref<engine::Transform>& CheckpointTransform() const { return checkpointTransform; }
    void SetCheckpointTransform(const engine::Ref<engine::Transform>& value) { checkpointTransform = value; }
    // The checkpoint converter of the transform's object; null while the transform is unset or gone.
    Game::CheckpointAuthoring* CheckpointAuthoring() const {
        engine::Transform* transform = checkpointTransform.get();
        return transform ? transform->GetComponent<Game::CheckpointAuthoring>() : nullptr;
    }
    // The handle follows a copied hierarchy like a public one.
    void RemapRefs(const engine::RefRemap& remap) { remap.Apply(checkpointTransform); }

private:
    engine::Ref<engine::Transform> checkpointTransform;

    BOOST_DESCRIBE_CLASS(CheckpointData, (), (), (), (checkpointTransform))
};

} // namespace Game
