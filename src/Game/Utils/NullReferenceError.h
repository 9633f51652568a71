#pragma once

#include <stdexcept>

namespace Game {

// A required object (a scene object, a component, a host, a scene) was not there.
class NullReferenceError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

} // namespace Game
