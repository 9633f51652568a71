#pragma once

#include <exception>

namespace Game {

// Kept for callers that test for it; ArSingleOrDefault returns the last match instead of raising it.
class ArLinqNotSingleException : public std::exception {
public:
    const char* what() const noexcept override { return "Multiple results in SingleOrDefault!"; }
};

} // namespace Game
