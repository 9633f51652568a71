/*
 * Runs queued work items on two detached threads that share one mutex-guarded deque. The first
 * queued item creates the pool and its threads, and callers return without waiting for their work
 * to run.
 */
#include "Tq/Async/ThreadPool.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

#include "Engine/Core/Log.h"

namespace Tq::Async {
namespace {

constexpr int kWorkers = 2;

class Pool {
public:
    Pool() {
        for (int i = 0; i < kWorkers; ++i) std::thread([this] { Work(); }).detach();
    }
    void Queue(std::function<void()> work) {
        {
            std::lock_guard lock(_mutex);
            _queue.push_back(std::move(work));
        }
        _wake.notify_one();
    }

private:
    void Work() {
        for (;;) {
            std::function<void()> work;
            {
                std::unique_lock lock(_mutex);
                // The predicate is tested before sleeping, so an item whose notify found both
                // workers busy is still picked up.
                _wake.wait(lock, [this] { return !_queue.empty(); });
                work = std::move(_queue.front());
                _queue.pop_front();
            }
            // The lock is already released here, so an item may itself queue work; an exception
            // leaving the thread would terminate the process.
            try {
                work();
            } catch (const std::exception& error) {
                engine::Log::Exception(error, "thread pool work item");
            } catch (...) {
                engine::Log::Error("thread pool work item: failed with an unknown error");
            }
        }
    }

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::function<void()>> _queue;
};

Pool& ThePool() {
    // Never destroyed: the detached workers wait on it until the process ends.
    static auto* pool = new Pool();
    return *pool;
}

} // namespace

void ThreadPool::QueueUserWorkItem(std::function<void()> work) { ThePool().Queue(std::move(work)); }

} // namespace Tq::Async
