#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "Engine/Loop/Time.h"
#include "Engine/Objects/Behaviour.h"
#include "Engine/Objects/Ref.h"
#include "Game/Utils/NullReferenceError.h"
#include "Tq/Async/Routine.h"
#include "Tq/Async/UnityAwaiterExts.h"
#include "Tq/Async/YieldInstruction.h"

// Actions and sounds run after a delay, counted down one step per frame by a routine that runs on
// a host behaviour: the first step inside the starting call, each later one at the frame's async
// pump. A routine stops for good once its host is destroyed.
namespace Game::Extensions {

// Handle of one delayed action. Copies share the flags; the handle holds nothing of the routine,
// so Pause, Continue and Kill after the action has fired (or its host has died) do nothing.
class FireCoroutine {
public:
    // Start the countdown on `m` at once; a delay at or below zero (or not a number) fires inside
    // the call. Time counts the frame's scaled delta, starting with the current frame's; frames
    // fire `frameDelay` frames later, plus one for every frame spent paused. A null host throws
    // NullReferenceError; an empty action is reported as a NullReferenceError when it is due.
    FireCoroutine(engine::Behaviour* m, float delay, std::function<void()> onFire);
    FireCoroutine(engine::Behaviour* m, std::int32_t frameDelay, std::function<void()> onFire);

    engine::Behaviour* monoBehaviour() const { return _monoBehaviour.get(); }
    bool paused() const { return _flags->paused; }
    bool killed() const { return _flags->killed; }

    // While paused the countdown holds still.
    void Pause() { _flags->paused = true; }
    void Continue() { _flags->paused = false; }
    // Ends the countdown without firing, at its next step, unless nothing remained at its last one.
    void Kill() { _flags->killed = true; }

    struct Flags {
        bool paused = false;
        bool killed = false;
    };

private:
    engine::Ref<engine::Behaviour> _monoBehaviour;
    std::shared_ptr<Flags> _flags;
};

FireCoroutine FireAction(engine::Behaviour* m, float delay, std::function<void()> onFire);
FireCoroutine FireAction(engine::Behaviour* m, std::int32_t frameDelay, std::function<void()> onFire);

// A routine that has not begun. StartOn runs its first step on the host at once and binds it to
// the host. A routine runs once: a second start does nothing and returns false.
class PendingRoutine {
public:
    using Start = std::function<void(engine::Behaviour& host)>;

    explicit PendingRoutine(Start start) : _start(std::move(start)) {}

    // Throws NullReferenceError for a null host.
    bool StartOn(engine::Behaviour* host);
    bool Started() const { return !_start; }

private:
    Start _start;
};

namespace detail {

void CheckHost(const engine::Behaviour* host);

// NaN counts as no delay, so a bad number plays at once rather than never.
constexpr bool Due(float remaining) { return !(remaining > 0.0f); }

// The host is the first parameter, which binds the routine to it.
template <class Source, class Clip>
Tq::Async::Routine PlayOneShotDelayedRoutine(engine::Behaviour* host, engine::Ref<Source> anAudioSource,
                                             Clip anAudioClip, float aDelay) {
    (void)host;
    auto play = [&] {
        Source* source = anAudioSource.get();
        if (!source) throw NullReferenceError("PlayOneShotDelayed: the audio source is gone");
        source->PlayOneShot(anAudioClip);
    };
    if (Due(aDelay)) {
        play();
        co_return;
    }
    co_await Tq::Async::WaitNextFrame();
    for (;;) {
        aDelay -= engine::Time::FrameDelta();
        if (Due(aDelay)) {
            play();
            co_return;
        }
        co_await Tq::Async::WaitNextFrame();
    }
}

} // namespace detail

// A routine, not yet started, that plays the clip once on the source after `aDelay` seconds of
// scaled frame time, counted from the frame after it starts; a delay at or below zero plays in the
// first step. The source is any component with PlayOneShot(clip). A source destroyed before the
// clip is due is reported when it is.
template <class Source, class Clip>
requires std::derived_from<Source, engine::Component> && requires(Source& source, const Clip& clip) {
    source.PlayOneShot(clip);
}
PendingRoutine PlayOneShotDelayed(Source* anAudioSource, Clip anAudioClip, float aDelay) {
    return PendingRoutine(
        [source = engine::Ref<Source>(anAudioSource), clip = std::move(anAudioClip), aDelay](engine::Behaviour& host) {
            detail::PlayOneShotDelayedRoutine<Source, Clip>(&host, source, clip, aDelay);
        });
}

} // namespace Game::Extensions
