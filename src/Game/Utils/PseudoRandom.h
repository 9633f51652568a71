#pragma once

#include <cstdint>
#include <random>

namespace Game {

// A seedable pseudo-random generator. A seed gives the same sequence on every build: mt19937's
// output is fixed by the standard, and the mappings to ranges are our own rather than the standard
// distributions, whose results differ between library versions.
class PseudoRandom {
public:
    // Seeded from the system's entropy source, so each instance runs its own sequence.
    PseudoRandom();
    explicit PseudoRandom(std::int32_t seed);

    // In [0, 2^31 - 1).
    std::int32_t Next();
    // In [0, maxValue); 0 when maxValue is 0. Throws std::out_of_range for a negative maxValue.
    std::int32_t Next(std::int32_t maxValue);
    // In [minValue, maxValue); minValue when the two are equal. Throws std::out_of_range when
    // minValue exceeds maxValue.
    std::int32_t Next(std::int32_t minValue, std::int32_t maxValue);
    // In [0, 1), with 53 random bits.
    double NextDouble();

private:
    // Unbiased, in [0, bound); bound > 0.
    std::uint32_t Below(std::uint32_t bound);
    std::uint32_t NextBits();

    std::mt19937 _engine;
};

} // namespace Game
