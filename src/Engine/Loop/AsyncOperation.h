#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/AreaState.h"
#include "Engine/Core/Event.h"

namespace engine {

// An engine operation that finishes at the async pump of a later frame, never inside the call
// that started it. `completed` is raised once; subscribing after completion is the caller's
// business (test isDone first).
class AsyncOperation {
public:
    AsyncOperation();
    virtual ~AsyncOperation();
    AsyncOperation(const AsyncOperation&) = delete;
    AsyncOperation& operator=(const AsyncOperation&) = delete;

    bool isDone() const { return _done; }
    float progress() const { return _done ? 1.0f : _progress; }
    bool failed() const { return !_error.empty(); }
    const std::string& error() const { return _error; }
    Event<AsyncOperation&> completed;

    void SetProgress(float progress) { _progress = progress; }
    // Finishes the operation and raises `completed`. Only the pump should call it.
    void Finish(std::string error = {});

private:
    bool _done = false;
    float _progress = 0.0f;
    std::string _error;
};

// Work that becomes due at the async pump of a later frame.
class AsyncScheduler {
public:
    // Runs `work` at the pump of the frame after the current one (or later, by `framesLater`).
    static void Schedule(std::function<void()> work, int framesLater = 1);
    // Runs everything due by the current frame, in scheduling order; work scheduled while the
    // pump runs waits for its own due frame.
    static void Pump();
    static std::size_t PendingCount();
    // At shutdown: drops the work still queued and whatever waits on an unfinished operation (a
    // coroutine waiting there and its operation keep each other alive otherwise). True when
    // something was dropped.
    static bool DropPending();
    static std::unique_ptr<AreaState> NewState();
};

} // namespace engine
