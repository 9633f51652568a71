#pragma once

#include <cstdint>

#include "Tq/Async/Continuation.h"
#include "Tq/Async/SourceStatus.h"

namespace Tq::Async {

// Something other code completes and a coroutine awaits through SourceAwaiter<T>.
template <class T = void>
class IValueSource {
public:
    virtual ~IValueSource() = default;
    // Runs `continuation` once when the source completes.
    virtual void OnComplete(Continuation continuation) = 0;
    virtual T GetResult() = 0;
    virtual SourceStatus GetStatus() const = 0;
    // Changes whenever the source starts a new wait, which expires the awaiters of the old one.
    virtual std::uint32_t Token() const = 0;
};

// 1, 2, ... with unsigned wrap-around; 0 is never handed out, so it can mean "not in use".
inline std::uint32_t AllocateToken(std::uint32_t& counter) {
    ++counter;
    if (counter == 0) ++counter;
    return counter;
}

} // namespace Tq::Async
