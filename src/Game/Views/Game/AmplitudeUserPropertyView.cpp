#include "Game/Views/Game/AmplitudeUserPropertyView.h"

#include <cmath>

#include "Arvix/Core/ArContextRoot.h"
#include "Arvix/Events/IArEventsService.h"
#include "Arvix/Generated/ArEvents.h"
#include "Engine/Core/Log.h"
#include "Engine/Loop/MainLoop.h"
#include "Engine/Loop/Time.h"
#include "Engine/Prefs/Prefs.h"
#include "Engine/Sdk/ProductAnalytics.h"
#include "Game/Services/Levels/ILevelsService.h"

namespace Game {

namespace {

constexpr const char* PlayTimeKey = "game_time";
constexpr float PlayTimeStep = 60.0f;
constexpr float NewSessionAfter = 300.0f;

} // namespace

void AmplitudeUserPropertyView::Reflect(engine::ClassBuilder<AmplitudeUserPropertyView>& type) {
    using engine::Access;
    type.Bases<Arvix::Core::ArView>()
        .Field("_levelsService", &AmplitudeUserPropertyView::_levelsService, Access::Private)
        .Field("_eventsListener", &AmplitudeUserPropertyView::_eventsListener, Access::Private);
}

void AmplitudeUserPropertyView::Init() {
    ArView::Init();
    // A context without these bindings is a set-up fault; the view reports it and does the rest.
    if (_levelsService) {
        _onLevelLoad = _levelsService->OnLevelLoad().Subscribe([this](std::int32_t index) { LevelMax(index); });
        _onLevelCompleted =
            _levelsService->OnLevelCompleted().Subscribe([this](std::int32_t index) { LevelCompleted(index); });
    } else {
        engine::Log::Error("AmplitudeUserPropertyView: no ILevelsService is bound; levels are not reported");
    }
    if (_eventsListener) {
        _onPlayerDeath = Arvix::Events::ArCallback<>::Of(this, &AmplitudeUserPropertyView::PlayerDeath);
        _eventsListener->AddListener(Arvix::Generated::ArEvents::Game_x_Player_Death, _onPlayerDeath);
    } else {
        engine::Log::Error("AmplitudeUserPropertyView: no IArEventsService is bound; deaths are not reported");
    }
    // Play time is otherwise stored only at whole-minute steps; what was played since the last
    // step is kept when the game quits (and on focus loss).
    _onQuitting = engine::MainLoop::Get().quitting.Subscribe([this] { StorePlayTime(); });
    _run.timerCount = engine::Prefs::GetFloat(PlayTimeKey, 0.0f);
    _run.prevTimerCount = _run.timerCount;
    SessionsCountUpdate();
}

void AmplitudeUserPropertyView::SessionsCountUpdate() {
    engine::ProductAnalytics::AddUserProperty("sessions_count", 1);
}

void AmplitudeUserPropertyView::OnFrame() {
    // Until Init has read the stored total, counting would overwrite it with this run's time only.
    if (!Container()) return;
    if (_run.canTimeCount) _run.timerCount += engine::Time::UnscaledFrameDelta();
    if (_run.timerCount - _run.prevTimerCount >= PlayTimeStep) {
        StorePlayTime();
        _run.prevTimerCount = _run.timerCount;
        // Whole minutes, halves to the even minute.
        const auto minutes = static_cast<std::int32_t>(std::nearbyint(_run.timerCount / PlayTimeStep));
        engine::ProductAnalytics::SetUserProperty("game_time", minutes);
    }
}

void AmplitudeUserPropertyView::OnFocusChanged(bool hasFocus) {
    _run.canTimeCount = hasFocus;
    const auto now = static_cast<float>(engine::Time::RealTimeSinceStart());
    if (!hasFocus) {
        _run.startTimeUnfocus = now;
        // The store is saved on focus loss, and an unfocused game may never come back.
        if (Container()) StorePlayTime();
        return;
    }
    if (now - _run.startTimeUnfocus >= NewSessionAfter) SessionsCountUpdate();
}

void AmplitudeUserPropertyView::LevelMax(int) {
    engine::ProductAnalytics::SetUserProperty("level_max", _levelsService->ActiveLevelIndex() + 2);
}

void AmplitudeUserPropertyView::LevelCompleted(int levelIndex) {
    engine::ProductAnalytics::AddUserProperty("levels_played", 1);
    LevelMax(levelIndex);
}

void AmplitudeUserPropertyView::PlayerDeath(const Arvix::Events::ArEvent&) {
    engine::ProductAnalytics::AddUserProperty("death_total", 1);
}

void AmplitudeUserPropertyView::StorePlayTime() { engine::Prefs::SetFloat(PlayTimeKey, _run.timerCount); }

void AmplitudeUserPropertyView::OnDestroy() {
    _onLevelLoad.Unsubscribe();
    _onLevelCompleted.Unsubscribe();
    _onQuitting.Unsubscribe();
    // The events service belongs to the context root that injected this view; once that root is
    // gone (its container is no longer the running one) so is the service and its listeners.
    const bool servicesAlive = Container() && Container() == Arvix::Core::ArContextRoot::Container();
    if (_eventsListener && _onPlayerDeath.Core() && servicesAlive)
        _eventsListener->RemoveListener(Arvix::Generated::ArEvents::Game_x_Player_Death, _onPlayerDeath);
}

} // namespace Game
