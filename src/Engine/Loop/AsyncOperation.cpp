#include "Engine/Loop/AsyncOperation.h"

#include <algorithm>
#include <deque>

#include "Engine/Core/Log.h"
#include "Engine/Loop/Time.h"

namespace engine {
namespace {

struct Due {
    std::int64_t frame;
    std::function<void()> work;
};

struct SchedulerState : CurrentState<SchedulerState> {
    static constexpr const char* AreaName = "the async scheduler";
    std::deque<Due> queue;
};

std::deque<Due>& Queue() { return SchedulerState::Get().queue; }

// Every live operation, so shutdown can reach the ones nobody will finish.
std::vector<AsyncOperation*>& Live() {
    static std::vector<AsyncOperation*> live;
    return live;
}

} // namespace

AsyncOperation::AsyncOperation() { Live().push_back(this); }

AsyncOperation::~AsyncOperation() {
    auto& live = Live();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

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

bool AsyncScheduler::DropPending() {
    bool dropped = false;
    for (;;) {
        bool any = false;
        {
            std::deque<Due> queue = std::move(Queue());
            Queue().clear();
            any = !queue.empty();
        }
        // Dropping a waiter can destroy other operations: each is looked up again before use.
        const std::vector<AsyncOperation*> snapshot = Live();
        for (AsyncOperation* operation : snapshot) {
            const auto& live = Live();
            if (std::find(live.begin(), live.end(), operation) == live.end()) continue;
            if (operation->isDone() || operation->completed.SubscriberCount() == 0) continue;
            any = true;
            // Moved out first: dropping the handlers may destroy the operation itself.
            Event<AsyncOperation&> waiters = std::move(operation->completed);
            operation->completed = Event<AsyncOperation&>();
        }
        if (!any) return dropped;
        dropped = true;
    }
}
std::unique_ptr<AreaState> AsyncScheduler::NewState() { return std::make_unique<SchedulerState>(); }

} // namespace engine
