#pragma once

#include <functional>

namespace Tq::Async {

// A few worker threads for the thread-switching awaiters. Work items run in queue order, one per
// free worker; a failing item is logged.
class ThreadPool {
public:
    static void QueueUserWorkItem(std::function<void()> work);
};

} // namespace Tq::Async
