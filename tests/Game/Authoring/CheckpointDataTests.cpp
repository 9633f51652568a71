/*
 * Checks that CheckpointData finds the CheckpointAuthoring on the object whose transform it was
 * given, and answers null when no transform is set, when the object has no such component and
 * after the object is destroyed.
 */
#include <gtest/gtest.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/ObjectSystem.h"
#include "Game/Authoring/CheckpointData.h"
#include "Support/EngineTest.h"

namespace {

class CheckpointDataTest : public testing_support::EngineTest {};

TEST_F(CheckpointDataTest, FindsTheCheckpointOfItsTransformOrNone) {
    Game::CheckpointData data;
    EXPECT_EQ(data.CheckpointAuthoring(), nullptr);

    engine::GameObject* plain = engine::GameObject::Create("Rock");
    data.SetCheckpointTransform(plain->transform());
    EXPECT_EQ(data.CheckpointAuthoring(), nullptr);

    engine::GameObject* flag = engine::GameObject::Create("Checkpoint");
    auto* checkpoint = flag->AddComponent<Game::CheckpointAuthoring>();
    data.SetCheckpointTransform(flag->transform());
    EXPECT_EQ(data.CheckpointTransform().get(), flag->transform());
    EXPECT_EQ(data.CheckpointAuthoring(), checkpoint);

    // A destroyed checkpoint leaves a dead handle, never a dangling object.
    engine::Destroy(flag);
    // Destroy marks the object; the flush removes it now, without a frame having to run.
    engine::ObjectSystem::Get().FlushDestroys();
    EXPECT_EQ(data.CheckpointAuthoring(), nullptr);
}

} // namespace
