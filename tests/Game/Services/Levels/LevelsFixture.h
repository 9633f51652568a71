/*
 * Runs the levels service against real scenes, events, analytics and worlds, and records what it
 * does as one ordered list of strings. Start builds the services, binds and injects them, then
 * subscribes to the level events; those handlers, the fake ads and the analytics provider append
 * to the same trace, so a test can compare the order across them. The service pointers are null
 * until a test calls Start. Transitions run over later frames, so results are read after Settle.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "Arvix/Analytics/ArAnalyticsService.h"
#include "Arvix/Core/ArContainer.h"
#include "Arvix/Core/CoreTypes.h"
#include "Arvix/ECS/ArWorldsService.h"
#include "Arvix/ECS/ECSTypes.h"
#include "Arvix/Events/ArEventsService.h"
#include "Arvix/Events/EventsTypes.h"
#include "Arvix/UI/ArUIService.h"
#include "Arvix/UI/UITypes.h"
#include "Ecs/World.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Objects/Scene.h"
#include "Engine/Prefs/Prefs.h"
#include "Engine/Scenes/Assets.h"
#include "Game/Models/ModelsTypes.h"
#include "Game/Models/WorldModel.h"
#include "Game/Services/Ads/IAdsService.h"
#include "Game/Components/Bag.h"
#include "Game/Services/Inventory/BagService.h"
#include "Game/Services/Inventory/InventoryService.h"
#include "Game/Services/Levels/LevelsService.h"
#include "Game/Services/Levels/LevelsTypes.h"
#include "Game/Services/ServicesTest.h"
#include "Support/ContentTest.h"

namespace levels_tests {

inline const std::filesystem::path kContent = GAME_CONTENT_DIR;
inline const std::string kLevelsDatabaseId = "e3f1c0a6-58b2-4d7e-9a41-6c2d8b05f7e9";
// The three sub-level scenes of Episode 1 Level 1 under content/scenes/levels.
inline const std::vector<std::string> kLevelScenes = {"0d6f3b52-7a41-4c9e-b1a8-5e2c93f4d611",
                                                      "7c2e9a14-3b85-4f06-a9d2-1e6b7c48f502",
                                                      "b5a81e37-c6d9-42f8-8e13-9f0a2d7b64c3"};

// Writes each interstitial request into the shared trace.
class FakeAds final : public Game::IAdsService {
public:
    // Other ad types leave no line, so a trace without "interstitial" says nothing about them.
    void Show(Game::AdType adType) override {
        if (trace && adType == Game::AdType::Interstitial) trace->push_back("interstitial");
    }
    void Hide(Game::AdType) override {}
    std::vector<std::string>* trace = nullptr;
};

// Writes each analytics event as "<name> sub=<sub_level>" into the shared trace.
class TraceProvider final : public Arvix::Analytics::IArAnalyticsProvider {
public:
    void Connect(const std::string&) override {}
    // An event without a sub_level parameter gives just its name. The parameter must hold a 32-bit
    // integer, as std::get throws on any other alternative.
    void SendCustomAnalyticsEvent(const Arvix::Analytics::ArCustomAnalyticsEvent& event) override {
        std::string line = event.Name();
        for (const auto& parameter : event.AnalyticsParameters())
            if (parameter.ParameterName() == "sub_level")
                line += " sub=" + std::to_string(std::get<std::int32_t>(parameter.ParameterValue()));
        if (trace) trace->push_back(line);
    }
    std::vector<std::string>* trace = nullptr;
};

// The levels, inventory and bag services bound and injected as start-up does, with the real scene
// loader, events, worlds and interface services, over an empty preference store.
class LevelsTest : public testing_support::ContentTestOf<services_tests::ServicesTest> {
protected:
    void SetUp() override {
        ContentTestOf::SetUp();
        Game::RegisterLevelsTypes();
        Game::RegisterModelsTypes();
        Arvix::UI::RegisterUITypes();
        Arvix::Events::RegisterEventsTypes();
        Arvix::ECS::RegisterECSTypes();
        Arvix::Core::RegisterTypeOnce<FakeAds>("FakeAds", [](auto& type) { type.template Bases<Game::IAdsService>(); });
        // A fatal failure here makes GoogleTest skip the test body but still run TearDown, where
        // resetting the null service pointers does nothing.
        ASSERT_TRUE(engine::AudioSystem::LoadBank(kContent / "project" / "audio.json"));
        // The scene of the context root; the engine falls back to it.
        context = engine::Scene(engine::SceneRegistry::Create("Context").handle);
        ads.trace = &trace;
        provider.trace = &trace;
        analytics.RegisterProvider(&provider);
    }
    // The services go in the reverse of the order Start creates them, and before the base class's
    // own teardown.
    void TearDown() override {
        bag.reset();
        inventory.reset();
        levels.reset();
        ServicesTest::TearDown();
    }

    Game::LevelsDatabase* ContentDatabase() { return engine::Assets::Load<Game::LevelsDatabase>(kLevelsDatabaseId); }

    // One location; level i has scenesPerLevel[i] sub-levels, taken in turn from the real ones.
    static Game::LevelsDatabase MakeDatabase(const std::vector<int>& scenesPerLevel) {
        Game::LocationContainer location;
        for (int count : scenesPerLevel) {
            Game::LevelData level;
            std::vector<engine::SceneRef> scenes;
            // The index wraps after three, so a level of four gets scenes 0, 1, 2 and 0 again.
            // Every non-empty level made here opens with scene 0, so a test that tells levels
            // apart by their scenes has to build its own database.
            for (int k = 0; k < count; ++k) scenes.push_back({kLevelScenes[static_cast<std::size_t>(k) % 3]});
            level.SetScenes(std::move(scenes));
            location.levelData.push_back(std::move(level));
        }
        Game::LevelsDatabase database;
        database.SetLocationContainers({location});
        return database;
    }

    // A fresh container and fresh services, as at the start of a run (the store is kept).
    void Start(Game::LevelsDatabase* database) {
        // The old services are destroyed while the container they were injected from still exists;
        // it is replaced only afterwards.
        bag.reset();
        inventory.reset();
        levels.reset();
        container = std::make_unique<Arvix::Core::ArContainer>();
        levels = std::make_unique<Game::LevelsService>();
        inventory = std::make_unique<Game::InventoryService>();
        bag = std::make_unique<Game::BagService>();
        // With a null pointer no database is bound at all, which differs from binding an empty
        // one.
        if (database) container->Bind(database);
        container->Bind<Arvix::UI::IArUIService>(&ui);
        container->Bind<Arvix::Events::IArEventsService>(&events);
        container->Bind<Arvix::Analytics::IArAnalyticsService>(&analytics);
        container->Bind<Arvix::ECS::IArWorldsService>(&worlds);
        container->Bind<Game::ILevelsService>(levels.get());
        container->Bind<Game::IAdsService>(&ads);
        container->Bind(inventory.get());
        container->Bind(bag.get());
        container->Bind(&worldModel);
        // Injection runs once, after the last Bind. The trace subscriptions come after it, so
        // events raised during injection leave no lines.
        container->Inject();
        // These belong to the events of the previous service, and they are dropped before the new
        // ones are added.
        subscriptions.clear();
        Trace(levels->OnLevelLoad(), "LevelLoad");
        Trace(levels->OnSubLevelLoad(), "SubLevelLoad");
        Trace(levels->OnSubLevelUnload(), "SubLevelUnload");
        Trace(levels->OnLevelUnload(), "LevelUnload");
        Trace(levels->OnLevelRestart(), "LevelRestart");
        Trace(levels->OnLevelCompleted(), "LevelCompleted");
    }

    // Index 1 raised on OnLevelLoad becomes "LevelLoad 1". The label is captured by value because
    // the parameter ends with this call, while the handler also holds the fixture pointer and must
    // not outlive it. Keeping the subscription in the vector makes it last until the next Start.
    void Trace(engine::Event<std::int32_t>& event, std::string label) {
        subscriptions.push_back(event.Subscribe(
            [this, label](std::int32_t index) { trace.push_back(label + " " + std::to_string(index)); }));
    }
    // Every transition ends within a few async pumps.
    static void Settle() { RunFrames(6); }

    // Counts copies instead of answering yes or no, so a scene opened again without its old copy
    // being closed shows as 2.
    static int OpenCopies(const std::string& assetId) {
        int count = 0;
        for (engine::Scene scene : engine::SceneRegistry::LoadedScenes())
            if (scene.assetId() == assetId) ++count;
        return count;
    }
    // Covers just the three known sub-level scenes; the context scene is not counted. A result of
    // 1 therefore means that one sub-level is open and no other was left behind.
    static int OpenLevelScenes() {
        int count = 0;
        for (const auto& id : kLevelScenes) count += OpenCopies(id);
        return count;
    }

    // Needs a Bag entity in the default world, because the first match is dereferenced directly.
    // The reference leads to the component's own list, so changes made through it are seen by the
    // game code.
    std::vector<Game::BagItem>& BagItems() {
        auto filter = worlds.Default().Filter<ecs::Inc<Game::Bag>>();
        return *filter.Get<Game::Bag>(*filter.First()).BagItems;
    }

    engine::Scene context;
    FakeAds ads;
    TraceProvider provider;
    Arvix::Analytics::ArAnalyticsService analytics;
    Arvix::UI::ArUIService ui;
    Arvix::Events::ArEventsService events;
    Arvix::ECS::ArWorldsService worlds;
    Game::WorldModel worldModel;
    // The container receives plain pointers, and the services below are owned by the fixture. That
    // is why Start replaces the container whenever it replaces them.
    std::unique_ptr<Arvix::Core::ArContainer> container;
    std::unique_ptr<Game::LevelsService> levels;
    std::unique_ptr<Game::InventoryService> inventory;
    std::unique_ptr<Game::BagService> bag;
    std::vector<engine::Subscription> subscriptions;
};

} // namespace levels_tests
