/*
 * Keeps one playing state per layer and moves its normalized time forward each frame. Play and
 * OnCreate fill the layers from the controller, UpdateAll advances the animators that OnEnable put
 * in the shared list, and CurrentState reports the result. Layers hold shared ownership of their
 * state, so one already playing outlives its replacement in the controller.
 */
#include "Engine/Animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "Engine/Animation/AnimationPhase.h"
#include "Engine/Core/Log.h"
#include "Engine/Loop/Time.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/LiveList.h"

namespace engine {
namespace {

LiveList<Animator>& List() {
    static LiveList<Animator> list;
    return list;
}

std::string_view NameOf(const Animator& animator) {
    return animator.gameObject() ? std::string_view(animator.gameObject()->name()) : std::string_view("(unattached)");
}

} // namespace

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    if (layer < 0 || layer >= MaxLayers) {
        Log::Error("Animator '{}': Play(\"{}\"): layer {} is outside 0..{}", NameOf(*this), state, layer,
                   MaxLayers - 1);
        return;
    }
    const AnimatorController* data = controller.get();
    if (!data) {
        Log::Error("Animator '{}': Play(\"{}\"): the animator has no controller", NameOf(*this), state);
        return;
    }
    auto found = data->FindState(state);
    if (!found) {
        Log::Error("Animator '{}': Play(\"{}\"): no such state in controller {}", NameOf(*this), state, controller.id);
        return;
    }
    // Growing to a higher layer leaves the ones between without a state; CurrentState and Advance
    // both check for that.
    if (static_cast<int>(_layers.size()) <= layer) _layers.resize(static_cast<std::size_t>(layer) + 1);
    // Replaces the whole layer, so playing the state already under way restarts it at the given
    // time.
    _layers[static_cast<std::size_t>(layer)] =
        Layer{std::move(found), std::isfinite(normalizedTime) ? normalizedTime : 0.0};
}

AnimatorStateInfo Animator::CurrentState(int layer) const {
    if (layer < 0 || layer >= static_cast<int>(_layers.size()) || !_layers[static_cast<std::size_t>(layer)].state)
        return {};
    const Layer& current = _layers[static_cast<std::size_t>(layer)];
    return {current.state->name, current.state->length, static_cast<float>(current.normalizedTime), current.state->loop,
            current.state->speed};
}

void Animator::OnCreate() {
    // A Play made before creation wins over the controller's first state, whichever layer it used.
    if (!_layers.empty()) return; // already told what to play
    const AnimatorController* data = controller.get();
    if (data && !data->States().empty()) _layers.push_back(Layer{data->States().front(), 0.0});
}

void Animator::OnEnable() {
    AnimationPhase::EnsureInstalled();
    List().Add(this);
}

void Animator::OnDisable() { List().Remove(this); }

void Animator::Advance(float delta) {
    for (Layer& layer : _layers) {
        if (!layer.state) continue;
        // Time is counted in plays, not seconds: with length 2 and speed 0.5, a delta of 0.1 adds
        // 0.025. It never wraps, even for a looping state. Without a length the division is
        // skipped and the time is raised to at least 1.
        const AnimatorState& state = *layer.state;
        // A state without length is over as soon as it starts.
        if (!(state.length > 0.0f)) layer.normalizedTime = std::max(layer.normalizedTime, 1.0);
        else layer.normalizedTime += static_cast<double>(delta) * state.speed / state.length;
    }
}

void Animator::UpdateAll() {
    const float scaled = Time::FrameDelta();
    const float unscaled = Time::UnscaledFrameDelta();
    List().ForEachLive([&](Animator& animator) { animator.Advance(animator.unscaledTime ? unscaled : scaled); });
}

} // namespace engine
