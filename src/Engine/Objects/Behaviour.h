#pragma once

#include <cstdint>

#include "Engine/Objects/Component.h"

namespace engine {

// A component with an enabled flag and the per-step and per-frame hooks.
// Within one hook pass behaviours run by ExecutionOrder (lowest first), then by creation order.
class Behaviour : public Component {
public:
    Behaviour() = default;
    Behaviour(const Behaviour& other) : Component(other), enabled(other.enabled) {}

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

    std::uint64_t CreationSequence() const { return _sequence; }

private:
    friend class ObjectSystem;
    std::uint64_t _sequence = 0;
    bool _registered = false;
};

} // namespace engine
