#pragma once

#include <exception>

namespace Game {

// Raised by the folding operators of ArLinq for an empty list.
class ArLinqListNotLongEnoughException : public std::exception {
public:
    const char* what() const noexcept override {
        return "List not long enough to aggregate! Use list of 2 or more items!";
    }
};

} // namespace Game
