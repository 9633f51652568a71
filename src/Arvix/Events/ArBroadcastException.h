#pragma once

#include <stdexcept>
#include <string>

namespace Arvix::Events {

// A broadcast whose arguments do not fit the event's listeners.
class ArBroadcastException : public std::runtime_error {
public:
    explicit ArBroadcastException(const std::string& message) : std::runtime_error(message) {}
};

} // namespace Arvix::Events
