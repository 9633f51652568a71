#pragma once

// What the spawn, death, checkpoint and finish tests share: a levels service that records the
// transitions asked of it, and a world with the interface, scenes, events and analytics services.

#include <memory>
#include <string>
#include <vector>

#include "Arvix/Analytics/ArAnalyticsService.h"
#include "Arvix/Core/ArContainer.h"
#include "Arvix/Events/ArEventsService.h"
#include "Arvix/UI/ArUIService.h"
#include "Arvix/Generated/ArScreens.h"
#include "Engine/Core/Log.h"
#include "Engine/Scenes/Assets.h"
#include "Engine/Scenes/Prefabs.h"
#include "Game/Models/WorldModel.h"
#include "Game/Services/Inventory/InventoryService.h"
#include "Game/Services/Levels/ILevelsService.h"
#include "Support/ContentTest.h"
#include "Support/LevelsServiceStub.h"
#include "SystemFixture.h"

namespace level_play_test {

// Records each transition as its name; models are made on demand by the test.
class FakeLevels final : public test_support::LevelsServiceStub {
public:
    std::vector<std::string> calls;
    std::int32_t level = 0;
    std::int32_t subLevel = 0;
    Game::LevelModelList models;

    // Level `index` with `subLevels` fresh sub-level models.
    void SetLevel(std::int32_t index, int subLevels) {
        while (models.size() <= static_cast<std::size_t>(index)) models.push_back(std::make_shared<Game::LevelModel>());
        auto& model = models[static_cast<std::size_t>(index)];
        model->SubLevelModels.emplace();
        for (int i = 0; i < subLevels; ++i) model->SubLevelModels->push_back(std::make_shared<Game::SubLevelModel>());
    }

    std::int32_t ActiveLevelIndex() const override { return level; }
    std::int32_t ActiveSubLevelIndex() const override { return subLevel; }
    std::int32_t LevelsCount() const override { return static_cast<std::int32_t>(models.size()); }
    Game::LevelModelList LevelModels() const override { return models; }
    std::shared_ptr<Game::LevelModel> GetLevelModel(std::int32_t index) const override {
        if (index < 0 || static_cast<std::size_t>(index) >= models.size()) return std::make_shared<Game::LevelModel>();
        return models[static_cast<std::size_t>(index)];
    }
    std::shared_ptr<Game::SubLevelModel> GetSubLevelModel(std::int32_t index, std::int32_t sub) const override {
        auto model = GetLevelModel(index);
        if (!model->SubLevelModels || sub < 0 || static_cast<std::size_t>(sub) >= model->SubLevelModels->size())
            return std::make_shared<Game::SubLevelModel>();
        return (*model->SubLevelModels)[static_cast<std::size_t>(sub)];
    }
    void SetLevelState(std::int32_t index, Game::LevelState state) override {
        calls.push_back("SetLevelState " + std::to_string(index) + " " + std::to_string(static_cast<int>(state)));
    }
    void SetActiveLevel(std::int32_t index) override { level = index; }
    void LoadLevel(Done onDone) override { Record("LoadLevel", onDone); }
    void Finish() override { calls.push_back("Finish"); }
    void RestartLevel(Done onDone) override { Record("RestartLevel", onDone); }
    void RestartSubLevel(Done onDone) override { Record("RestartSubLevel", onDone); }
    void UnloadLevel(Done onDone) override { Record("UnloadLevel", onDone); }

    // The callback of the last transition that took one.
    Done lastDone;

private:
    void Record(const char* name, Done& onDone) {
        calls.push_back(name);
        lastDone = onDone;
    }
};

// The systems fixture with the services the level-play systems are injected with, bound in the
// container too (for systems that resolve them themselves).
class LevelPlayTest : public testing_support::ContentTestOf<system_test::SystemTest> {
protected:
    void SetUp() override {
        system_test::Root::ExtraBindings = [this](Arvix::Core::ArContainer& container) {
            container.Bind<Game::ILevelsService>(&levels);
            container.Bind<Arvix::UI::IArUIService>(&ui);
            container.Bind(&inventory);
            container.Bind(&worldModel);
        };
        ContentTestOf::SetUp();
        logSink = engine::Log::AddSink([this](engine::LogLevel level, std::string_view message) {
            if (level >= engine::LogLevel::Warning) warnings.emplace_back(message);
        });
    }
    void TearDown() override {
        engine::Log::RemoveSink(logSink);
        SystemTest::TearDown();
    }
    // How many warnings or errors mention `text`.
    int Warnings(const std::string& text) const {
        int count = 0;
        for (const auto& line : warnings) count += line.find(text) != std::string::npos;
        return count;
    }
    // Offers the services to the lists and starts them.
    void StartWithServices() {
        Offer(levels);
        Offer(ui);
        Offer(inventory);
        Offer(worldModel);
        Offer(events);
        Offer(analytics);
        Start();
    }
    // The interface counts as loaded once a screen has registered.
    void LoadInterface() { ui.Register(Arvix::Generated::ArScreens::Pop_Ups_x_Loading, nullptr); }

    FakeLevels levels;
    Arvix::UI::ArUIService ui;
    Game::InventoryService inventory;
    Game::WorldModel worldModel;
    Arvix::Events::ArEventsService events;
    Arvix::Analytics::ArAnalyticsService analytics;
    std::vector<std::string> warnings;
    int logSink = 0;
};

// The player prefab of content/, the template the spawn point hands to the spawn.
inline const std::string kPlayerPrefab = "92e1aa40-46ac-4998-bd2d-0e9a698af25e";

} // namespace level_play_test
