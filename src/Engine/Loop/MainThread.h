#pragma once

#include <functional>
#include <memory>
#include <thread>

#include "Engine/Core/AreaState.h"

namespace engine {

// The one thread every hook, completion and continuation runs on, and the actions posted to it.
class MainThread {
public:
    static void Capture();
    static bool IsCurrent();
    static std::thread::id Id();
    // Thread-safe; the action runs at the next async pump on the main thread.
    static void Post(std::function<void()> action);
    static void Drain();

    // The constructing thread, nothing posted; made by the engine context, which is ended on the
    // main thread once no other thread posts. Actions still queued then are dropped unrun.
    static std::unique_ptr<AreaState> NewState();
};

} // namespace engine
