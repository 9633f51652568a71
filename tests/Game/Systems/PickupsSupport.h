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
#include "Support/LevelsServiceStub.h"

namespace pickups_test {

// Sub-level models by (level, sub-level); ApplePickup records the apple of the active one.
class FakeLevels final : public test_support::LevelsServiceStub {
public:
    std::int32_t activeLevel = 0;
    std::int32_t activeSubLevel = 0;
    std::vector<engine::Vector3> pickups;

    std::shared_ptr<Game::SubLevelModel> Model(std::int32_t level, std::int32_t subLevel) {
        auto& model = models[{level, subLevel}];
        if (!model) model = std::make_shared<Game::SubLevelModel>();
        return model;
    }

    std::int32_t ActiveLevelIndex() const override { return activeLevel; }
    std::int32_t ActiveSubLevelIndex() const override { return activeSubLevel; }
    std::shared_ptr<Game::SubLevelModel> GetSubLevelModel(std::int32_t level, std::int32_t subLevel) const override {
        return const_cast<FakeLevels*>(this)->Model(level, subLevel);
    }
    void SetActiveLevel(std::int32_t index) override { activeLevel = index; }
    void ApplePickup(engine::Vector3 position) override {
        Model(activeLevel, activeSubLevel)->HasApple = true;
        pickups.push_back(position);
    }

private:
    std::map<std::pair<std::int32_t, std::int32_t>, std::shared_ptr<Game::SubLevelModel>> models;
};

// The trigger's stay set as the providers would leave it.
inline void Inside(ecs::World& world, ecs::Entity trigger, std::initializer_list<ecs::Entity> others) {
    Game::TriggerStay2DEvent stay;
    for (ecs::Entity other : others) stay.Other.Add(other);
    world.Replace<Game::TriggerStay2DEvent>(trigger, std::move(stay));
}

} // namespace pickups_test
