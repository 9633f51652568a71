#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "Engine/Core/AreaState.h"
#include "Engine/Core/Event.h"
#include "Engine/Loop/Clock.h"

namespace engine {

// Places in the frame where the other engine areas plug in their work. See RunFrame.
enum class LoopStage {
    PlatformEvents,    // window/keyboard/pointer events, or the scripted input of this frame
    BeforeSimulation,  // transform-to-body sync, kinematic move requests
    Simulation,        // the physics world step and pose write-back
    Contacts,          // contact snapshot and collision/trigger callbacks
    InterfaceDispatch, // queued pointer events to the interface
    FlowGraph,         // flow-graph tick
    AsyncPump,         // task queues, routines, SDK callbacks (engine operations run after these)
    Animation,         // skeletons, animators, tweens
    LateCamera,        // camera rig, after the late pass
    Render,            // window or headless drawing
    Count
};

// The frame. Order (each stage's hooks run by their order value):
//  1 clocks   2 platform events   3 first-frame flush
//  4 fixed steps on the accumulated scaled time, each: first-frame flush, OnStep pass, destroy
//    flush, BeforeSimulation, Simulation, Contacts, destroy flush, game time += step
//  5 first-frame flush   6 InterfaceDispatch   7 OnFrame pass, destroy flush   8 FlowGraph
//  9 AsyncPump hooks, then due engine operations, then posted actions   10 Animation
// 11 OnLateFrame pass, LateCamera   12 destroy flush   13 Render   14 quit when requested
// One per engine context, reached through Get().
class MainLoop : public CurrentState<MainLoop> {
public:
    static constexpr const char* AreaName = "the main loop";
    // A new loop starts with no quit pending.
    MainLoop();

    [[nodiscard]] Subscription AddHook(LoopStage stage, int order, std::function<void()> hook);
    // A hook kept for the loop's life, added once per key: an area that plugs in on first use
    // passes the same key each time.
    void AddLastingHook(const void* key, LoopStage stage, int order, std::function<void()> hook);

    void RunFrame();
    void RunFrames(int count);
    // True once a quit was handled; the loop does nothing more.
    bool Stopped() const { return _stopped; }

    // From the platform, during PlatformEvents.
    void NotifyFocus(bool hasFocus);
    bool HasFocus() const { return _hasFocus; }

    std::int64_t StepCount() const { return _stepCount; }
    // Raised before the store is saved and the scenes unload at quit.
    Event<> quitting;
    // Raised at the end of Shutdown, once the scenes are gone and pending engine work is dropped,
    // so other queues can drop what they still hold.
    Event<> stopped;

    // Saves, unloads every scene in reverse load order (the persistent scene last) and stops.
    void Shutdown();

private:
    struct Hook {
        int order;
        std::uint64_t id;
        std::function<void()> fn;
    };
    void RunStage(LoopStage stage);
    void RunFixedStep();
    float MeasureFrame();

    std::array<std::vector<Hook>, static_cast<std::size_t>(LoopStage::Count)> _hooks;
    std::vector<const void*> _lastingKeys;
    std::uint64_t _nextHookId = 1;
    double _accumulator = 0.0;
    std::int64_t _stepCount = 0;
    bool _hasFocus = true;
    bool _stopped = false;
    bool _haveLastFrame = false;
    Clock::TimePoint _lastFrame{};
};

} // namespace engine
