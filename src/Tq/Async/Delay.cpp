/*
 * Turns a delay in float seconds into a fixed deadline on the monotonic clock, raising an
 * exception for any value that would overflow on the way.
 */
#include "Tq/Async/Delay.h"

#include <chrono>
#include <cmath>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

namespace Tq::Async {

CompilerServices::TimeAwaiter Delay::GetAwaiter() const {
    using Duration = engine::Clock::Duration;
    using Rep = Duration::rep;
    if (std::isnan(_seconds)) throw std::invalid_argument("Delay: the seconds are not a number");
    const double milliseconds = static_cast<double>(_seconds) * 1000.0;
    // The largest whole-millisecond count the clock's duration can hold.
    constexpr double kMaxMilliseconds = static_cast<double>(std::numeric_limits<Rep>::max() / 1'000'000);
    // Must come before the rounding below, since std::llround has no defined result for a value
    // out of range; infinity fails this test too.
    if (!(std::fabs(milliseconds) <= kMaxMilliseconds))
        throw std::overflow_error(fmt::format("Delay: {} seconds is too long for a duration", _seconds));
    const auto delay = std::chrono::duration_cast<Duration>(std::chrono::milliseconds(std::llround(milliseconds)));

    const auto now = engine::Clock::Monotonic();
    const Rep from = now.time_since_epoch().count();
    // Compares against the limit minus the delay, because the signed sum now + delay would already
    // be undefined behaviour once it overflowed.
    if ((delay.count() > 0 && from > std::numeric_limits<Rep>::max() - delay.count()) ||
        (delay.count() < 0 && from < std::numeric_limits<Rep>::min() - delay.count()))
        throw std::overflow_error(fmt::format("Delay: {} seconds from now is past the clock's range", _seconds));
    return CompilerServices::TimeAwaiter(now + delay);
}

} // namespace Tq::Async
