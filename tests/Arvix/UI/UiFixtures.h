#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "Engine/Core/NotCopied.h"
#include "Arvix/Core/ArContextRoot.h"
#include "Arvix/Core/CoreTypes.h"
#include "Arvix/Types/ArButtonData.h"
#include "Arvix/Types/ArUIDatabase.h"
#include "Arvix/UI/ArScreenView.h"
#include "Arvix/UI/ArUIService.h"
#include "Arvix/UI/UITypes.h"
#include "Engine/Loop/Time.h"
#include "Engine/Objects/ComponentOf.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/Assets.h"
#include "Engine/Scenes/ComponentRegistry.h"
#include "Engine/UI/CanvasGroup.h"
#include "Tq/Async/Routine.h"
#include "Tq/Async/UpdateAwaiter.h"

namespace ui_fixtures {

using Trace = std::vector<std::string>;

// Two styling kinds, so that a record holding the other kind can be told apart.
class TestButtonData : public Arvix::Types::ArButtonData {
public:
    float fadeDuration = 0.1f;
    BOOST_DESCRIBE_CLASS(TestButtonData, (), (fadeDuration), (), ())
};
class OtherButtonData : public Arvix::Types::ArButtonData {
public:
    BOOST_DESCRIBE_CLASS(OtherButtonData, (), (), (), ())
};

// A screen that fades its canvas group in and out on unscaled time, one step per frame, the way
// the game's screens do: interactable only once shown, not interactable from the start of a close.
// It writes what it is told into a trace as "<object>.<what>".
class FadingScreenView : public engine::ComponentOf<FadingScreenView, Arvix::UI::ArScreenView> {
public:
    float showDuration = 0.1f;
    float closeDuration = 0.1f;

    Trace* trace = nullptr;
    engine::CanvasGroup* group = nullptr;
    using ArScreenView::State;

    void Note(const std::string& what) {
        if (trace) trace->push_back(gameObject()->name() + "." + what);
    }

    BOOST_DESCRIBE_CLASS(FadingScreenView, (Arvix::UI::ArScreenView), (showDuration, closeDuration), (), ())

protected:
    void OnCreate() override {
        ArScreenView::OnCreate();
        group = gameObject()->GetComponent<engine::CanvasGroup>();
        if (!group) return;
        group->alpha = 0.0f;
        group->interactable = group->blocksHits = false;
    }
    void Init() override {
        Arvix::UI::IArUIService* ui = Container() ? Container()->Resolve<Arvix::UI::IArUIService>() : nullptr;
        const bool registered = ui && ui->GetScreenRootGO(Screen()) == gameObject();
        Note(registered ? "Init registered" : "Init unregistered");
    }
    void OnShowScreen() override {
        Note("OnShowScreen");
        Fade(1.0f, showDuration, ++_fade);
    }
    void OnScreenShown() override { Note("OnScreenShown"); }
    void OnCloseScreen() override {
        Note("OnCloseScreen");
        if (group) group->interactable = group->blocksHits = false;
        Fade(0.0f, closeDuration, ++_fade);
    }
    void OnScreenClosed() override { Note("OnScreenClosed"); }

private:
    Tq::Async::Routine Fade(float target, float duration, int fade) {
        const float from = group ? group->alpha : target;
        float elapsed = 0.0f;
        while (elapsed < duration) {
            co_await Tq::Async::CompilerServices::UpdateAwaiter{};
            if (fade != _fade) co_return; // a later transition took over
            elapsed += engine::Time::UnscaledFrameDelta();
            if (group) group->alpha = from + (target - from) * std::min(1.0f, elapsed / duration);
        }
        if (target > 0.0f) {
            if (group) group->interactable = group->blocksHits = true;
            ScreenShownCallback();
        } else {
            ScreenClosedCallback();
        }
    }

    int _fade = 0;
};

// The smallest context root with screens: it owns the service and binds it beside the database.
class UiRoot : public engine::ComponentOf<UiRoot, Arvix::Core::ArContextRoot> {
public:
    // A copy owns a fresh service.
    struct Services {
        Arvix::UI::ArUIService service;
    };
    engine::NotCopied<Services> services;
    Arvix::Types::ArUIDatabase* database = nullptr;
    bool bindService = true;
    // Runs when the root is destroyed, while its service still lives.
    std::function<void()> onDestroy;

    BOOST_DESCRIBE_CLASS(UiRoot, (Arvix::Core::ArContextRoot), (bindService), (), ())

protected:
    void PreInit() override {}
    void Setup(Arvix::Core::ArContainer& container) override {
        if (bindService) container.Bind<Arvix::UI::IArUIService>(&services.service);
        if (database) container.Bind(database);
    }
    void Init(Arvix::Core::IArContainer&) override {}
    void OnDestroy() override {
        if (onDestroy) onDestroy();
        ComponentOf::OnDestroy();
    }
};

inline void RegisterFixtureTypes() {
    Arvix::UI::RegisterUITypes();
    Arvix::Core::RegisterTypeOnce<FadingScreenView>("Test.FadingScreenView");
    if (!engine::ComponentRegistry::Find("Test.FadingScreenView"))
        engine::ComponentRegistry::Register<FadingScreenView>("Test.FadingScreenView");
    engine::Assets::RegisterClass<TestButtonData>("Test.ButtonData");
    engine::Assets::RegisterClass<OtherButtonData>("Test.OtherButtonData");
}

} // namespace ui_fixtures
