/*
 * Keeps the main thread's id and a mutex-guarded queue of actions that other threads post and the
 * loop drains once per frame. The id starts as the constructing thread's and changes only through
 * Capture.
 */
#include "Engine/Loop/MainThread.h"

#include <mutex>
#include <vector>

#include "Engine/Core/Log.h"

namespace engine {
namespace {

struct MainThreadState : CurrentState<MainThreadState> {
    static constexpr const char* AreaName = "the main-thread queue";
    std::mutex mutex;
    std::vector<std::function<void()>> queue;
    std::thread::id id = std::this_thread::get_id();
};

MainThreadState& S() { return MainThreadState::Get(); }

} // namespace

void MainThread::Capture() { S().id = std::this_thread::get_id(); }
bool MainThread::IsCurrent() { return std::this_thread::get_id() == S().id; }
std::thread::id MainThread::Id() { return S().id; }

void MainThread::Post(std::function<void()> action) {
    std::lock_guard lock(S().mutex);
    S().queue.push_back(std::move(action));
}

std::unique_ptr<AreaState> MainThread::NewState() { return std::make_unique<MainThreadState>(); }

void MainThread::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(S().mutex);
        // Takes the whole queue and unlocks before running it, so an action may post without
        // deadlocking; what it posts waits for the next drain.
        batch.swap(S().queue);
    }
    for (auto& action : batch) {
        try {
            action();
        } catch (const std::exception& error) {
            Log::Exception(error, "posted action");
        }
    }
}

} // namespace engine
