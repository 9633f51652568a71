/*
 * Turns level, death, focus and frame events into analytics user properties and keeps a running
 * play-time total in the prefs. Init hooks up whichever services are bound and loads the stored
 * total, OnFrame adds to it and reports it, and OnDestroy drops the hooks. Counting waits for the
 * container, because Init has to read the old total first.
 */
#pragma once

#include <boost/describe/class.hpp>

#include "Arvix/Core/ArView.h"
#include "Arvix/Events/ArCallback.h"
#include "Arvix/Events/ArEvent.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/NotCopied.h"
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

    void SessionsCountUpdate();
    // Ignores its argument and reports the service's active level index plus 2, so index 3 gives
    // 5. Needs _levelsService to be set, as it is dereferenced unchecked.
    void LevelMax(int levelIndex);
    void LevelCompleted(int levelIndex);
    void PlayerDeath(const Arvix::Events::ArEvent& arEvent);

    float TimerCount() const { return _run.timerCount; }

    void OnFrame() override;
    void OnFocusChanged(bool hasFocus) override;
    void OnDestroy() override;

protected:
    void Init() override;

private:
    void StorePlayTime();

    engine::NotCopied<ILevelsService*> _levelsService;
    engine::NotCopied<Arvix::Events::IArEventsService*> _eventsListener;
    struct Run {
        bool canTimeCount = true;
        float timerCount = 0.0f;
        // Total at the last report, or as loaded by Init. A stored 130 s is next reported at 190
        // s, as 3 minutes.
        float prevTimerCount = 0.0f;
        float startTimeUnfocus = 0.0f;
    };
    engine::NotCopied<Run> _run;

    engine::NotCopied<engine::Subscription> _onLevelLoad;
    engine::NotCopied<engine::Subscription> _onLevelCompleted;
    engine::NotCopied<engine::Subscription> _onQuitting;
    // Kept because RemoveListener must be given the callback that was added.
    engine::NotCopied<Arvix::Events::ArCallback<>> _onPlayerDeath;

    BOOST_DESCRIBE_CLASS(AmplitudeUserPropertyView, (), (), (), ())
};

} // namespace Game
