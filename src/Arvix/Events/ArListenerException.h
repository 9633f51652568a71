#pragma once

#include <stdexcept>
#include <string>

namespace Arvix::Events {

// A listener added or removed with a signature that differs from the event's listeners.
class ArListenerException : public std::runtime_error {
public:
    explicit ArListenerException(const std::string& message) : std::runtime_error(message) {}
};

} // namespace Arvix::Events
