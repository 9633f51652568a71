#pragma once

#include <cstdint>

#include <boost/describe/enum.hpp>

namespace Arvix::UI {

// Where a screen is in its show/close protocol.
enum class ArScreenState : std::int32_t {
    // The show transition has finished.
    Shown = 0,
    // A show was requested; the view is running its show transition.
    Showing = 1,
    // A close was requested; the view is running its close transition.
    Closing = 2,
    // Registered and hidden, or a screen the service has no entry for.
    Closed = 3,
};
BOOST_DESCRIBE_ENUM(ArScreenState, Shown, Showing, Closing, Closed)

} // namespace Arvix::UI
