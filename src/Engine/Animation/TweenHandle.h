#pragma once

#include <cstdint>
#include <functional>

#include "Engine/Animation/Ease.h"

namespace engine {

class Object;
namespace tween_detail {
class Runner;
}

// How a tween with several loops plays them: from the start each time, back and forth, or each
// loop continuing from where the last ended.
enum class LoopMode { Restart, PingPong, Incremental };

// A generation-checked reference to a tween, cheap to copy and safe to keep in a component. An
// empty handle is "none"; a handle whose tween has ended (completed or killed) reads as not
// alive, and every call on it does nothing.
//
// The setters return the handle so they chain: Tweens::Fade(group, 1, 0.3f).Unscaled().OnComplete(f).
class TweenHandle {
public:
    TweenHandle() = default;

    bool IsNone() const { return _generation == 0; }
    bool IsAlive() const;
    // Alive and not paused, nor inside a paused sequence (a tween waiting out its delay is playing).
    bool IsPlaying() const;

    // Ends the tween. With runComplete it first jumps to its end value (the end of the loop under
    // way, for endless loops) and runs OnComplete; otherwise no callback runs.
    void Kill(bool runComplete = false);
    void Pause();
    void Play();

    // Unset means the default ease (OutQuad). overshoot drives Back and Elastic, period Elastic.
    TweenHandle& Ease(engine::Ease ease, float overshoot = Easing::DefaultOvershoot, float period = 0.0f);
    // count 1 plays once; -1 (or any negative count) loops without end; 0 counts as 1.
    TweenHandle& Loops(int count, LoopMode mode = LoopMode::Restart);
    // Seconds on the tween's own clock before it starts; only before it started.
    TweenHandle& Delay(float seconds);
    // Real time instead of scaled game time: keeps running at time scale 0.
    TweenHandle& Unscaled(bool unscaled = true);
    // At the first update after the delay, right after the start value is applied.
    TweenHandle& OnStart(std::function<void()> callback);
    TweenHandle& OnComplete(std::function<void()> callback);
    // The tween is killed, silently, before its next update once this object (or component) is
    // destroyed or marked for destruction. Tweens on a component are bound to it already.
    TweenHandle& Target(Object* target);

    // Sequences only. The tween joins the sequence and is driven by it from then on: it starts at
    // `time` seconds of the sequence (plus its own delay) and must be fresh (not yet updated, not
    // in another sequence, finite loops); the sequence must not have started. Misuse is an error
    // line and changes nothing.
    TweenHandle& Insert(float time, TweenHandle tween);
    // Inserts at the current end of the sequence.
    TweenHandle& Append(TweenHandle tween);

    // Seconds of one loop, delay excluded; 0 when not alive.
    float Duration() const;

    friend bool operator==(const TweenHandle&, const TweenHandle&) = default;

private:
    friend class Tweens;
    friend class tween_detail::Runner;
    TweenHandle(std::uint32_t slot, std::uint32_t generation) : _slot(slot), _generation(generation) {}

    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

} // namespace engine
