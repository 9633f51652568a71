/*
 * Answers the whole levels interface with fixed values, so a test can build code that needs a
 * levels service without loading a level. The event accessors hand out references to the public
 * event members at the end of the class. A test raises such a member directly, and whoever
 * subscribed through the interface hears it. Nothing links the two halves: calling a transition
 * raises no event, and raising an event changes no index.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Math/Vector3.h"
#include "Game/Services/Levels/ILevelsService.h"

namespace test_support {

// A levels service that does nothing: one level, level 0 active, no models, transitions that never
// call back, and the level events for a test to raise. Fakes override what their tests watch.
class LevelsServiceStub : public Game::ILevelsService {
public:
    std::vector<Game::LevelCompletion> LevelCompletions() const override { return {}; }
    std::int32_t ActiveLevelIndex() const override { return 0; }
    std::int32_t ActiveSubLevelIndex() const override { return 0; }
    std::int32_t LevelsCount() const override { return 1; }
    Game::LevelModelList LevelModels() const override { return {}; }
    Game::LevelData GetLevelData(std::int32_t) const override { return {}; }
    // Null for level 0 as well, although LevelsCount reports one level. Code that reads the model
    // needs a fake that overrides this.
    std::shared_ptr<Game::LevelModel> GetLevelModel(std::int32_t) const override { return nullptr; }
    std::shared_ptr<Game::SubLevelModel> GetSubLevelModel(std::int32_t, std::int32_t) const override { return nullptr; }
    void SetLevelState(std::int32_t, Game::LevelState) override {}
    // The index is dropped: ActiveLevelIndex stays 0 and setActiveLevel is not raised, so a test
    // raises it itself.
    void SetActiveLevel(std::int32_t) override {}
    void LoadLevel(Done) override {}
    void Finish() override {}
    void RestartLevel(Done) override {}
    void RestartSubLevel(Done) override {}
    void UnloadLevel(Done) override {}
    void ApplePickup(engine::Vector3) override {}
    void RegisterLevelWidget(std::int32_t, engine::RectTransform*) override {}
    void UnregisterLevelWidget(std::int32_t) override {}
    engine::Vector3 GetLevelPlayerPosition(std::int32_t) const override { return {}; }
    engine::Event<std::int32_t>& OnLevelLoad() override { return levelLoad; }
    engine::Event<std::int32_t>& OnSubLevelLoad() override { return subLevelLoad; }
    engine::Event<std::int32_t>& OnLevelUnload() override { return levelUnload; }
    engine::Event<std::int32_t>& OnSubLevelUnload() override { return subLevelUnload; }
    engine::Event<std::int32_t>& OnLevelRestart() override { return levelRestart; }
    engine::Event<std::int32_t>& OnLevelCompleted() override { return levelCompleted; }
    engine::Event<>& OnSetActiveLevel() override { return setActiveLevel; }
    engine::Event<engine::Vector3>& OnApplePickup() override { return applePickup; }

    // Subscribers hold on to these objects through the accessors, so the stub has to outlive the
    // raising done by the test.
    engine::Event<std::int32_t> levelLoad, subLevelLoad, levelUnload, subLevelUnload, levelRestart, levelCompleted;
    engine::Event<> setActiveLevel;
    engine::Event<engine::Vector3> applePickup;
};

} // namespace test_support
