#pragma once

#include <boost/describe/class.hpp>

#include "Arvix/Core/ArView.h"
#include "Arvix/Events/ArCallback.h"
#include "Arvix/Events/ArEvent.h"
#include "Engine/Core/Event.h"
#include "Engine/Objects/ComponentOf.h"
#include "Engine/Reflection/ClassBuilder.h"

namespace Arvix::Events {
class IArEventsService;
}

namespace Game {

class ILevelsService;

// Keeps the analytics user properties up to date: sessions, focused play time, the furthest
// level, levels played and deaths. Play time is kept across runs under "game_time".
class AmplitudeUserPropertyView : public engine::ComponentOf<AmplitudeUserPropertyView, Arvix::Core::ArView> {
public:
    static void Reflect(engine::ClassBuilder<AmplitudeUserPropertyView>& type);

    AmplitudeUserPropertyView() = default;
    // A copy starts uninjected, with nothing subscribed.
    AmplitudeUserPropertyView(const AmplitudeUserPropertyView& other) : IArInjectable(other), ComponentOf(other) {}

    void SessionsCountUpdate();
    void LevelMax(int levelIndex);
    void LevelCompleted(int levelIndex);
    void PlayerDeath(const Arvix::Events::ArEvent& arEvent);

    float TimerCount() const { return timerCount; }

    void OnFrame() override;
    void OnFocusChanged(bool hasFocus) override;
    void OnDestroy() override;

protected:
    void Init() override;

private:
    void StorePlayTime();

    ILevelsService* _levelsService = nullptr;
    Arvix::Events::IArEventsService* _eventsListener = nullptr;
    bool canTimeCount = true;
    float timerCount = 0.0f;
    float prevTimerCount = 0.0f;
    float startTimeUnfocus = 0.0f;

    engine::Subscription _onLevelLoad;
    engine::Subscription _onLevelCompleted;
    engine::Subscription _onQuitting;
    Arvix::Events::ArCallback<> _onPlayerDeath;

    BOOST_DESCRIBE_CLASS(AmplitudeUserPropertyView, (), (), (), ())
};

} // namespace Game
