#pragma once

#include <cstdint>

namespace Game {

// A source of uniform random numbers. Upper bounds are excluded.
class IRandom {
public:
    virtual ~IRandom() = default;

    // In [0, 1).
    virtual float Next() = 0;
    // In [0, 1).
    virtual double NextDouble() = 0;
    // In [0, size).
    virtual std::int32_t Next(std::int32_t size) = 0;
    // In [low, high).
    virtual std::int32_t Next(std::int32_t low, std::int32_t high) = 0;
};

} // namespace Game
