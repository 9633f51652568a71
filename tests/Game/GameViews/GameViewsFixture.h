#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Arvix/Core/ArContextRoot.h"
#include "Arvix/Events/ArEventsService.h"
#include "Arvix/UI/ArUIService.h"
#include "Engine/Loop/Clock.h"
#include "Engine/Prefs/Prefs.h"
#include "Engine/Sdk/ProductAnalytics.h"
#include "Engine/Sdk/Sdk.h"
#include "Game/Services/Levels/ILevelsService.h"
#include "Game/Views/Game/GameViewsTypes.h"
#include "Support/EngineTest.h"

namespace game_views_test {

// Only the index and the events that the views use.
class FakeLevels final : public Game::ILevelsService {
public:
    std::int32_t activeLevel = 0;

    std::vector<Game::LevelCompletion> LevelCompletions() const override { return {}; }
    std::int32_t ActiveLevelIndex() const override { return activeLevel; }
    std::int32_t ActiveSubLevelIndex() const override { return 0; }
    std::int32_t LevelsCount() const override { return 1; }
    Game::LevelModelList LevelModels() const override { return {}; }
    Game::LevelData GetLevelData(std::int32_t) const override { return {}; }
    std::shared_ptr<Game::LevelModel> GetLevelModel(std::int32_t) const override { return nullptr; }
    std::shared_ptr<Game::SubLevelModel> GetSubLevelModel(std::int32_t, std::int32_t) const override { return nullptr; }
    void SetLevelState(std::int32_t, Game::LevelState) override {}
    void SetActiveLevel(std::int32_t index) override { activeLevel = index; }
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

    engine::Event<std::int32_t> levelLoad, subLevelLoad, levelUnload, subLevelUnload, levelRestart, levelCompleted;
    engine::Event<> setActiveLevel;
    engine::Event<engine::Vector3> applePickup;
};

// The context the views are injected from.
class ViewsRoot : public engine::ComponentOf<ViewsRoot, Arvix::Core::ArContextRoot> {
public:
    ViewsRoot() = default;
    // A copy owns fresh services.
    ViewsRoot(const ViewsRoot& other) : ComponentOf(other) {}

    FakeLevels levels;
    Arvix::Events::ArEventsService events;
    Arvix::UI::ArUIService ui;

protected:
    void PreInit() override {}
    void Setup(Arvix::Core::ArContainer& container) override {
        container.Bind<Game::ILevelsService>(&levels);
        container.Bind<Arvix::Events::IArEventsService>(&events);
        container.Bind<Arvix::UI::IArUIService>(&ui);
    }
    void Init(Arvix::Core::IArContainer&) override {}
};

// A context root, a clean SDK and preference store, and a headless clock whose frames last
// `FrameSeconds` (a power of two, so sums of frames are exact).
class GameViewsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Prefs::DeleteAll();
        Game::RegisterGameViewsTypes();
        UseFrameSeconds(0.25);
        engine::GameObject* object = engine::GameObject::Create("Context");
        object->SetActive(false);
        root = object->AddComponent<ViewsRoot>();
        object->SetActive(true);
    }
    void TearDown() override {
        engine::Prefs::DeleteAll();
        EngineTest::TearDown();
    }

    static void UseFrameSeconds(double seconds) {
        engine::Clock::UseVirtual(std::chrono::duration_cast<engine::Clock::Duration>(std::chrono::duration<double>(seconds)));
    }

    // A new object carrying the view, injected at the next frame.
    template <class View>
    View* AddView(const std::string& name = "View") {
        return engine::GameObject::Create(name)->AddComponent<View>();
    }

    static std::optional<std::int64_t> Property(std::string_view name) {
        return engine::ProductAnalytics::UserProperty(name);
    }

    ViewsRoot* root = nullptr;
};

} // namespace game_views_test
