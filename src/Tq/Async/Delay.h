#pragma once

#include "Tq/Async/TimeAwaiter.h"

namespace Tq::Async {

// Waits a number of real seconds on the monotonic clock, so time scale and pause do not stretch
// it and clock changes do not shift it. The target is fixed when the awaiter is made: rounded to
// whole milliseconds (halves away from zero). Zero and negative delays do not suspend.
class Delay {
public:
    explicit Delay(float seconds) : _seconds(seconds) {}

    // Raises std::invalid_argument for NaN, std::overflow_error when the target cannot be represented.
    CompilerServices::TimeAwaiter GetAwaiter() const;
    CompilerServices::TimeAwaiter operator co_await() const { return GetAwaiter(); }

private:
    float _seconds;
};

} // namespace Tq::Async
