#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

#include "Engine/Objects/Component.h"

namespace engine {

// A component with an enabled flag and the per-step and per-frame hooks.
// Within one hook pass behaviours run by ExecutionOrder (lowest first), then by creation order.
class Behaviour : public Component {
public:
    Behaviour() = default;

    bool enabled = true;

    bool IsEnabledFlag() const override { return enabled; }
    // Changes the flag and runs OnEnable/OnDisable when the live state changes.
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const { return IsLive(); }

    virtual int ExecutionOrder() const { return 0; }

    virtual void OnFirstFrame() {}
    virtual void OnStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnFocusChanged(bool hasFocus) { (void)hasFocus; }
    virtual void OnPauseChanged(bool paused) { (void)paused; }

    std::uint64_t CreationSequence() const { return _sequence.value; }

    // The per-step and per-frame hooks, as bits: the passes visit only the behaviours whose
    // type overrides the hook.
    enum Hook : std::uint8_t { kStepHook = 1, kFrameHook = 2, kLateFrameHook = 4, kAllHooks = 7 };
    std::uint8_t Hooks() const { return _hooks; }

private:
    friend class ObjectSystem;
    template <class T, class... Args>
    friend std::unique_ptr<T> MakeComponent(Args&&... args);
    // Given at creation; a copy waits for its own.
    struct Sequence {
        std::uint64_t value = 0;
    };
    NotCopied<Sequence> _sequence;
    // Made where the concrete type is unknown: every pass visits it (and finds the empty hook).
    std::uint8_t _hooks = kAllHooks;
};

namespace detail {

// True when T's hook is still Behaviour's: `&T::Hook` then names Behaviour's member. A type
// that overloads the name (so the address is ambiguous) counts as overriding.
template <class T>
constexpr bool KeepsDefaultStep = requires {
    requires std::is_same_v<decltype(&T::OnStep), void (Behaviour::*)()>;
};
template <class T>
constexpr bool KeepsDefaultFrame = requires {
    requires std::is_same_v<decltype(&T::OnFrame), void (Behaviour::*)()>;
};
template <class T>
constexpr bool KeepsDefaultLateFrame = requires {
    requires std::is_same_v<decltype(&T::OnLateFrame), void (Behaviour::*)()>;
};

} // namespace detail

// The hooks that T overrides.
template <class T>
constexpr std::uint8_t HooksOf() {
    std::uint8_t hooks = 0;
    if constexpr (!detail::KeepsDefaultStep<T>) hooks |= Behaviour::kStepHook;
    if constexpr (!detail::KeepsDefaultFrame<T>) hooks |= Behaviour::kFrameHook;
    if constexpr (!detail::KeepsDefaultLateFrame<T>) hooks |= Behaviour::kLateFrameHook;
    return hooks;
}

// A new component of type T; a behaviour learns which hooks its type overrides. Copies
// (Clone) keep what the original knew.
template <class T, class... Args>
std::unique_ptr<T> MakeComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    if constexpr (std::is_base_of_v<Behaviour, T>) component->_hooks = HooksOf<T>();
    return component;
}

} // namespace engine
