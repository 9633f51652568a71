#include "Engine/Loop/AsyncOperation.h"

#include <deque>

#include "Engine/Core/Log.h"
#include "Engine/Loop/Time.h"

namespace engine {
namespace {

struct Due {
    std::int64_t frame;
    std::function<void()> work;
};

std::deque<Due>& Queue() {
    static std::deque<Due> queue;
    return queue;
}

} // namespace

void AsyncOperation::Finish(std::string error) {
    if (_done) return;
    _done = true;
    _progress = 1.0f;
    _error = std::move(error);
    completed.Raise(*this);
}

void AsyncScheduler::Schedule(std::function<void()> work, int framesLater) {
    Queue().push_back({Time::FrameCount() + std::max(1, framesLater), std::move(work)});
}

void AsyncScheduler::Pump() {
    auto& queue = Queue();
    const std::int64_t now = Time::FrameCount();
    // Only what was queued before the pump began, so new work never runs in the same pump.
    std::size_t count = queue.size();
    for (std::size_t i = 0; i < count && !queue.empty();) {
        if (queue[i].frame > now) {
            ++i;
            continue;
        }
        auto work = std::move(queue[i].work);
        queue.erase(queue.begin() + static_cast<std::ptrdiff_t>(i));
        --count;
        try {
            work();
        } catch (const std::exception& error) {
            Log::Exception(error, "async operation");
        }
    }
}

std::size_t AsyncScheduler::PendingCount() { return Queue().size(); }
void AsyncScheduler::ResetForTests() { Queue().clear(); }

} // namespace engine
