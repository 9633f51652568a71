#pragma once

#include <stdexcept>

namespace Game {

// A value that cannot be handled as a 32-bit signed integer: its type is backed by another integer.
class EnumConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Game
