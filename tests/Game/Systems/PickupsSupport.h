#pragma once

// What the pickup and explosion tests share: a levels service that only keeps sub-level models,
// and entities built straight from components.

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "Ecs/World.h"
#include "Game/Components/TriggerStay2DEvent.h"
#include "Game/Services/Levels/ILevelsService.h"

namespace pickups_test {

// Sub-level models by (level, sub-level); ApplePickup records the apple of the active one.
class FakeLevels final : public Game::ILevelsService {
public:
    std::int32_t activeLevel = 0;
    std::int32_t activeSubLevel = 0;
    std::vector<engine::Vector3> pickups;

    std::shared_ptr<Game::SubLevelModel> Model(std::int32_t level, std::int32_t subLevel) {
        auto& model = models[{level, subLevel}];
        if (!model) model = std::make_shared<Game::SubLevelModel>();
        return model;
    }

    std::vector<Game::LevelCompletion> LevelCompletions() const override { return {}; }
    std::int32_t ActiveLevelIndex() const override { return activeLevel; }
    std::int32_t ActiveSubLevelIndex() const override { return activeSubLevel; }
    std::int32_t LevelsCount() const override { return 1; }
    Game::LevelModelList LevelModels() const override { return {}; }
    Game::LevelData GetLevelData(std::int32_t) const override { return {}; }
    std::shared_ptr<Game::LevelModel> GetLevelModel(std::int32_t) const override { return nullptr; }
    std::shared_ptr<Game::SubLevelModel> GetSubLevelModel(std::int32_t level, std::int32_t subLevel) const override {
        return const_cast<FakeLevels*>(this)->Model(level, subLevel);
    }
    void SetLevelState(std::int32_t, Game::LevelState) override {}
    void SetActiveLevel(std::int32_t index) override { activeLevel = index; }
    void LoadLevel(Done) override {}
    void Finish() override {}
    void RestartLevel(Done) override {}
    void RestartSubLevel(Done) override {}
    void UnloadLevel(Done) override {}
    void ApplePickup(engine::Vector3 position) override {
        Model(activeLevel, activeSubLevel)->HasApple = true;
        pickups.push_back(position);
    }
    void RegisterLevelWidget(std::int32_t, engine::RectTransform*) override {}
    void UnregisterLevelWidget(std::int32_t) override {}
    engine::Vector3 GetLevelPlayerPosition(std::int32_t) const override { return {}; }
    engine::Event<std::int32_t>& OnLevelLoad() override { return event; }
    engine::Event<std::int32_t>& OnSubLevelLoad() override { return event; }
    engine::Event<std::int32_t>& OnLevelUnload() override { return event; }
    engine::Event<std::int32_t>& OnSubLevelUnload() override { return event; }
    engine::Event<std::int32_t>& OnLevelRestart() override { return event; }
    engine::Event<std::int32_t>& OnLevelCompleted() override { return event; }
    engine::Event<>& OnSetActiveLevel() override { return setActive; }
    engine::Event<engine::Vector3>& OnApplePickup() override { return applePickup; }

private:
    std::map<std::pair<std::int32_t, std::int32_t>, std::shared_ptr<Game::SubLevelModel>> models;
    engine::Event<std::int32_t> event;
    engine::Event<> setActive;
    engine::Event<engine::Vector3> applePickup;
};

// The trigger's stay set as the providers would leave it.
inline void Inside(ecs::World& world, ecs::Entity trigger, std::initializer_list<ecs::Entity> others) {
    Game::TriggerStay2DEvent stay;
    for (ecs::Entity other : others) stay.Other.Add(other);
    world.Replace<Game::TriggerStay2DEvent>(trigger, std::move(stay));
}

} // namespace pickups_test
