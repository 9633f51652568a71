#pragma once

#include <functional>
#include <thread>

namespace engine {

// The one thread every hook, completion and continuation runs on.
class MainThread {
public:
    static void Capture();
    static bool IsCurrent();
    static std::thread::id Id();
    // Thread-safe; the action runs at the next async pump on the main thread.
    static void Post(std::function<void()> action);
    static void Drain();
};

} // namespace engine
