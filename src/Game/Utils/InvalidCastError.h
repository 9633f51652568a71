#pragma once

#include <string>
#include <typeinfo>
#include <utility>

namespace Game {

// A stored object is not of the type it was asked for.
class InvalidCastError : public std::bad_cast {
public:
    explicit InvalidCastError(std::string message) : _message(std::move(message)) {}
    const char* what() const noexcept override { return _message.c_str(); }

private:
    std::string _message;
};

} // namespace Game
