/*
 * Turns a slot and generation back into tween data through Runner::Find on each call, then writes
 * settings straight into that data or hands the work to Runner. Find gives null for an empty
 * handle, an ended tween or a reused slot; the call then changes nothing, and setters still return
 * the handle for chaining. No data pointer is kept between calls, because Runner frees the data
 * after the tween ends.
 */
#include "Engine/Animation/TweenHandle.h"

#include <cmath>

#include "Engine/Animation/TweenRunner.h"

namespace engine {

using tween_detail::NoParent;
using tween_detail::Runner;

bool TweenHandle::IsAlive() const { return Runner::Find(_slot, _generation) != nullptr; }

bool TweenHandle::IsPlaying() const {
    const auto* data = Runner::Find(_slot, _generation);
    return data && Runner::IsPlaying(*data);
}

void TweenHandle::Kill(bool runComplete) {
    if (auto* data = Runner::Find(_slot, _generation)) Runner::Kill(*data, runComplete);
}

void TweenHandle::Pause() {
    // A tween inside a sequence follows its sequence.
    if (auto* data = Runner::Find(_slot, _generation); data && data->parent == NoParent) data->paused = true;
}

void TweenHandle::Play() {
    if (auto* data = Runner::Find(_slot, _generation); data && data->parent == NoParent) data->paused = false;
}

// Also works on nested and running tweens; the next Apply uses the new curve, so the value can
// jump.
TweenHandle& TweenHandle::Ease(engine::Ease ease, float overshoot, float period) {
    if (auto* data = Runner::Find(_slot, _generation)) {
        data->ease = ease;
        data->overshoot = overshoot;
        data->period = period;
    }
    return *this;
}

TweenHandle& TweenHandle::Loops(int count, LoopMode mode) {
    // Inside a sequence the sequence's timeline is already laid out.
    if (auto* data = Runner::Find(_slot, _generation); data && data->parent == NoParent) {
        // Seek treats any count not above 0 as endless, so 0 must become 1: Loops(-5) stores -1,
        // Loops(0) stores 1.
        data->loops = count < 0 ? -1 : (count == 0 ? 1 : count);
        data->loopMode = mode;
    }
    return *this;
}

TweenHandle& TweenHandle::Delay(float seconds) {
    // Insert has already added a nested tween's delay to its start time, and a started tween no
    // longer reads its delay, so neither accepts a new one.
    if (auto* data = Runner::Find(_slot, _generation); data && data->parent == NoParent && !data->started)
        data->delay = std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f;
    return *this;
}

TweenHandle& TweenHandle::Unscaled(bool unscaled) {
    if (auto* data = Runner::Find(_slot, _generation)) data->unscaled = unscaled;
    return *this;
}

TweenHandle& TweenHandle::OnStart(std::function<void()> callback) {
    if (auto* data = Runner::Find(_slot, _generation)) data->onStart = std::move(callback);
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    if (auto* data = Runner::Find(_slot, _generation)) data->onComplete = std::move(callback);
    return *this;
}

TweenHandle& TweenHandle::Target(Object* target) {
    if (auto* data = Runner::Find(_slot, _generation)) data->target = Ref<Object>(target);
    return *this;
}

TweenHandle& TweenHandle::Insert(float time, TweenHandle tween) {
    if (auto* data = Runner::Find(_slot, _generation))
        Runner::Insert(*data, time, Runner::Find(tween._slot, tween._generation));
    return *this;
}

// The duration grows with each insert: appending 0.5 s and then 0.3 s starts them at 0 and 0.5.
TweenHandle& TweenHandle::Append(TweenHandle tween) {
    if (auto* data = Runner::Find(_slot, _generation)) Insert(data->duration, tween);
    return *this;
}

float TweenHandle::Duration() const {
    const auto* data = Runner::Find(_slot, _generation);
    return data ? data->duration : 0.0f;
}

} // namespace engine
