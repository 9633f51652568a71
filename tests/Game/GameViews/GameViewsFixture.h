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
#include "Support/LevelsServiceStub.h"

namespace game_views_test {

// Only the index and the events that the views use.
class FakeLevels final : public test_support::LevelsServiceStub {
public:
    std::int32_t activeLevel = 0;

    std::int32_t ActiveLevelIndex() const override { return activeLevel; }
    void SetActiveLevel(std::int32_t index) override { activeLevel = index; }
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
        Game::RegisterGameViewsTypes();
        UseFrameSeconds(0.25);
        engine::GameObject* object = engine::GameObject::Create("Context");
        object->SetActive(false);
        root = object->AddComponent<ViewsRoot>();
        object->SetActive(true);
    }

    static void UseFrameSeconds(double seconds) {
        engine::Clock::UseVirtual(
            std::chrono::duration_cast<engine::Clock::Duration>(std::chrono::duration<double>(seconds)));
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
