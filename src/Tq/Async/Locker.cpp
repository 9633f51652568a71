#include "Tq/Async/Locker.h"

#include <exception>

namespace Tq::Async {

void Locker::Release() {
    std::exception_ptr first;
    // Free while a resumed waiter runs: its Lock() is what tells us it took the lock.
    _status = SourceStatus::Succeeded;
    while (!_continuations.empty()) {
        Continuation next = std::move(_continuations.front());
        _continuations.pop_front();
        try {
            next();
        } catch (...) {
            if (!first) first = std::current_exception();
        }
        if (_status == SourceStatus::Pending) break;
    }
    if (first) std::rethrow_exception(first);
}

} // namespace Tq::Async
